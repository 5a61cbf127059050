#pragma once
// The fixed defaults of the parameter image. The per-page routines also
// serve "&New", which resets only the tables of the current tab.
#include "v9/core/FrameModel.h"

namespace v9 {

void ResetMapTables(ParameterImage& p);
void DefaultEngineParams(ParameterImage& p);
void DefaultIgnitionTpsMapA(ParameterImage& p);
void DefaultIgnitionTpsMapB(ParameterImage& p);
void DefaultInjectionTpsMapA(ParameterImage& p);
void DefaultInjectionTpsMapB(ParameterImage& p);
void DefaultInjectionKpaMapA(ParameterImage& p);
void DefaultInjectionKpaMapB(ParameterImage& p);
void DefaultInjectionTimingMap(ParameterImage& p);
void DefaultEnrichmentSetA(ParameterImage& p);
void DefaultEnrichmentSetB(ParameterImage& p);
void DefaultTrimParameters(ParameterImage& p);
void DefaultTrimTuningSetA(ParameterImage& p);
void DefaultTrimTuningSetB(ParameterImage& p);
void DefaultQuickShifterMapA(ParameterImage& p);
void DefaultQuickShifterMapB(ParameterImage& p);
void DefaultOxygenSensorTable(ParameterImage& p);
void DefaultSubThrottleMap(ParameterImage& p);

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
