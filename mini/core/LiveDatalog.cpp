#include "mini/core/LiveDatalog.h"

#include "mini/core/DatalogFile.h"
#include "mini/core/FrameModel.h"

namespace mini {

float LiveStep(const FrameModel& frame) { return TimeStepForInterval(frame.MonitorInterval); }

void StartLiveRecording(FrameModel& frame) { StartLiveDatalog(frame.Datalog, LiveStep(frame)); }

bool HoldsLiveRecording(const FrameModel& frame) {
  return frame.Datalog.Live && frame.Datalog.TimeStep == LiveStep(frame);
}

void NewPollInterval(FrameModel& frame) {
  if (frame.Datalog.Live) StartLiveRecording(frame);
}

}  // namespace mini
