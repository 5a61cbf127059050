#pragma once
// The link setup dialog's rules, without the window: which list entries
// show the frame's settings, and what APPLY writes back.
#include "common/link/LinkOptions.h"

namespace mini {

class FrameModel;

// The port list entry of a port index; -1 beyond the list's 40 entries.
int PortSelectionFor(int portIndex);
using common::link::BaudSelectionFor;
using common::link::IntervalSelectionFor;

// The list selections (-1: none) as APPLY takes them.
struct LinkSetupChoice {
  int port = -1;
  int baud = -1;
  int interval = -1;
};
// APPLY: port, baud rate and poll period into the frame; a new period
// starts a new live recording at its step in place of a live one (an
// opened file stays). Without a port selection the port stays.
void ApplyLinkSetup(FrameModel& frame, const LinkSetupChoice& choice);

}  // namespace mini
