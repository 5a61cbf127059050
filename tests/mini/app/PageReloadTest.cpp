// Every tab of QueltEFI8, maximised and restored on a 1366 x 768 screen:
// during live data and after the ECU is unplugged, the screen of the page
// holds what the page reloaded from its tables by a tab change shows.
#include <QApplication>
#include <gtest/gtest.h>

#include <memory>
#include <tuple>

#include "PageReloadCheck.h"
#include "StartedProgram.h"
#include "mini/app/CMainFormDlg.h"
#include "mini/app/CMainFrame.h"
#include "mini/app/CTabCtrlEx.h"
#include "mini/core/FakeLink.h"
#include "mini/trim/TabPages.h"
#include "mini/trim/TrimPageViews.h"

namespace mini {
namespace {

using reloadcheck::Tab;
using reloadcheck::WindowSize;

// The main window with the program's pages (the datalogger panes on their
// tab) on a serial control the test answers.
class PageReload : public ProgramUnderTest, public ::testing::WithParamInterface<reloadcheck::TabAndSize> {
 protected:
  void SetUp() override {
    const auto [tab, size] = GetParam();
    auto fake = std::make_unique<minitest::FakeComm>();
    comm = fake.get();
    ASSERT_NO_FATAL_FAILURE(StartMainWindowOn(
        OwnProfile(), {&CreateTabPage, [](CMainFrame& f) { AttachDatalogPanes(f); }, std::move(fake)}));
    ASSERT_TRUE(ShowMainWindow(reloadcheck::ClientOf(WindowSize::Maximised)));
    // The test sends the polls itself.
    frame->Timers.KillTimer(0);
    tabs = frame->MainView->PageTabs;
    ASSERT_NO_FATAL_FAILURE(reloadcheck::ShowTabAt(*frame, *tabs, tab.tab, size));
  }

  // One poll answered by a live frame at a point: engine speed up to
  // 16000 rpm in word 1, throttle and manifold pressure in hundredths in
  // words 3 and 4 with the load, engine and intake-air temperature in
  // hundredths (up to 120 and 80 °C) in words 15 and 18, the AFR in
  // hundredths in words 22 and 26.
  void Live(const reloadcheck::OperatingPoint& at) {
    const int afr = 1200 + 10 * (at.k % 40);
    frame->OnTimer(0);
    comm->Deliver(minitest::LiveFrameBytes({{1, static_cast<int>(16000 * at.speed)},
                                            {3, static_cast<int>(10000 * at.load)},
                                            {4, static_cast<int>(2000 + 9000 * at.load)},
                                            {15, static_cast<int>(12000 * at.heat)},
                                            {18, static_cast<int>(8000 * at.heat)},
                                            {22, afr},
                                            {26, afr}}));
    QApplication::processEvents();
  }

  // The ECU's device goes away and the watchdog finds the link lost; the
  // polls after it find no ECU.
  void Unplug() {
    comm->Remove();
    frame->OnTimer(1);
    QApplication::processEvents();
    for (int i = 0; i < 30; ++i) {
      frame->OnTimer(0);
      QApplication::processEvents();
    }
  }

  minitest::FakeComm* comm = nullptr;
  CTabCtrlEx* tabs = nullptr;
};

TEST_P(PageReload, DuringLiveDataAndAfterAnUnplugTheScreenShowsThePageReloadedByATabChange) {
  const int tab = std::get<0>(GetParam()).tab;
  reloadcheck::ExpectTheScreenOfAReloadDuringLiveDataAndAfterAnUnplug(
      {[this](const reloadcheck::OperatingPoint& at) { Live(at); }, [this] { Unplug(); },
       [this] { return frame->EcuConnected != 0; }, tabs, tab, tabs->Pages[tab]});
}

INSTANTIATE_TEST_SUITE_P(EveryTab, PageReload,
                         ::testing::Combine(::testing::Values(Tab{"IgnitionTps", 0}, Tab{"InjectionKpa", 1},
                                                              Tab{"InjectionTps", 2}, Tab{"Enrichment", 3},
                                                              Tab{"AfrMonitor", 4}, Tab{"TrimSetup", 5},
                                                              Tab{"TrimTuning", 6}, Tab{"TrimDatalogger", 7}),
                                            reloadcheck::BothWindowSizes()),
                         &reloadcheck::TestName);

}  // namespace
}  // namespace mini
