#include "v9/app/CTabCtrlEx.h"

#include "platform/Gdi.h"
#include "v9/core/FrameModel.h"

namespace v9 {

using platform::RGB;

const std::array<const char*, 10>& TabCaptions() {
  static const std::array<const char*, 10> captions = {
      "IGN degree [Tps]", "INJ pw [Tps]",          "INJ pw [Map]",     "INJ degree",
      "Enrichment correction", "Sub-Throttle",     "AFR-Analyze",      "[TRIM] parameter",
      "[TRIM] tunning",   "Quickshifter"};
  return captions;
}

namespace {
common::forms::TabColours ColoursOf(int tab) {
  if (tab == 0) return {RGB(0, 128, 200), RGB(0, 128, 255)};
  if (tab <= 3) return {RGB(255, 128, 128), RGB(255, 128, 128)};
  if (tab <= 5) return {RGB(255, 255, 128), RGB(255, 255, 128)};
  if (tab == 6) return {RGB(192, 192, 192), RGB(192, 192, 192)};
  return {RGB(0, 255, 0), RGB(0, 255, 0)};
}
}  // namespace

CTabCtrlEx::CTabCtrlEx(FrameModel& frame, QWidget* parent)
    : PageTabSet(frame, TabCaptions(), &ColoursOf, &CreatePageDialog, parent) {}

}  // namespace v9
