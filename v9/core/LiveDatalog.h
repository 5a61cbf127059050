#pragma once
// QueltECM9's live recording in the frame's datalog: its start, which
// Clear, Resume and a new poll interval share, whether the store holds
// one, and the records a read of the ECU's datalog memory brought in its
// place.
#include "common/datalog/DatalogOptions.h"

namespace v9 {

class FrameModel;

// The sample-time index of live records: that of the live poll's interval.
int LiveSampleTime(const FrameModel& frame);
// A new live recording in place of the datalog's, at the live sample time.
void StartLiveRecording(FrameModel& frame);
// The datalog holds a live recording at the live sample time.
bool HoldsLiveRecording(const FrameModel& frame);
// The live poll's interval changed: a live recording gives way to a new
// one at the new sample time; an opened file stays as it is.
void NewPollInterval(FrameModel& frame);
// The records a read of the ECU's datalog memory put into the store's
// samples, in place of the recording before: taken whole, like an opened
// file.
void TakeMemoryRecords(FrameModel& frame, const common::datalog::MemoryRead& read);

}  // namespace v9
