/*
 * Decides which ECU pages a transfer moves, from a snapshot of the window states. RouteInputOf
 * gathers the snapshot from the frame model, RouteTransfer turns it into an ordered list of pages,
 * and PageOfTab supplies the page when the current tab is what counts. The three functions keep no
 * state of their own.
 */
#include "v9/core/TransferRouting.h"

#include "v9/core/MapSets.h"
#include "v9/core/PageImage.h"
#include "v9/core/Tabs.h"

namespace v9 {

int PageOfTab(int tab, int mapSet) {
  const TabInfo* t = TabInfoOf(tab);
  if (!t) return kNoEcuPage;
  // Tested before the set, so a single-page tab gets its page even for a mapSet that is neither A
  // nor B.
  if (t->ecuPageA == t->ecuPageB) return t->ecuPageA;  // one page (or none) for both sets
  const int* page = PickBySet(mapSet, t->ecuPageA, t->ecuPageB);
  return page ? *page : kNoEcuPage;
}

TransferRoute RouteTransfer(const TransferRouteInput& in) {
  TransferRoute route;
  if (in.ignPwWndOpen && in.ignPwWndActive)
    route.pages.push_back({kIgnPwCurvePage, PageSource::PulseWidthEditor});
  if (in.speedCorrWndOpen && in.speedCorrWndActive)
    route.pages.push_back({kSpeedCorrCurvePage, PageSource::SpeedCorrectionEditor});
  if (in.oxygenDlgOpen) route.pages.push_back({kOxygenSensorPage, PageSource::OxygenPage});
  // An editor that is open but not active still keeps the tab's page out: with only the
  // pulse-width window open in the background, the route comes back empty.
  if (in.ignPwWndOpen || in.speedCorrWndOpen || in.oxygenDlgOpen || !in.pagesReady) return route;
  const int page = PageOfTab(in.currentTab, in.mapSet);
  if (page >= 0)
    route.pages.push_back({page, PageSource::Tab});
  else if (IsTab(in.currentTab))
    route.repaintOnly = true;
  return route;
}

TransferRouteInput RouteInputOf(const FrameModel& frame, bool ignPwWndActive,
                                bool speedCorrWndActive) {
  TransferRouteInput in;
  in.ignPwWndOpen = frame.IgnPwWndOpen;
  in.ignPwWndActive = ignPwWndActive;
  in.speedCorrWndOpen = frame.SpeedCorrWndOpen;
  in.speedCorrWndActive = speedCorrWndActive;
  in.oxygenDlgOpen = frame.OxygenDlgOpen;
  in.pagesReady = frame.PagesReady;
  in.currentTab = frame.CurrentTab();
  in.mapSet = frame.MapSet;
  return in;
}

}  // namespace v9
