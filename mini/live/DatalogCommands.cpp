/*
 * Supplies the shared datalog command flow with this program's file functions, prompts and
 * recording calls.
 */
#include "mini/live/DatalogCommands.h"

#include "mini/core/LiveDatalog.h"

namespace mini {

const DatalogCommandFlow& MiniDatalogCommands() {
  // Built on the first call and kept, so the returned reference stays valid; the last entry stores
  // the inverse of its argument.
  static const DatalogCommandFlow commands{
      &kDatalogFile,
      {QStringLiteral("QueltEFI8"), QStringLiteral("Are you sure to erase all display...."),
       QStringLiteral("Datalogger v1.0 < Erase all data display >")},
      [](FrameModel& frame) -> DatalogStore& { return frame.Datalog; },
      &StartLiveRecording,
      &StartLiveRecording,
      &HoldsLiveRecording,
      [](FrameModel& frame, bool on) { frame.DatalogPaused = on ? 0 : 1; },
  };
  return commands;
}

}  // namespace mini
