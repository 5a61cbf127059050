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
    {kTabIgnitionTps, "IGN degree [Tps]", tabdetail::kBlue, tabdetail::kLightBlue, kIgnitionTpsPageA,
     kIgnitionTpsPageB, true, true, true, true, true, &DefaultIgnitionTpsMapA, &DefaultIgnitionTpsMapB},
    {kTabInjectionTps, "INJ pw [Tps]", tabdetail::kPink, tabdetail::kPink, kInjectionTpsPageA, kInjectionTpsPageB,
     true, true, true, true, false, &DefaultInjectionTpsMapA, &DefaultInjectionTpsMapB},
    {kTabInjectionKpa, "INJ pw [Map]", tabdetail::kPink, tabdetail::kPink, kInjectionKpaPageA, kInjectionKpaPageB,
     true, true, true, true, false, &DefaultInjectionKpaMapA, &DefaultInjectionKpaMapB},
    {kTabInjectionDegree, "INJ degree", tabdetail::kPink, tabdetail::kPink, kInjectionTimingPage,
     kInjectionTimingPage, true, true, true, false, false, &DefaultInjectionTimingMap, nullptr},
    {kTabEnrichment, "Enrichment correction", tabdetail::kYellow, tabdetail::kYellow, kEnrichmentPageA,
     kEnrichmentPageB, true, true, false, true, false, &DefaultEnrichmentSetA, &DefaultEnrichmentSetB},
    {kTabSubThrottle, "Sub-Throttle", tabdetail::kYellow, tabdetail::kYellow, kNoEcuPage, kNoEcuPage, true,
     false, true, false, false, &DefaultSubThrottleMap, nullptr},
    {kTabAfrAnalyze, "AFR-Analyze", tabdetail::kGrey, tabdetail::kGrey, kNoEcuPage, kNoEcuPage, false, true,
     false, false, false, &tabdetail::ClearCells<&ParameterImage::AfrAnalyzeMapA>,
     &tabdetail::ClearCells<&ParameterImage::AfrAnalyzeMapB>},
    {kTabTrimParameter, "[TRIM] parameter", tabdetail::kGreen, tabdetail::kGreen, kTrimParametersPage,
     kTrimParametersPage, true, true, false, false, false, &DefaultTrimParameters, nullptr},
    {kTabTrimTuning, "[TRIM] tunning", tabdetail::kGreen, tabdetail::kGreen, kTrimTuningPageA, kTrimTuningPageB,
     true, true, true, true, false, &DefaultTrimTuningSetA, &DefaultTrimTuningSetB},
    {kTabQuickShifter, "Quickshifter", tabdetail::kGreen, tabdetail::kGreen, kQuickShifterPageA,
     kQuickShifterPageB, true, true, true, true, false, &DefaultQuickShifterMapA, &DefaultQuickShifterMapB},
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
