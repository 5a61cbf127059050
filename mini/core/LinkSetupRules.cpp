#include "mini/core/LinkSetupRules.h"

#include "mini/core/FrameModel.h"
#include "mini/core/StaticTables.h"

namespace mini {

int PortSelectionFor(int portIndex) {
  return common::link::PortSelectionIn(PortNameTable(), portIndex);
}

void ApplyLinkSetup(FrameModel& frame, const LinkSetupChoice& choice, int intervalAtOpen) {
  if (choice.port >= 0) frame.PortIndex = choice.port;
  frame.BaudRate = common::link::BaudOfSelection(choice.baud);
  frame.MonitorInterval = common::link::IntervalOfSelection(choice.interval);
  frame.Datalog.TimeStep = TimeStepForInterval(frame.MonitorInterval);
  if (frame.MonitorInterval != intervalAtOpen) frame.Datalog.RecordCount = 0;
}

}  // namespace mini
