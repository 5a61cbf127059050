#include "mini/app/CTabCtrlEx.h"

#include "mini/core/FrameModel.h"

namespace mini {

const std::array<const char*, 8>& TabCaptions() {
  static const std::array<const char*, 8> captions = {
      "IGN degree [Tps]", "INJ VE [Map]",   "INJ VE [Tps]",   "Enrichment correction",
      "AFR mornitor",     "[TRIM] SETUP",   "[TRIM] TUNNING", "[TRIM] DATALOGGER"};
  return captions;
}

platform::COLORREF TabColour(int tab) { return tab <= 2 ? 0x00FF00 : 0x8080FF; }

namespace {
common::forms::TabColours ColoursOf(int tab) { return {TabColour(tab), TabColour(tab)}; }
}  // namespace

CTabCtrlEx::CTabCtrlEx(FrameModel& frame, QWidget* parent)
    : PageTabSet(frame, TabCaptions(), &ColoursOf, &CreatePageDialog, parent) {}

}  // namespace mini
