#pragma once
// QueltEFI8's live recording in the frame's datalog: its start, which
// Clear, Resume and a new poll interval share, whether the store holds
// one, and the records a read of the ECU's datalog memory brought in its
// place.
#include "common/datalog/DatalogOptions.h"

namespace mini {

class FrameModel;

// The step of live records: that of the live poll's interval.
float LiveStep(const FrameModel& frame);
// A new live recording in place of the datalog's, at the live step.
void StartLiveRecording(FrameModel& frame);
// The datalog holds a live recording at the live step.
bool HoldsLiveRecording(const FrameModel& frame);
// The live poll's interval changed: a live recording gives way to a new
// one at the new step; an opened file stays as it is.
void NewPollInterval(FrameModel& frame);
// The records a read of the ECU's datalog memory put into the store's
// samples, in place of the recording before: taken whole, like an opened
// file.
void TakeMemoryRecords(FrameModel& frame, const common::datalog::MemoryRead& read);

}  // namespace mini
