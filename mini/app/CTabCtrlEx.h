#pragma once
// The main form's page tabs: eight owner-drawn tabs and the page dialog of
// each, one page shown at a time.
#include <array>

#include "common/shell/PageTabs.h"
#include "mini/app/PageInterface.h"
#include "platform/Gdi.h"

namespace mini {

class FrameModel;

// Tab captions in tab order.
const std::array<const char*, 8>& TabCaptions();
// The fill colour of an unselected tab: green for the maps (0..2), pink
// for the others.
platform::COLORREF TabColour(int tab);

class CTabCtrlEx : public common::shell::PageTabSet<CPageDialog, FrameModel, 8> {
  Q_OBJECT
 public:
  CTabCtrlEx(FrameModel& frame, QWidget* parent);
};

}  // namespace mini
