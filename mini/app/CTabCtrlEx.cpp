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
std::vector<QString> Captions() {
  std::vector<QString> texts;
  for (const char* caption : TabCaptions()) texts.push_back(QString::fromLatin1(caption));
  return texts;
}
}  // namespace

CTabCtrlEx::CTabCtrlEx(FrameModel& frame, QWidget* parent)
    : PageTabs(Captions(), [](int tab) -> common::forms::TabColours { return {TabColour(tab), TabColour(tab)}; },
               {[&frame] { frame.CommitPendingEdit(); }, [&frame] { frame.ShowCurrentPage(); }}, parent),
      MainFrame(&frame) {
  std::vector<QWidget*> pages;
  for (int i = 0; i < kPageCount; ++i) pages.push_back(Pages[i] = CreatePageDialog(i, frame, this));
  SetPages(pages);
}

}  // namespace mini
