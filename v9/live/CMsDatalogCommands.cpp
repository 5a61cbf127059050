#include "v9/live/CMsDatalogCommands.h"

#include "platform/NumberText.h"
#include "v9/core/Defaults.h"

namespace v9 {

namespace {

int LiveSampleTime(const FrameModel& frame) { return SampleTimeIndexOfInterval(frame.MonitorInterval); }

void StartLive(FrameModel& frame) { StartLiveDatalog(frame, LiveSampleTime(frame)); }

// New: the datalogger as it starts, with a live recording that holds
// nothing.
void New(FrameModel& frame) {
  ResetDatalog(frame);
  StartLive(frame);
}

void Capture(FrameModel& frame, bool on) {
  // Capture goes on behind the last record.
  if (on) frame.DatalogWriteIndex = frame.DatalogRecordCount;
  frame.DatalogRecording = on;
}

QString ShortFileNotice(const DatalogReadResult& result) {
  if (!result.Short()) return {};
  return platform::QFormat("The file is short: its header counts %d records, but it holds only %d. "
                           "The %d records were loaded.",
                           result.headerCount, result.recordsStored, result.recordsStored);
}

}  // namespace

const DatalogCommandFlow& V9DatalogCommands() {
  static const DatalogCommandFlow commands{
      &kDatalogFile,
      {QStringLiteral("QueltECM9"), {}, {}},
      [](FrameModel& frame) -> DatalogStore& { return frame; },
      &New,
      &StartLive,
      [](const FrameModel& frame) {
        return frame.DatalogLive && frame.DatalogSampleTimeIndex == LiveSampleTime(frame);
      },
      &Capture,
      &ShortFileNotice,
  };
  return commands;
}

}  // namespace v9
