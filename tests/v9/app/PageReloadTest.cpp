// Every tab of QueltECM9, maximised and restored on a 1366 x 768 screen:
// during live data and after the ECU is unplugged, the screen of the page
// holds what the page reloaded from its tables by a tab change shows.
#include <QApplication>
#include <gtest/gtest.h>


#include "PageReloadCheck.h"
#include "ProgramOnATestLink.h"
#include "v9/app/CMainFormView.h"
#include "v9/app/CMainFrame.h"
#include "v9/app/CTabCtrlEx.h"
#include "v9/app/PageInterface.h"
#include "v9/core/FakeLink.h"
#include "v9/core/LinkEngine.h"

namespace v9 {
namespace {

using reloadcheck::Tab;
using reloadcheck::WindowSize;

class PageReload : public ProgramOnATestLink, public ::testing::WithParamInterface<reloadcheck::TabAndSize> {
 protected:
  void SetUp() override {
    const auto [tab, size] = GetParam();
    ASSERT_NO_FATAL_FAILURE(StartShown(reloadcheck::ClientOf(WindowSize::Maximised)));
    tabs = frame->MainView->TabControl;
    ASSERT_NO_FATAL_FAILURE(reloadcheck::ShowTabAt(*frame, *tabs, tab.tab, size));
    ASSERT_NO_FATAL_FAILURE(ConnectTestLink());
  }

  // One poll answered by a live frame at a point: engine speed up to
  // 16000 rpm in bytes 2 and 3 (high byte first), throttle in byte 4 and
  // manifold pressure in byte 6 with the load, engine temperature up to
  // 120.00 °C in bytes 7 and 8, intake air up to 80 °C in byte 9 (three
  // a degree), the AFR in tenths in bytes 13 and 14.
  void Live(const reloadcheck::OperatingPoint& at) {
    const int rpm = static_cast<int>(16000 * at.speed), ect = static_cast<int>(12000 * at.heat);
    const auto byte = [](int v) { return static_cast<unsigned char>(v & 0xFF); };
    link->host.OnTimer(0);
    link->comm.Deliver(linktest::LiveData({{2, byte(rpm >> 8)},
                                           {3, byte(rpm)},
                                           {4, byte(static_cast<int>(100 * at.load))},
                                           {6, byte(static_cast<int>(20 + 90 * at.load))},
                                           {7, byte(ect >> 8)},
                                           {8, byte(ect)},
                                           {9, byte(static_cast<int>(240 * at.heat))},
                                           {13, byte(120 + at.k % 40)},
                                           {14, byte(120 + at.k % 40)}}));
    link->host.OnTimer(LinkEngine::kBlinkTimer);
    QApplication::processEvents();
  }

  // The ECU's device goes away; the polls after it find no ECU.
  void Unplug() {
    link->comm.Remove();
    QApplication::processEvents();
    for (int i = 0; i < 5; ++i) {
      link->host.OnTimer(0);
      link->host.OnTimer(LinkEngine::kBlinkTimer);
      QApplication::processEvents();
    }
  }

  CTabCtrlEx* tabs = nullptr;
};

TEST_P(PageReload, DuringLiveDataAndAfterAnUnplugTheScreenShowsThePageReloadedByATabChange) {
  const int tab = std::get<0>(GetParam()).tab;
  reloadcheck::ExpectTheScreenOfAReloadDuringLiveDataAndAfterAnUnplug(
      {[this](const reloadcheck::OperatingPoint& at) { Live(at); }, [this] { Unplug(); },
       [this] { return frame->LiveValid != 0; }, tabs, tab, tabs->Pages[tab]});
}

INSTANTIATE_TEST_SUITE_P(EveryTab, PageReload,
                         ::testing::Combine(::testing::Values(Tab{"IgnitionTps", 0}, Tab{"InjectionTps", 1},
                                                              Tab{"InjectionKpa", 2}, Tab{"InjectionDegree", 3},
                                                              Tab{"Enrichment", 4}, Tab{"SubThrottle", 5},
                                                              Tab{"AfrAnalyze", 6}, Tab{"TrimParameter", 7},
                                                              Tab{"TrimTuning", 8}, Tab{"QuickShifter", 9}),
                                            reloadcheck::BothWindowSizes()),
                         &reloadcheck::TestName);

}  // namespace
}  // namespace v9
