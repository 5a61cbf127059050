// The measured AFR on the pages that show it (the AFR monitor, the trim
// tuning and the trim datalogger tabs): a reading goes into one cell of the
// page's table, the same cell whether the page is on show or not, and the
// page shows that cell as a load of the table does, so a tab change shows
// the same page again.
#include <QApplication>
#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "SamePicture.h"
#include "ScreenPicture.h"
#include "mini/app/CMainFrame.h"
#include "mini/app/StartedProgram.h"
#include "mini/core/FakeLink.h"
#include "mini/trim/TabPages.h"

namespace mini {
namespace {

struct AfrPage {
  const char* what;
  TabId tab;
  // The tables of set A the page shows the readings of.
  std::vector<MapTable ParameterImage::*> tables;
  std::vector<int> tuningTables;
  // A throttle (hundredths of a percent) a little below the halfway point
  // of two row breakpoints whose sum is odd: nearer the lower one.
  int tps;
};

void PrintTo(const AfrPage& p, std::ostream* os) { *os << p.what; }

// The main window with the program's pages, on a serial control the test
// answers.
class LiveAfrProgram : public ProgramUnderTest, public ::testing::WithParamInterface<AfrPage> {
 protected:
  void SetUp() override {
    auto fake = std::make_unique<minitest::FakeComm>();
    comm = fake.get();
    ASSERT_NO_FATAL_FAILURE(StartMainWindowOn(OwnProfile(), {&CreateTabPage, {}, std::move(fake)}));
    ASSERT_TRUE(ShowMainWindow());
    // The test sends the polls itself.
    frame->Timers.KillTimer(0);
  }

  void ClickTab(int tab) {
    auto& tabs = *frame->MainView->PageTabs;
    QTest::mouseClick(tabs.Bar(), Qt::LeftButton, {}, tabs.Bar()->tabRect(tab).center());
    QApplication::processEvents();
    ASSERT_EQ(frame->CurrentTab(), tab);
  }

  // One poll answered by a live frame: engine speed in word 1, throttle
  // and the internal sensor's AFR in hundredths in words 3 and 22.
  void Live(int rpm, int tps, int afr) {
    frame->OnTimer(0);
    comm->Deliver(minitest::LiveFrameBytes({{1, rpm}, {3, tps}, {22, afr}}));
    QApplication::processEvents();
  }

  // The ECU's device unplugged: the watchdog finds the link lost, and
  // the polls that follow find no ECU.
  void Unplug() {
    comm->Remove();
    frame->OnTimer(1);
    QApplication::processEvents();
    ASSERT_FALSE(frame->EcuConnected);
    for (int i = 0; i < 5; ++i) {
      frame->OnTimer(0);
      QApplication::processEvents();
    }
  }

  std::vector<MapTable*> Tables() {
    std::vector<MapTable*> out;
    for (MapTable ParameterImage::*t : GetParam().tables) out.push_back(&((*frame).*t));
    for (int k : GetParam().tuningTables) out.push_back(&frame->TuningAfrTables[k]);
    return out;
  }

  minitest::FakeComm* comm = nullptr;
};

int Count(const MapTable& t, std::int32_t value) {
  int n = 0;
  for (const auto& row : t.Cells)
    for (std::int32_t v : row) n += v == value;
  return n;
}

TEST_P(LiveAfrProgram, AReadingGoesIntoTheSameCellOnOrOffItsPageAndThePageShowsItTheSameAfterATabChange) {
  const AfrPage& page = GetParam();
  // The trim maps' throttle axis, which the datalogger's table follows:
  // 100 down by 7s (51 and 44 meet at 47.5).
  for (int k = 0; k < 11; ++k) frame->TrimInjectionMapA.RowAxis[k] = 100 - 7 * k;
  ASSERT_NO_FATAL_FAILURE(ClickTab(page.tab));

  // 3000 rpm at the page's throttle: 13.00 while the ignition map is on
  // show, then 14.00 with the page on show, and 15.50 at 6000 rpm and 20 %.
  ASSERT_NO_FATAL_FAILURE(ClickTab(kTabIgnitionTps));
  Live(3000, page.tps, 1300);
  ASSERT_TRUE(frame->LiveValid);
  ASSERT_NO_FATAL_FAILURE(ClickTab(page.tab));
  Live(3000, page.tps, 1400);
  Live(6000, 2000, 1550);
  ASSERT_NO_FATAL_FAILURE(Unplug());

  // The later reading of the same operating point took the earlier one's
  // cell: each table holds 14.00 and 15.50 once, 13.00 nowhere.
  for (MapTable* t : Tables()) {
    EXPECT_EQ(Count(*t, 1300), 0);
    EXPECT_EQ(Count(*t, 1400), 1);
    EXPECT_EQ(Count(*t, 1550), 1);
  }

  // The page reloaded by a tab change shows what the page showed, each
  // painted whole (that a partial paint leaves the pixels of a whole one
  // is checked on its own).
  QWidget& shown = *PageOfTab(page.tab);
  const QImage before = testsupport::Afresh(shown);
  ASSERT_NO_FATAL_FAILURE(ClickTab(kTabIgnitionTps));
  ASSERT_NO_FATAL_FAILURE(ClickTab(page.tab));
  EXPECT_TRUE(testsupport::SamePicture(before, testsupport::Afresh(shown)));
}

INSTANTIATE_TEST_SUITE_P(
    Pages, LiveAfrProgram,
    ::testing::Values(
        // The default throttle axis: 48 and 45 meet at 46.5.
        AfrPage{"AFR monitor", kTabAfrMonitor, {&ParameterImage::AfrAnalyzeMapA}, {}, 4600},
        AfrPage{"trim tuning", kTabTrimTuning, {}, {ParameterImage::kTuningAfr1A, ParameterImage::kTuningAfr2A},
                4720},
        AfrPage{"trim datalogger", kTabTrimDatalogger, {&ParameterImage::AfrDatalogTableA}, {}, 4720}),
    [](const ::testing::TestParamInfo<AfrPage>& info) { return "Tab" + std::to_string(info.param.tab); });

}  // namespace
}  // namespace mini
