#pragma once
// The main form's page tabs: the owner-drawn tabs of the tab table and the
// page dialog of each, one page shown at a time.
#include <array>

#include "common/shell/PageTabs.h"
#include "v9/app/PageInterface.h"
#include "v9/core/Tabs.h"

namespace v9 {

class FrameModel;

// Tab captions in tab order.
const std::array<const char*, kTabCount>& TabCaptions();

class CTabCtrlEx : public common::shell::PageTabSet<CPageDialog, FrameModel, kTabCount> {
  Q_OBJECT
 public:
  CTabCtrlEx(FrameModel& frame, QWidget* parent);
};

}  // namespace v9
