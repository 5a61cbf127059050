#pragma once
// The main form's page tabs, in tab order: which tab is which and what each
// one means to the tab control, the page transfers, the copy buffer and the
// live fan-out. Everything that depends on the tab on show reads this table
// or names a tab by its TabId; the page dialog of each tab is the program's
// to build.
#include <array>

#include "mini/core/FrameCommands.h"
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

struct TabInfo {
  TabId tab;
  const char* caption;
  // The fill of the tab unselected.
  platform::COLORREF colour;
  // The page's number among the frame's page dialogs (1..13).
  int pageNumber;
  // What "Read data..." and "Send data..." move while the tab is on show.
  PageRoutine routine;
  CopyLayout copy;
  LiveAfrCapture ownCapture;
  // The trim setup page also carries the TPS calibration edits.
  bool tpsCalibration;
  // The trim datalogger page hosts the datalogger panes below its table.
  bool datalogPanes;
};

namespace tabdetail {
constexpr platform::COLORREF kGreen = 0x00FF00, kPink = 0x8080FF;
}  // namespace tabdetail

inline constexpr std::array<TabInfo, kTabCount> kTabs = {{
    {kTabIgnitionTps, "IGN degree [Tps]", tabdetail::kGreen, 1, PageRoutine::IgnitionTps, CopyLayout::Map,
     LiveAfrCapture::None, false, false},
    {kTabInjectionKpa, "INJ VE [Map]", tabdetail::kGreen, 4, PageRoutine::InjectionKpa, CopyLayout::Map,
     LiveAfrCapture::None, false, false},
    {kTabInjectionTps, "INJ VE [Tps]", tabdetail::kGreen, 5, PageRoutine::InjectionTps, CopyLayout::Map,
     LiveAfrCapture::None, false, false},
    {kTabEnrichment, "Enrichment correction", tabdetail::kPink, 9, PageRoutine::Enrichment,
     CopyLayout::Enrichment, LiveAfrCapture::None, false, false},
    {kTabAfrMonitor, "AFR mornitor", tabdetail::kPink, 10, PageRoutine::None, CopyLayout::None,
     LiveAfrCapture::AfrAnalyze, false, false},
    {kTabTrimSetup, "[TRIM] SETUP", tabdetail::kPink, 11, PageRoutine::TrimSetup, CopyLayout::None,
     LiveAfrCapture::None, true, false},
    {kTabTrimTuning, "[TRIM] TUNNING", tabdetail::kPink, 12, PageRoutine::TrimTuning, CopyLayout::Trim,
     LiveAfrCapture::TuningAfr, false, false},
    {kTabTrimDatalogger, "[TRIM] DATALOGGER", tabdetail::kPink, 13, PageRoutine::None, CopyLayout::None,
     LiveAfrCapture::AfrDatalog, false, true},
}};

static_assert(common::forms::InTabOrder(kTabs), "the tab table lists the tabs in tab order");

// The entry of a tab; null for a number that is no tab.
constexpr const TabInfo* TabInfoOf(int tab) { return common::forms::TabEntry(kTabs, tab); }
constexpr bool IsTab(int tab) { return TabInfoOf(tab) != nullptr; }

// The tab whose page view shows a routine's tables; -1 for none.
constexpr int TabOfRoutine(PageRoutine routine) {
  if (routine == PageRoutine::None) return -1;
  for (const TabInfo& t : kTabs)
    if (t.routine == routine) return t.tab;
  return -1;
}

}  // namespace mini
