#pragma once
// The main form's page tabs, in tab order: which tab is which and what each
// one means to the tab control, the page's labels, the page transfers,
// File New, the copy buffer, the 3D view and the live fan-out. Everything
// that depends on the tab on show reads this table or names a tab by its
// TabId; the page dialog of each tab is built in one switch beside the
// page classes (CreateTabPage).
#include <array>

#include "common/exchange/TableSurface.h"
#include "mini/core/FrameCommands.h"
#include "mini/core/ParameterImage.h"
#include "mini/core/ValueRanges.h"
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

// The program's pages are numbered 1..kPageCount; the numbers no tab takes
// (2, 3, 6, 7 and 8) name tables the parameter file keeps and no page
// shows.
constexpr int kPageCount = 13;

// What the 3D view shows of a tab's table: the table of set A and of set
// B, how a cell becomes a height, and the view's z range (from, to, span)
// and mode (1 a signed map, 0 an AFR table). No table: no surface.
struct TabSurface {
  MapTable ParameterImage::*a = nullptr;
  MapTable ParameterImage::*b = nullptr;
  common::exchange::HeightRule heights{};
  float zFrom = 0, zTo = 0, zSpan = 0;
  int mode = 1;
};

struct TabInfo {
  TabId tab;
  const char* caption;
  // The fill of the tab unselected.
  platform::COLORREF colour;
  // The number of the tab's page (1..kPageCount).
  int pageNumber;
  // What "Read data..." and "Send data..." move while the tab is on show.
  PageRoutine routine;
  CopyLayout copy;
  // The trim setup page also carries the TPS calibration edits.
  bool tpsCalibration;
  // The trim datalogger page hosts the datalogger panes below its table.
  bool datalogPanes;
  // What File New puts back to the defaults on the page on show, for set A
  // and for set B.
  void (ParameterImage::*newA)();
  void (ParameterImage::*newB)();
  // The 3D view's surface of the page's active table 0 and 1; a page with
  // one table leaves the second empty and shows the first whichever table
  // is active.
  std::array<TabSurface, 2> surfaces;
  // The page's labels: the header captions with %1 for the set letter, the
  // grid's header colour value and the live poll's selector for set A and
  // for set B (kKeepSelector leaves the selector as it is), and the
  // activity text of status pane 1.
  std::array<const char*, 5> captions;
  int gridValueA, gridValueB;
  int selectorA, selectorB;
  const char* status;
};

// A page that leaves the live poll's selector as it is.
constexpr int kKeepSelector = -1;

namespace tabdetail {
constexpr platform::COLORREF kGreen = 0x00FF00, kPink = 0x8080FF;
using P = ParameterImage;
// A signed map's surface: the heights held inside `heights` (hundredths,
// as the cells), the z range the same.
constexpr TabSurface Signed(MapTable P::*a, MapTable P::*b, HeldRange heights) {
  const float low = static_cast<float>(ShownMin(heights)), high = static_cast<float>(ShownMax(heights));
  return {a, b, {common::exchange::HeightForm::Shown, low, high}, low, high, high - low, 1};
}
// The same on the range of the map's cells.
constexpr TabSurface Signed(MapTable P::*a, MapTable P::*b) { return Signed(a, b, RangesOf(a).cells[0]); }
// An AFR table's surface: the whole units less 10, held inside 0..10, on a
// z range from 10 down to 0.
constexpr TabSurface Afr(MapTable P::*a, MapTable P::*b) {
  return {a, b, {common::exchange::HeightForm::AfrOver10, 0, 10}, 10, 0, 10, 0};
}
}  // namespace tabdetail

