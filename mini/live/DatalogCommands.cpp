#include "mini/live/DatalogCommands.h"

namespace mini {

namespace {

float LiveStep(const FrameModel& frame) { return TimeStepForInterval(frame.MonitorInterval); }

void StartLive(FrameModel& frame) { StartLiveDatalog(frame.Datalog, LiveStep(frame)); }

}  // namespace

const DatalogCommandFlow& MiniDatalogCommands() {
  static const DatalogCommandFlow commands{
      &kDatalogFile,
      {QStringLiteral("QueltEFI8"), QStringLiteral("Are you sure to erase all display...."),
       QStringLiteral("Datalogger v1.0 < Erase all data display >")},
      [](FrameModel& frame) -> DatalogStore& { return frame.Datalog; },
      &StartLive,
      &StartLive,
      [](const FrameModel& frame) { return frame.Datalog.Live && frame.Datalog.TimeStep == LiveStep(frame); },
      [](FrameModel& frame, bool on) { frame.DatalogPaused = on ? 0 : 1; },
  };
  return commands;
}

}  // namespace mini
