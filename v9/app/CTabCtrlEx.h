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

class CTabCtrlEx : public common::shell::PageTabSet<CPageDialog, FrameModel, 10> {
  Q_OBJECT
 public:
  CTabCtrlEx(FrameModel& frame, QWidget* parent);
};

}  // namespace v9
