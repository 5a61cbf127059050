#pragma once
// Which ECU pages "Send Data..." and "Read Data..." move: the page of the
// curve editor that is the active window, the oxygen-sensor page while it
// is open, or else the page of the current tab and MapSet.
#include <vector>

#include "v9/core/FrameModel.h"
#include "v9/core/Tabs.h"

namespace v9 {

// The ECU page shown on a page tab for a MapSet (TableSetOf); a tab with
// one page moves it whatever the set. kNoEcuPage for the tabs that no page
// carries, for unknown tabs and, on a tab with a page per set, for a set
// that is neither: such a tab then only repaints.
int PageOfTab(int tab, int mapSet);

enum class PageSource { PulseWidthEditor, SpeedCorrectionEditor, OxygenPage, Tab };

struct PageRoute {
  int pageId;
  PageSource source;
  bool operator==(const PageRoute&) const = default;
};

struct TransferRouteInput {
  bool ignPwWndOpen = false;
  bool ignPwWndActive = false;  // the editor is the thread's active window
  bool speedCorrWndOpen = false;
  bool speedCorrWndActive = false;
  bool oxygenDlgOpen = false;
  bool pagesReady = false;
  int currentTab = kTabIgnitionTps;
  int mapSet = 0;
};

struct TransferRoute {
  // The pages to move, in this order. A Tab page is stored from its page
  // view before a send and reloaded into it after a read (whatever the
  // read's outcome); an OxygenPage read reloads the oxygen view.
  std::vector<PageRoute> pages;
  // A tab that no page carries: nothing moves, the page view only
  // repaints.
  bool repaintOnly = false;
};

TransferRoute RouteTransfer(const TransferRouteInput& in);

// The frame's part of the input; which window is active is the window
// side's to say.
TransferRouteInput RouteInputOf(const FrameModel& frame, bool ignPwWndActive,
                                bool speedCorrWndActive);

}  // namespace v9
