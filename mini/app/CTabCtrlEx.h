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

class CTabCtrlEx : public common::shell::PageTabs {
  Q_OBJECT
 public:
  static constexpr int kPageCount = 8;

  CTabCtrlEx(FrameModel& frame, QWidget* parent);

  int PageCount = kPageCount;
  FrameModel* MainFrame = nullptr;
  std::array<CPageDialog*, kPageCount> Pages{};
};

}  // namespace mini
