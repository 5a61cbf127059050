#pragma once
// The main form's page tabs, in tab order: which tab is which and what each
// one means to the tab control, the transfer commands and the live fan-out.
// Everything that depends on the tab on show reads this table or names a
// tab by its TabId; the page dialog of each tab is the program's to build.
#include <algorithm>
#include <array>

#include "common/forms/TabTable.h"
#include "platform/Colour.h"
#include "v9/core/EcuPages.h"
#include "v9/core/PageDefaults.h"

namespace v9 {

enum TabId : int {
  kTabIgnitionTps,
  kTabInjectionTps,
  kTabInjectionKpa,
  kTabInjectionDegree,
  kTabEnrichment,
  kTabSubThrottle,
  kTabAfrAnalyze,
  kTabTrimParameter,
  kTabTrimTuning,
  kTabQuickShifter,
  kTabCount
};

// The ECU page shown on a tab for each MapSet; kNoEcuPage for a tab whose
// tables never travel ("Send Data..." and "Read Data..." only repaint it).
constexpr int kNoEcuPage = -1;

struct TabInfo {
  TabId tab;
  const char* caption;
  // The tab's pen and fill.
  platform::COLORREF pen, brush;
  // The ECU page for MapSet A (0) and B (1).
  int ecuPageA, ecuPageB;
  // StoreCurrentPage stores the page from its grid; the AFR-analysis page
  // is stored only by its own commands.
  bool storedByFrame;
  // While the tab is on show a live frame writes the measured AFR into the
  // AFR-analysis map.
  bool capturesLiveAfr;
  // The table-menu commands the page answers beyond the four every page
  // does: "Clear data afr display..." and "Copy to Another Map..."; the
  // table menu greys the ones it ignores.
  bool clearsAfr, copiesSets;
  // The main window's title while the page is painted has a blank after
  // each colon.
  bool spacedTitle;
  // What "&New" puts back on the page on show, for MapSet A and B; a tab
  // whose tables serve both sets has no newB and puts back newA whatever
  // the set.
  void (*newA)(ParameterImage&);
  void (*newB)(ParameterImage&);
};

namespace tabdetail {
using platform::RGB;
constexpr platform::COLORREF kBlue = RGB(0, 128, 200), kLightBlue = RGB(0, 128, 255);
constexpr platform::COLORREF kPink = RGB(255, 128, 128), kYellow = RGB(255, 255, 128);
constexpr platform::COLORREF kGrey = RGB(192, 192, 192), kGreen = RGB(0, 255, 0);
// The AFR-analysis map of a set put back to no captures: every cell 0, the
// axes kept.
template <MapTable ParameterImage::*kMap>
void ClearCells(ParameterImage& p) {
  MapTable& t = p.*kMap;
  std::fill(&t.Cells[0][0], &t.Cells[0][0] + MapTable::kMax * MapTable::kMax, 0);
}
}  // namespace tabdetail

inline constexpr std::array<TabInfo, kTabCount> kTabs = {{
    {.tab = kTabIgnitionTps, .caption = "IGN degree [Tps]",
     .pen = tabdetail::kBlue, .brush = tabdetail::kLightBlue,
     .ecuPageA = kIgnitionTpsPageA, .ecuPageB = kIgnitionTpsPageB,
     .storedByFrame = true, .capturesLiveAfr = true, .clearsAfr = true, .copiesSets = true, .spacedTitle = true,
     .newA = &DefaultIgnitionTpsMapA, .newB = &DefaultIgnitionTpsMapB},
    {.tab = kTabInjectionTps, .caption = "INJ pw [Tps]",
     .pen = tabdetail::kPink, .brush = tabdetail::kPink,
     .ecuPageA = kInjectionTpsPageA, .ecuPageB = kInjectionTpsPageB,
     .storedByFrame = true, .capturesLiveAfr = true, .clearsAfr = true, .copiesSets = true, .spacedTitle = false,
     .newA = &DefaultInjectionTpsMapA, .newB = &DefaultInjectionTpsMapB},
    {.tab = kTabInjectionKpa, .caption = "INJ pw [Map]",
     .pen = tabdetail::kPink, .brush = tabdetail::kPink,
     .ecuPageA = kInjectionKpaPageA, .ecuPageB = kInjectionKpaPageB,
     .storedByFrame = true, .capturesLiveAfr = true, .clearsAfr = true, .copiesSets = true, .spacedTitle = false,
     .newA = &DefaultInjectionKpaMapA, .newB = &DefaultInjectionKpaMapB},
    {.tab = kTabInjectionDegree, .caption = "INJ degree",
     .pen = tabdetail::kPink, .brush = tabdetail::kPink,
     .ecuPageA = kInjectionTimingPage, .ecuPageB = kInjectionTimingPage,
     .storedByFrame = true, .capturesLiveAfr = true, .clearsAfr = true, .copiesSets = false, .spacedTitle = false,
     .newA = &DefaultInjectionTimingMap, .newB = nullptr},
    {.tab = kTabEnrichment, .caption = "Enrichment correction",
     .pen = tabdetail::kYellow, .brush = tabdetail::kYellow,
     .ecuPageA = kEnrichmentPageA, .ecuPageB = kEnrichmentPageB,
     .storedByFrame = true, .capturesLiveAfr = true, .clearsAfr = false, .copiesSets = true, .spacedTitle = false,
     .newA = &DefaultEnrichmentSetA, .newB = &DefaultEnrichmentSetB},
    {.tab = kTabSubThrottle, .caption = "Sub-Throttle",
     .pen = tabdetail::kYellow, .brush = tabdetail::kYellow,
     .ecuPageA = kNoEcuPage, .ecuPageB = kNoEcuPage,
     .storedByFrame = true, .capturesLiveAfr = false, .clearsAfr = true, .copiesSets = false, .spacedTitle = false,
     .newA = &DefaultSubThrottleMap, .newB = nullptr},
    {.tab = kTabAfrAnalyze, .caption = "AFR-Analyze",
     .pen = tabdetail::kGrey, .brush = tabdetail::kGrey,
     .ecuPageA = kNoEcuPage, .ecuPageB = kNoEcuPage,
     .storedByFrame = false, .capturesLiveAfr = true, .clearsAfr = false, .copiesSets = false, .spacedTitle = false,
     .newA = &tabdetail::ClearCells<&ParameterImage::AfrAnalyzeMapA>, .newB = &tabdetail::ClearCells<&ParameterImage::AfrAnalyzeMapB>},
    {.tab = kTabTrimParameter, .caption = "[TRIM] parameter",
     .pen = tabdetail::kGreen, .brush = tabdetail::kGreen,
     .ecuPageA = kTrimParametersPage, .ecuPageB = kTrimParametersPage,
     .storedByFrame = true, .capturesLiveAfr = true, .clearsAfr = false, .copiesSets = false, .spacedTitle = false,
     .newA = &DefaultTrimParameters, .newB = nullptr},
    {.tab = kTabTrimTuning, .caption = "[TRIM] tunning",
     .pen = tabdetail::kGreen, .brush = tabdetail::kGreen,
     .ecuPageA = kTrimTuningPageA, .ecuPageB = kTrimTuningPageB,
     .storedByFrame = true, .capturesLiveAfr = true, .clearsAfr = true, .copiesSets = true, .spacedTitle = false,
     .newA = &DefaultTrimTuningSetA, .newB = &DefaultTrimTuningSetB},
    {.tab = kTabQuickShifter, .caption = "Quickshifter",
     .pen = tabdetail::kGreen, .brush = tabdetail::kGreen,
     .ecuPageA = kQuickShifterPageA, .ecuPageB = kQuickShifterPageB,
     .storedByFrame = true, .capturesLiveAfr = true, .clearsAfr = true, .copiesSets = true, .spacedTitle = false,
     .newA = &DefaultQuickShifterMapA, .newB = &DefaultQuickShifterMapB},
}};

static_assert(common::forms::InTabOrder(kTabs), "the tab table lists the tabs in tab order");

namespace tabdetail {
// Every ECU page travels: as the page of a tab in one of the sets, or as
// one of the pop-ups' pages; and a tab names only pages there are.
constexpr bool EveryPageTravels() {
  for (int page = 0; page < kPageCount; ++page) {
    bool travels = false;
    for (const TabInfo& t : kTabs) travels = travels || t.ecuPageA == page || t.ecuPageB == page;
    for (EcuPageId popUp : kPopUpPages) travels = travels || popUp == page;
    if (!travels) return false;
  }
  for (const TabInfo& t : kTabs)
    for (int page : {t.ecuPageA, t.ecuPageB})
      if (page != kNoEcuPage && (page < 0 || page >= kPageCount)) return false;
  return true;
}
}  // namespace tabdetail
static_assert(tabdetail::EveryPageTravels(), "every ECU page is a tab's page or a pop-up's page");

// The entry of a tab; null for a number that is no tab.
constexpr const TabInfo* TabInfoOf(int tab) { return common::forms::TabEntry(kTabs, tab); }
constexpr bool IsTab(int tab) { return TabInfoOf(tab) != nullptr; }

}  // namespace v9
