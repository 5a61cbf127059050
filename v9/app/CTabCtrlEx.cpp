/*
 * Feeds the shared tab set from the tab table, with captions and colours looked up by tab number
 * and CreatePageDialog making the pages.
 */
#include "v9/app/CTabCtrlEx.h"

#include "v9/core/FrameModel.h"

namespace v9 {

const std::array<const char*, kTabCount>& TabCaptions() {
  static constexpr std::array<const char*, kTabCount> captions = common::forms::TabCaptions(kTabs);
  return captions;
}

namespace {
common::forms::TabColours ColoursOf(int tab) {
  const TabInfo* t = TabInfoOf(tab);
  // A number without a table entry gets default colours.
  if (!t) return {};
  return {t->pen, t->brush};
}
}  // namespace

CTabCtrlEx::CTabCtrlEx(FrameModel& frame, QWidget* parent)
    : PageTabSet(frame, TabCaptions(), &ColoursOf, &CreatePageDialog, parent) {}

}  // namespace v9