inline constexpr std::array<TabInfo, kTabCount> kTabs = {{
    {.tab = kTabIgnitionTps, .caption = "IGN degree [Tps]", .colour = tabdetail::kGreen, .pageNumber = 1,
     .routine = PageRoutine::IgnitionTps, .copy = CopyLayout::Map, .tpsCalibration = false, .datalogPanes = false,
     .newA = &tabdetail::P::DefaultIgnitionTpsMapA, .newB = &tabdetail::P::DefaultIgnitionTpsMapB,
     .surfaces = {tabdetail::Signed(&tabdetail::P::IgnitionTpsMapA, &tabdetail::P::IgnitionTpsMapB, kIgnitionHeights)},
     .captions = {"Tps-1%1"}, .gridValueA = 0, .gridValueB = 1, .selectorA = 0, .selectorB = 1,
     .status = "  Ignition degree [Tps] adjust..."},
    {.tab = kTabInjectionKpa, .caption = "INJ VE [Map]", .colour = tabdetail::kGreen, .pageNumber = 4,
     .routine = PageRoutine::InjectionKpa, .copy = CopyLayout::Map, .tpsCalibration = false, .datalogPanes = false,
     .newA = &tabdetail::P::DefaultInjectionKpaMapA, .newB = &tabdetail::P::DefaultInjectionKpaMapB,
     .surfaces = {tabdetail::Signed(&tabdetail::P::InjectionKpaMapA, &tabdetail::P::InjectionKpaMapB)},
     .captions = {"Map-4%1"}, .gridValueA = 4, .gridValueB = 5, .selectorA = 6, .selectorB = 7,
     .status = "  Injection VE [Map] adjust..."},
    {.tab = kTabInjectionTps, .caption = "INJ VE [Tps]", .colour = tabdetail::kGreen, .pageNumber = 5,
     .routine = PageRoutine::InjectionTps, .copy = CopyLayout::Map, .tpsCalibration = false, .datalogPanes = false,
     .newA = &tabdetail::P::DefaultInjectionTpsMapA, .newB = &tabdetail::P::DefaultInjectionTpsMapB,
     .surfaces = {tabdetail::Signed(&tabdetail::P::InjectionTpsMapA, &tabdetail::P::InjectionTpsMapB)},
     .captions = {"Tps-5%1"}, .gridValueA = 4, .gridValueB = 5, .selectorA = 8, .selectorB = 9,
     .status = "  Injection VE [Tps] adjust..."},
    {.tab = kTabEnrichment, .caption = "Enrichment correction", .colour = tabdetail::kPink, .pageNumber = 9,
     .routine = PageRoutine::Enrichment, .copy = CopyLayout::Enrichment, .tpsCalibration = false,
     .datalogPanes = false, .newA = &tabdetail::P::DefaultEnrichmentA, .newB = &tabdetail::P::DefaultEnrichmentB,
     .surfaces = {},
     .captions = {"ECT 9-%1 [°c]", "IAT 9-%1 [°c]", "Humidity 9-%1 [%RH]", "Barometer 9-%1 [kPa]", "Tps 9-%1 [%]"},
     .gridValueA = 0, .gridValueB = 1, .selectorA = 16, .selectorB = 17,
     .status = "  Enrichment correction adjust..."},
    {.tab = kTabAfrMonitor, .caption = "AFR mornitor", .colour = tabdetail::kPink, .pageNumber = 10,
     .routine = PageRoutine::None, .copy = CopyLayout::None, .tpsCalibration = false, .datalogPanes = false,
     .newA = &tabdetail::P::DefaultAfrAnalyzeMapA, .newB = &tabdetail::P::DefaultAfrAnalyzeMapB,
     .surfaces = {tabdetail::Afr(&tabdetail::P::AfrAnalyzeMapA, &tabdetail::P::AfrAnalyzeMapB)},
     .captions = {"Tps-10%1"}, .gridValueA = 0, .gridValueB = 1, .selectorA = 18, .selectorB = 19,
     .status = "  Air fuel ratio data log mornitor"},
    {.tab = kTabTrimSetup, .caption = "[TRIM] SETUP", .colour = tabdetail::kPink, .pageNumber = 11,
     .routine = PageRoutine::TrimSetup, .copy = CopyLayout::None, .tpsCalibration = true, .datalogPanes = false,
     .newA = &tabdetail::P::DefaultTrimSetup, .newB = &tabdetail::P::DefaultTrimSetup,
     .surfaces = {}, .captions = {}, .gridValueA = 0, .gridValueB = 0,
     .selectorA = kKeepSelector, .selectorB = kKeepSelector, .status = "  [TRIM] Setup adjust..."},
    {.tab = kTabTrimTuning, .caption = "[TRIM] TUNNING", .colour = tabdetail::kPink, .pageNumber = 12,
     .routine = PageRoutine::TrimTuning, .copy = CopyLayout::Trim, .tpsCalibration = false, .datalogPanes = false,
     .newA = &tabdetail::P::DefaultTrimTuningA, .newB = &tabdetail::P::DefaultTrimTuningB,
     .surfaces = {tabdetail::Signed(&tabdetail::P::TrimInjectionMapA, &tabdetail::P::TrimInjectionMapB),
                  tabdetail::Signed(&tabdetail::P::TrimIgnitionMapA, &tabdetail::P::TrimIgnitionMapB)},
     .captions = {}, .gridValueA = 0, .gridValueB = 0,
     .selectorA = kKeepSelector, .selectorB = kKeepSelector, .status = "  [TRIM] Tunning adjust..."},
    {.tab = kTabTrimDatalogger, .caption = "[TRIM] DATALOGGER", .colour = tabdetail::kPink, .pageNumber = 13,
     .routine = PageRoutine::None, .copy = CopyLayout::None, .tpsCalibration = false, .datalogPanes = true,
     .newA = &tabdetail::P::DefaultAfrDatalogA, .newB = &tabdetail::P::DefaultAfrDatalogB,
     .surfaces = {tabdetail::Afr(&tabdetail::P::AfrDatalogTableA, &tabdetail::P::AfrDatalogTableB)},
     .captions = {}, .gridValueA = 0, .gridValueB = 0,
     .selectorA = kKeepSelector, .selectorB = kKeepSelector, .status = "  [TRIM] Datalogger adjust..."},
}};

static_assert(common::forms::InTabOrder(kTabs), "the tab table lists the tabs in tab order");
static_assert(
    [] {
      for (const TabInfo& t : kTabs)
        if (t.pageNumber < 1 || t.pageNumber > kPageCount) return false;
      return true;
    }(),
    "every tab's page has a number among the program's pages");

// The entry of a tab; null for a number that is no tab.
constexpr const TabInfo* TabInfoOf(int tab) { return common::forms::TabEntry(kTabs, tab); }
constexpr bool IsTab(int tab) { return TabInfoOf(tab) != nullptr; }

// The number of a tab's page.
constexpr int PageOf(TabId tab) { return kTabs[tab].pageNumber; }
// The tab that shows the page of a number; -1 for a page no tab shows.
constexpr int TabOfPage(int page) {
  for (const TabInfo& t : kTabs)
    if (t.pageNumber == page) return t.tab;
  return -1;
}

// The tab whose page view shows a routine's tables; -1 for none.
constexpr int TabOfRoutine(PageRoutine routine) {
  if (routine == PageRoutine::None) return -1;
  for (const TabInfo& t : kTabs)
    if (t.routine == routine) return t.tab;
  return -1;
}

}  // namespace mini
