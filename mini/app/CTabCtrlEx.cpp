/*
 * Feeds the shared tab set from the kTabs table: captions, colours and the function that builds
 * each page.
 */
#include "mini/app/CTabCtrlEx.h"

#include "mini/core/FrameModel.h"

namespace mini {

const std::array<const char*, kTabCount>& TabCaptions() {
  static constexpr std::array<const char*, kTabCount> captions = common::forms::TabCaptions(kTabs);
  return captions;
}

// A tab number without a table entry gets the last tab's colour.
platform::COLORREF TabColour(int tab) {
  const TabInfo* t = TabInfoOf(tab);
  return t ? t->colour : kTabs.back().colour;
}

namespace {
common::forms::TabColours ColoursOf(int tab) { return {TabColour(tab), TabColour(tab)}; }
}  // namespace

CTabCtrlEx::CTabCtrlEx(FrameModel& frame, QWidget* parent)
    : PageTabSet(frame, TabCaptions(), &ColoursOf, &CreatePageDialog, parent) {}

}  // namespace mini
