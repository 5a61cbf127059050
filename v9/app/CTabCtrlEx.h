#pragma once
// The main form's page tabs: ten owner-drawn tabs and the page dialog of
// each, one page shown at a time.
#include <array>

#include "common/shell/PageTabs.h"
#include "v9/app/PageInterface.h"

namespace v9 {

class FrameModel;

// Tab captions in tab order.
const std::array<const char*, 10>& TabCaptions();

class CTabCtrlEx : public common::shell::PageTabs {
  Q_OBJECT
 public:
  static constexpr int kPageCount = 10;

  CTabCtrlEx(FrameModel& frame, QWidget* parent);

  int PageCount = kPageCount;
  FrameModel* MainFrame = nullptr;
  std::array<CPageDialog*, kPageCount> Pages{};
};

}  // namespace v9
