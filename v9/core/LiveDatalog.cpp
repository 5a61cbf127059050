#include "v9/core/LiveDatalog.h"

#include "v9/core/DatalogFile.h"
#include "v9/core/FrameModel.h"

namespace v9 {

int LiveSampleTime(const FrameModel& frame) { return SampleTimeIndexOfInterval(frame.MonitorInterval); }

void StartLiveRecording(FrameModel& frame) { StartLiveDatalog(frame, LiveSampleTime(frame)); }

bool HoldsLiveRecording(const FrameModel& frame) {
  return frame.DatalogLive && frame.DatalogSampleTimeIndex == LiveSampleTime(frame);
}

void NewPollInterval(FrameModel& frame) {
  if (frame.DatalogLive) StartLiveRecording(frame);
}

}  // namespace v9
