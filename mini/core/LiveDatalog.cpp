/*
 * Binds the shared live-recording rules to this program's frame, and the recording functions just
 * forward to that binding. Records read from the ECU's memory take another path: they set the
 * count and step directly and leave the log marked as opened.
 */
#include "mini/core/LiveDatalog.h"

#include "common/datalog/LiveRecording.h"
#include "mini/core/DatalogFile.h"
#include "mini/core/FrameModel.h"

namespace mini {

namespace {
// The entries are positional: the step wanted now, the step the store has, its live flag, and how
// to start afresh.
constexpr common::datalog::LiveRecordingRules<FrameModel, float> kLive{
    &LiveStep,
    [](const FrameModel& frame) { return frame.Datalog.TimeStep; },
    [](const FrameModel& frame) { return frame.Datalog.Live; },
    [](FrameModel& frame, float step) { StartLiveDatalog(frame.Datalog, step); },
};
}  // namespace

float LiveStep(const FrameModel& frame) { return TimeStepForInterval(frame.MonitorInterval); }

void StartLiveRecording(FrameModel& frame) { kLive.Start(frame); }

bool HoldsLiveRecording(const FrameModel& frame) { return kLive.Holds(frame); }

void NewPollInterval(FrameModel& frame) { kLive.NewPollInterval(frame); }

void TakeMemoryRecords(FrameModel& frame, const common::datalog::MemoryRead& read) {
  frame.Datalog.RecordCount = static_cast<float>(read.recordsRead);
  // The records come at the ECU's sample time; a setting the ECU gave
  // outside its list leaves the one before.
  if (common::datalog::SampleTimeSeconds(read.sampleTimeIndex, &frame.Datalog.TimeStep))
    frame.DatalogSettings.SampleTimeIndex = read.sampleTimeIndex;
  // A negative index leaves the previous setting.
  if (read.recordMaxIndex >= 0) frame.DatalogSettings.RecordMaxIndex = read.recordMaxIndex;
  MarkOpened(frame.Datalog);
}

}  // namespace mini
