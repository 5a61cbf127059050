#pragma once
// The main form's page tabs, in tab order: which tab is which and what each
// one means to the tab control, the page transfers, the copy buffer and the
// live fan-out. Everything that depends on the tab on show reads this table
// or names a tab by its TabId; the page dialog of each tab is the program's
// to build.
#include <array>

#include "mini/core/FrameCommands.h"
#include "mini/core/ParameterImage.h"
#include "common/forms/TabTable.h"
#include "platform/Colour.h"

namespace mini {

enum TabId : int {
  kTabIgnitionTps,
  kTabInjectionKpa,
  kTabInjectionTps,
  kTabEnrichment,
  kTabAfrMonitor,
  kTabTrimSetup,
  kTabTrimTuning,
  kTabTrimDatalogger,
  kTabCount
};

// Which tabs exchange tables through Copy and Paste: the three maps, the
// enrichment corrections and the trim tuning tables (FrameModel::CopyLayout
// keeps the number, 0 for none).
enum class CopyLayout { None = 0, Map = 1, Enrichment = 2, Trim = 3 };

// The AFR capture family a tab's page fills itself while on show; the live
// fan-out writes every other family.
enum class LiveAfrCapture { None, AfrAnalyze, TuningAfr, AfrDatalog };

// The frame's page dialogs are numbered 1..kPageCount.
constexpr int kPageCount = 13;

struct TabInfo {
  TabId tab;
  const char* caption;
  // The fill of the tab unselected.
  platform::COLORREF colour;
  // The page's number among the frame's page dialogs (1..kPageCount).
  int pageNumber;
  // What "Read data..." and "Send data..." move while the tab is on show.
  PageRoutine routine;
  CopyLayout copy;
  LiveAfrCapture ownCapture;
  // The trim setup page also carries the TPS calibration edits.
  bool tpsCalibration;
  // The trim datalogger page hosts the datalogger panes below its table.
  bool datalogPanes;
  // What File New puts back to the defaults on the page on show, for set A
  // and for set B.
  void (ParameterImage::*newA)();
  void (ParameterImage::*newB)();
};

namespace tabdetail {
constexpr platform::COLORREF kGreen = 0x00FF00, kPink = 0x8080FF;
using P = ParameterImage;
}  // namespace tabdetail

inline constexpr std::array<TabInfo, kTabCount> kTabs = {{
    {kTabIgnitionTps, "IGN degree [Tps]", tabdetail::kGreen, 1, PageRoutine::IgnitionTps, CopyLayout::Map,
     LiveAfrCapture::None, false, false, &tabdetail::P::DefaultIgnitionTpsMapA, &tabdetail::P::DefaultIgnitionTpsMapB},
    {kTabInjectionKpa, "INJ VE [Map]", tabdetail::kGreen, 4, PageRoutine::InjectionKpa, CopyLayout::Map,
     LiveAfrCapture::None, false, false, &tabdetail::P::DefaultInjectionKpaMapA, &tabdetail::P::DefaultInjectionKpaMapB},
    {kTabInjectionTps, "INJ VE [Tps]", tabdetail::kGreen, 5, PageRoutine::InjectionTps, CopyLayout::Map,
     LiveAfrCapture::None, false, false, &tabdetail::P::DefaultInjectionTpsMapA, &tabdetail::P::DefaultInjectionTpsMapB},
    {kTabEnrichment, "Enrichment correction", tabdetail::kPink, 9, PageRoutine::Enrichment,
     CopyLayout::Enrichment, LiveAfrCapture::None, false, false, &tabdetail::P::DefaultEnrichmentA,
     &tabdetail::P::DefaultEnrichmentB},
    {kTabAfrMonitor, "AFR mornitor", tabdetail::kPink, 10, PageRoutine::None, CopyLayout::None,
     LiveAfrCapture::AfrAnalyze, false, false, &tabdetail::P::DefaultAfrAnalyzeMapA,
     &tabdetail::P::DefaultAfrAnalyzeMapB},
    {kTabTrimSetup, "[TRIM] SETUP", tabdetail::kPink, 11, PageRoutine::TrimSetup, CopyLayout::None,
     LiveAfrCapture::None, true, false, &tabdetail::P::DefaultTrimSetup, &tabdetail::P::DefaultTrimSetup},
    {kTabTrimTuning, "[TRIM] TUNNING", tabdetail::kPink, 12, PageRoutine::TrimTuning, CopyLayout::Trim,
     LiveAfrCapture::TuningAfr, false, false, &tabdetail::P::DefaultTrimTuningA, &tabdetail::P::DefaultTrimTuningB},
    {kTabTrimDatalogger, "[TRIM] DATALOGGER", tabdetail::kPink, 13, PageRoutine::None, CopyLayout::None,
     LiveAfrCapture::AfrDatalog, false, true, &tabdetail::P::DefaultAfrDatalogA, &tabdetail::P::DefaultAfrDatalogB},
}};

static_assert(common::forms::InTabOrder(kTabs), "the tab table lists the tabs in tab order");
static_assert(
    [] {
      for (const TabInfo& t : kTabs)
        if (t.pageNumber < 1 || t.pageNumber > kPageCount) return false;
      return true;
    }(),
    "every tab's page has a number among the frame's page dialogs");

// The entry of a tab; null for a number that is no tab.
constexpr const TabInfo* TabInfoOf(int tab) { return common::forms::TabEntry(kTabs, tab); }
constexpr bool IsTab(int tab) { return TabInfoOf(tab) != nullptr; }

// The number of a tab's page among the frame's page dialogs.
constexpr int PageOf(TabId tab) { return kTabs[tab].pageNumber; }
// The tab that creates the page dialog of a number; -1 for a page no tab
// creates.
constexpr int TabOfPage(int page) {
  for (const TabInfo& t : kTabs)
    if (t.pageNumber == page) return t.tab;
  return -1;
}

// The frame's complete map pages that no tab creates, by their number among
// the page dialogs, named after their captions ("Map", "Speed-1A",
// "Speed-2A", "Tps" on 25 x 30 and "Tps" on 15 x 11 cells).
enum UntabbedPage : int { kPageMap = 2, kPageSpeed1 = 3, kPageSpeed2 = 6, kPageTps = 7, kPageTpsFine = 8 };
static_assert(TabOfPage(kPageMap) < 0 && TabOfPage(kPageSpeed1) < 0 && TabOfPage(kPageSpeed2) < 0 &&
                  TabOfPage(kPageTps) < 0 && TabOfPage(kPageTpsFine) < 0,
              "a page no tab creates has a number of its own");

// The tab whose page view shows a routine's tables; -1 for none.
constexpr int TabOfRoutine(PageRoutine routine) {
  if (routine == PageRoutine::None) return -1;
  for (const TabInfo& t : kTabs)
    if (t.routine == routine) return t.tab;
  return -1;
}

}  // namespace mini
