#pragma once
// QueltEFI8's live recording in the frame's datalog: its start, which
// Clear, Resume and a new poll interval share, and whether the store holds
// one.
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

}  // namespace mini
