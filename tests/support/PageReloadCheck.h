#pragma once
// A page's screen against the page reloaded from its tables, as the user
// reloads it: another tab shown, then the page's own again. The page lives
// through live data that walks its grids' last rows and columns (so that
// every stretch of their last rules is repainted in parts) and then the
// unplugged ECU; at both points the screen holds what the reload shows.
#include <QApplication>
#include <QImage>
#include <QSize>
#include <QTabBar>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "ScreenPicture.h"
#include "common/shell/MainApp.h"
#include "common/shell/PageTabs.h"

namespace reloadcheck {

// The two window sizes of a 1366 x 768 laptop screen: maximised under a
// title bar, and restored to the client the program places on it.
enum class WindowSize { Maximised, Restored };

inline QSize ClientOf(WindowSize size) {
  static const QRect laptop(0, 0, 1366, 768);
  return size == WindowSize::Maximised ? QSize(1366, 768 - 30)
                                       : common::shell::RestoredClientRect(laptop).size();
}

inline auto BothWindowSizes() { return ::testing::Values(WindowSize::Maximised, WindowSize::Restored); }

// A tab of the main form, by a name for the test and its index.
struct Tab {
  const char* what;
  int tab;
};
using TabAndSize = std::tuple<Tab, WindowSize>;

// A parameterised test's name: the tab's, then the window size.
inline std::string TestName(const ::testing::TestParamInfo<TabAndSize>& info) {
  return std::string(std::get<0>(info.param).what) +
         (std::get<1>(info.param) == WindowSize::Maximised ? "Maximised" : "Restored");
}

// An operating point as fractions (0 to 1) of the range of each live
// input: engine speed; the load (throttle and manifold pressure); engine
// and intake-air temperature; and k, the frame's number, which the
// program turns into an AFR that changes from frame to frame.
struct OperatingPoint {
  double speed, load, heat;
  int k;
};

// Along the lowest load with the speed rising (the last row of a map),
// then up the highest speed with the load and the temperatures rising
// (its last column).
inline std::vector<OperatingPoint> AlongTheLastRules() {
  constexpr int kSteps = 40;
  std::vector<OperatingPoint> walk;
  for (int i = 0; i <= kSteps; ++i) walk.push_back({double(i) / kSteps, 0, double(i) / kSteps / 2, i});
  for (int i = 0; i <= kSteps; ++i) walk.push_back({1, double(i) / kSteps, 0.5 + double(i) / kSteps / 2, kSteps + i});
  return walk;
}

// What the check asks of a program with the page of one tab on show.
struct PageOnShow {
  // One poll answered by a live frame at a point, then the window's turn.
  std::function<void(const OperatingPoint&)> live;
  // The ECU's device unplugged, and the polls that find no ECU after it.
  std::function<void()> unplug;
  // Whether the frame takes the link as live.
  std::function<bool()> connected;
  // The main form's tabs and the tab of the page.
  common::shell::PageTabs* tabs;
  int tab;
  // The page as the tab shows it.
  QWidget* page;
};

// A click on a tab of the main form's row.
inline void ClickTab(common::shell::PageTabs& tabs, int tab) {
  QTabBar& bar = *tabs.Bar();
  QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.tabRect(tab).center());
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

// With the main window shown maximised: a click shows the page of `tab`,
// and the window is restored from there when `size` says so.
inline void ShowTabAt(QWidget& mainWindow, common::shell::PageTabs& tabs, int tab, WindowSize size) {
  ClickTab(tabs, tab);
  ASSERT_EQ(tabs.CurrentTab, tab);
  if (size == WindowSize::Restored) {
    mainWindow.resize(ClientOf(WindowSize::Restored));
    QApplication::processEvents();
  }
}

// The screen of the page before a reload against the screen after it.
inline ::testing::AssertionResult ShowsWhatAReloadShows(const PageOnShow& p) {
  QWidget* page = p.page;
  if (!page || !page->isVisible()) return ::testing::AssertionFailure() << "no page on show";
  const QImage before = testsupport::OnScreen(*page);
  ClickTab(*p.tabs, p.tab == 0 ? 1 : 0);
  if (page->isVisible()) return ::testing::AssertionFailure() << "the page stays on show behind another tab";
  ClickTab(*p.tabs, p.tab);
  if (!page->isVisible()) return ::testing::AssertionFailure() << "the page is not shown again";
  const QImage after = testsupport::OnScreen(*page);
  const QRect box = testsupport::DifferingBox(before, after);
  if (box.isEmpty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "the screen differs from the page reloaded in " << box.width()
                                       << " x " << box.height() << " pixels at " << box.x() << ", " << box.y();
}

// Live data walks the last rules and holds at its last point until the
// trail behind a map's marker has settled on it: the screen shows what a
// reload shows. The same walk again, then the unplug: the same.
inline void ExpectTheScreenOfAReloadDuringLiveDataAndAfterAnUnplug(const PageOnShow& p) {
  const std::vector<OperatingPoint> walk = AlongTheLastRules();
  const auto walkAndSettle = [&] {
    for (const OperatingPoint& point : walk) p.live(point);
    for (int i = 0; i < 30; ++i) p.live(walk.back());
  };
  walkAndSettle();
  ASSERT_TRUE(p.connected());
  EXPECT_TRUE(ShowsWhatAReloadShows(p)) << "during live data";
  walkAndSettle();
  p.unplug();
  ASSERT_FALSE(p.connected());
  EXPECT_TRUE(ShowsWhatAReloadShows(p)) << "after the unplug";
}

}  // namespace reloadcheck
