#pragma once
// The main form's page tabs: the owner-drawn tabs of the tab table and the
// page dialog of each, one page shown at a time.
#include <array>

#include "common/shell/PageTabs.h"
#include "mini/app/PageInterface.h"
#include "mini/core/Tabs.h"
#include "platform/Gdi.h"

namespace mini {

class FrameModel;

// Tab captions in tab order.
const std::array<const char*, kTabCount>& TabCaptions();
// The fill colour of an unselected tab: green for the maps, pink for the
// others.
platform::COLORREF TabColour(int tab);

class CTabCtrlEx : public common::shell::PageTabSet<CPageDialog, FrameModel, kTabCount> {
  Q_OBJECT
 public:
  CTabCtrlEx(FrameModel& frame, QWidget* parent);
};

}  // namespace mini
