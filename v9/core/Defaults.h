#pragma once
// The fixed defaults of the parameter image. The per-page routines (in
// PageDefaults.h) also serve "&New", which resets only the tables of the
// current tab.
#include "v9/core/FrameModel.h"
#include "v9/core/PageDefaults.h"

namespace v9 {

void ResetMapTables(ParameterImage& p);
void DefaultEngineParams(ParameterImage& p);
void DefaultOxygenSensorTable(ParameterImage& p);

// Every live value to 0, then the live displays show the zeros.
void ClearLiveValues(FrameModel& f);
void ResetDatalog(DatalogStore& d);

// The start-up fill of the whole image, the live values and the datalog.
void ResetAllDefaults(FrameModel& f);

// Axis rules shared by the defaults (also used by the tests of other
// subsystems to build tables).
void SetRpm25(MapTable& t);
void SetTps30(MapTable& t);
void SetRpm15(MapTable& t);
void SetTps11(MapTable& t);

}  // namespace v9
