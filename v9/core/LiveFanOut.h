#pragma once
// The live fan-out: what a live update does after a frame was decoded (or
// the live values were cleared): the page on show moves its live cell, the
// measured AFR goes into the AFR-analysis map, a record into the PC
// datalog, and the 3D view follows. The frame's window parts are its
// hooks (FrameModel::RunLiveUpdate).
#include <cstdint>

#include "v9/core/FrameModel.h"

namespace v9 {

// The cell of an AFR-analysis table for an engine speed and throttle
// position, as the live marker's searches find it: the nearest column
// breakpoint (ties to the higher speed; the midpoint cut to an integer) and
// the nearest row breakpoint (ties to the higher throttle; the midpoint
// exact), the first or last column or row beyond the axes. Rows and columns
// are 1-based. Counts are kept inside 1..39 (a page grid holds the axes in
// row and column 0). False, and nothing to write, when the position falls
// in no axis interval (axes out of order).
bool FindAfrAnalyzeCell(const MapTable& t, float rpm, float tps, int& row, int& column);

// While LiveValid: the measured AFR x 100, as it reads in decimal (a live
// 16.3 gives 1630), into the cell of the live position
// of the AFR-analysis map of the current MapSet (none for another MapSet).
// The cell goes into LiveAfrCell (not found when none was written): the
// AFR page shows that cell as the map holds it (TrackLiveCell).
void WriteAfrAnalyzeCell(FrameModel& f);

// One record of the live values at DatalogWriteIndex, unless 80,000
// records are stored already. Every value goes into the channel, and with
// the scale, under which the datalogger shows it, saves it and lays its AFR
// over the map pages (kDatalogChannels): engine speed 0, TPS 1,
// engine temperature x 100 in 3, manifold pressure 4, intake air x 3 in 5,
// speed 6, battery x 10 in 8, ignition pulse width x 10 in 9, internal and
// wideband AFR x 10 in 10 and 11, ignition advance x 100 in 12, injection
// time x 10 in 15. The channels the live frame has no value for are 0.
void CaptureDatalogRecord(FrameModel& f);

}  // namespace v9
