#pragma once
// The ECU status panel at the right end of the live monitor: the shared
// status panel with this program's code line.
#include "common/gauges/StatusPanel.h"

namespace v9 {

class CInfoMapWnd : public common::gauges::StatusPanel {
 public:
  CInfoMapWnd() : StatusPanel(" Code:%d") {}
};

}  // namespace v9
