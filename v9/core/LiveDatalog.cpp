#include "v9/core/LiveDatalog.h"

#include "common/datalog/LiveRecording.h"
#include "v9/core/DatalogFile.h"
#include "v9/core/FrameModel.h"

namespace v9 {

namespace {
constexpr common::datalog::LiveRecordingRules<FrameModel, int> kLive{
    &LiveSampleTime,
    [](const FrameModel& frame) { return frame.DatalogSampleTimeIndex; },
    [](const FrameModel& frame) { return frame.DatalogLive; },
    [](FrameModel& frame, int sampleTimeIndex) { StartLiveDatalog(frame, sampleTimeIndex); },
};
}  // namespace

int LiveSampleTime(const FrameModel& frame) { return common::datalog::SampleTimeIndexOfInterval(frame.MonitorInterval); }

void StartLiveRecording(FrameModel& frame) { kLive.Start(frame); }

bool HoldsLiveRecording(const FrameModel& frame) { return kLive.Holds(frame); }

void NewPollInterval(FrameModel& frame) { kLive.NewPollInterval(frame); }

void TakeMemoryRecords(FrameModel& frame, const common::datalog::MemoryRead& read) {
  // The records keep the sample time of the PC datalog until the
  // datalogger setup ends with OK, which takes the ECU's.
  frame.DatalogRecordCount = frame.DatalogWriteIndex = read.recordsRead;
  MarkOpened(frame);
}

}  // namespace v9
