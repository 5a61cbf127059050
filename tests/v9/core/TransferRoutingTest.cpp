/*
 * Checks which parameter pages a transfer moves, given the current tab, the map set and the
 * windows that are open. A plain lookup turns tab and set into a page id, or -1 for none. The
 * routing decision builds on such an input: an active editor or an open oxygen page takes the
 * place of the tab's page, and a tab without a page asks for a repaint instead. The last test
 * fills the input from a frame model, so the path from the model's flags to the chosen page is
 * covered as a whole.
 */
#include <gtest/gtest.h>

#include <memory>

#include "v9/core/TransferRouting.h"

namespace v9 {
namespace {

TEST(TransferRoutingTest, EachTabAndMapSetSelectsItsPage) {
  struct Case {
    int tab, mapSet, page;
  };
  // Set 0 and set 1 mostly select neighbouring pages, as 13 and 14 on tab 8, while tabs 3 and 7
  // give one page for either set. A tab outside the known range gives -1 rather than an error.
  const Case cases[] = {{0, 0, 1},  {0, 1, 2},  {1, 0, 5},  {1, 1, 6},   {2, 0, 3},
                        {2, 1, 4},  {3, 0, 10}, {3, 1, 10}, {4, 0, 7},   {4, 1, 8},
                        {5, 0, -1}, {6, 1, -1}, {7, 0, 12}, {7, 1, 12},  {8, 0, 13},
                        {8, 1, 14}, {9, 0, 15}, {9, 1, 16}, {10, 0, -1}, {-1, 0, -1},
                        // A set that is neither A nor B: a tab with one page still has it.
                        {0, 2, -1}, {8, -1, -1}, {3, 2, 10},  {7, -1, 12}, {5, 2, -1}};
  for (const Case& c : cases)
    EXPECT_EQ(PageOfTab(c.tab, c.mapSet), c.page) << c.tab << "/" << c.mapSet;
}

TEST(TransferRoutingTest, PopUpsAndTabsSelectThePagesToMove) {
  using S = PageSource;
  struct Case {
    const char* what;
    TransferRouteInput in;
    // Compared as an ordered list: the pulse-width page must come before the oxygen page when both
    // are moved.
    std::vector<PageRoute> pages;
    // Tells two empty page lists apart: a tab without a page still wants a repaint, whereas pages
    // that are not ready, or an editor left in the background, lead to nothing.
    bool repaintOnly;
  };
  auto input = [](int tab, int mapSet) {
    TransferRouteInput in;
    in.pagesReady = true;
    in.currentTab = tab;
    in.mapSet = mapSet;
    return in;
  };
  // Takes the input by value, so a row changes its own copy and hands it back for use within the
  // initializer.
  auto with = [](TransferRouteInput in, auto change) {
    change(in);
    return in;
  };
  const std::vector<Case> cases = {
      {"tab 0, set A", input(0, 0), {{1, S::Tab}}, false},
      {"tab 8, set B", input(8, 1), {{14, S::Tab}}, false},
      {"tab 3 in either set", input(3, 1), {{10, S::Tab}}, false},
      {"tab 5 only repaints", input(5, 0), {}, true},
      {"tab 6 only repaints", input(6, 1), {}, true},
      {"pages not ready", with(input(0, 0), [](auto& i) { i.pagesReady = false; }), {}, false},
      {"pulse-width editor active",
       with(input(0, 0), [](auto& i) { i.ignPwWndOpen = i.ignPwWndActive = true; }),
       {{9, S::PulseWidthEditor}},
       false},
      {"pulse-width editor open, main window active",
       with(input(0, 0), [](auto& i) { i.ignPwWndOpen = true; }),
       {},
       false},
      {"speed editor open, main window active",
       with(input(2, 0), [](auto& i) { i.speedCorrWndOpen = true; }),
       {},
       false},
      {"speed editor active",
       with(input(2, 0), [](auto& i) { i.speedCorrWndOpen = i.speedCorrWndActive = true; }),
       {{17, S::SpeedCorrectionEditor}},
       false},
      {"oxygen page open",
       with(input(7, 0), [](auto& i) { i.oxygenDlgOpen = true; }),
       {{11, S::OxygenPage}},
       false},
      {"editor active and oxygen page open",
       with(input(1, 1),
            [](auto& i) {
              i.ignPwWndOpen = i.ignPwWndActive = true;
              i.oxygenDlgOpen = true;
            }),
       {{9, S::PulseWidthEditor}, {11, S::OxygenPage}},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const TransferRoute route = RouteTransfer(c.in);
    EXPECT_EQ(route.pages, c.pages);
    EXPECT_EQ(route.repaintOnly, c.repaintOnly);
  }
}

// Lets a test choose the tab that the routing reads through the virtual call, with no window
// behind it.
class TabbedModel : public FrameModel {
 public:
  int CurrentTab() const override { return tab; }
  int tab = 0;
};

TEST(TransferRoutingTest, TheInputComesFromTheFramesFlagsTabAndMapSet) {
  auto f = std::make_unique<TabbedModel>();
  f->tab = 9;
  f->MapSet = 1;
  f->PagesReady = true;
  // Tab 9 with set 1 leads to page 16. Below, the open flag comes from the model and the active
  // state from the last argument; the two together replace that page with 17.
  EXPECT_EQ(RouteTransfer(RouteInputOf(*f, false, false)).pages,
            (std::vector<PageRoute>{{16, PageSource::Tab}}));
  f->SpeedCorrWndOpen = true;
  EXPECT_EQ(RouteTransfer(RouteInputOf(*f, false, true)).pages,
            (std::vector<PageRoute>{{17, PageSource::SpeedCorrectionEditor}}));
}

}  // namespace
}  // namespace v9
