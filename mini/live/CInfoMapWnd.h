#pragma once
// QueltEFI8's status panel: the two set markers over the ECU's error box,
// the shared status panel with this program's code line.
#include "common/gauges/StatusPanel.h"

namespace mini {

class CInfoMapWnd : public common::gauges::StatusPanel {
 public:
  CInfoMapWnd() : StatusPanel(" Code : %d") {}
};

}  // namespace mini
