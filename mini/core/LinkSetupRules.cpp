/*
 * Turns the link setup dialog's selections into frame settings, and a port index into its list
 * entry.
 */
#include "mini/core/LinkSetupRules.h"

#include "mini/core/FrameModel.h"
#include "mini/core/LiveDatalog.h"
#include "mini/core/StaticTables.h"

namespace mini {

int PortSelectionFor(int portIndex) {
  return common::link::PortSelectionIn(PortNameTable(), portIndex);
}

void ApplyLinkSetup(FrameModel& frame, const LinkSetupChoice& choice) {
  if (choice.port >= 0) frame.PortIndex = choice.port;
  frame.BaudRate = common::link::BaudOfSelection(choice.baud);
  const int before = frame.MonitorInterval;
  frame.MonitorInterval = common::link::IntervalOfSelection(choice.interval);
  // LiveStep reads MonitorInterval, so the new period must be stored before this call.
  if (frame.MonitorInterval != before) NewPollInterval(frame);
}

}  // namespace mini
