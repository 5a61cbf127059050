// The live marker when the link is lost: on every page that shows it, the
// frame that finds the ECU gone repaints the page once with the marker at
// its resting place (column 1 of the last row), and the idle polls that
// follow repaint nothing while nothing changes.
#include <QApplication>
#include <QColor>
#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

#include "PaintCounter.h"
#include "ProgramOnATestLink.h"
#include "ScreenPicture.h"
#include "TestSupport.h"
#include "common/grids/GridWindow.h"
#include "v9/app/CMainFormView.h"
#include "v9/app/CMainFrame.h"
#include "v9/app/CTabCtrlEx.h"
#include "v9/app/PageInterface.h"
#include "v9/core/FakeLink.h"
#include "v9/core/LinkEngine.h"

namespace v9 {
namespace {

struct MarkerPage {
  const char* what;
  int tab;
};

void PrintTo(const MarkerPage& p, std::ostream* os) { *os << p.what; }

class MarkerRest : public ProgramOnATestLink, public ::testing::WithParamInterface<MarkerPage> {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(StartShown({1200, 800}));
    frame->MainView->TabControl->SelectTab(GetParam().tab);
    PageView* view = frame->PageViewOf(GetParam().tab);
    ASSERT_NE(view, nullptr);
    grid = dynamic_cast<common::grids::GridWindow*>(view->ViewWidget());
    ASSERT_NE(grid, nullptr);
    grid->installEventFilter(&counter);
    QApplication::processEvents();
    ASSERT_NO_FATAL_FAILURE(ConnectTestLink());
  }

  // One poll, answered by a live frame or not, then the window's turn: the
  // paints of the page's grid it caused.
  int Poll(bool answered, int rpm = 6000, int tps = 70) {
    const int paints = counter.paints;
    link->host.OnTimer(0);
    if (answered) {
      // 6000 rpm (bytes 2 and 3, high byte first), 70 % throttle, 80 kPa,
      // 60.00 °C engine (bytes 7 and 8), 30 °C intake air (90 / 3), 100 km/h.
      link->comm.Deliver(linktest::LiveData({{2, static_cast<unsigned char>(rpm >> 8)},
                                             {3, static_cast<unsigned char>(rpm & 0xFF)},
                                             {4, static_cast<unsigned char>(tps)},
                                             {6, 80},
                                             {7, 0x17},
                                             {8, 0x70},
                                             {9, 90},
                                             {10, 100}}));
    }
    link->host.OnTimer(LinkEngine::kBlinkTimer);
    QApplication::processEvents();
    return counter.paints - paints;
  }

  common::grids::GridWindow* grid = nullptr;
  PaintCounter counter;
};

bool RedAtLeftEdge(const QImage& image, const QRect& markerArea) {
  // The marker's 3-pixel pen is centred on its left edge, 3 pixels inside
  // the area it covers.
  return image.pixelColor(markerArea.left() + 3, markerArea.center().y()) == QColor(255, 0, 0);
}

TEST_P(MarkerRest, ALostLinkRepaintsThePageOnceWithTheMarkerAtRestAndIdlePollsRepaintNothing) {
  // Live frames at one operating point, enough for the trail behind a map
  // page's marker to settle on it.
  for (int i = 0; i < 30; ++i) Poll(true);
  ASSERT_TRUE(frame->LiveValid);
  const QRegion live = grid->Core().LiveMarkerArea();
  ASSERT_FALSE(live.isEmpty());

  // The ECU falls silent: polls without an answer until the link counts as
  // lost. Only the poll that finds it gone repaints the page, once.
  int polls = 0, paintsBefore = 0, paintsAtLoss = 0;
  while (frame->LiveValid && polls < 200) {
    const int paints = Poll(false);
    ++polls;
    if (frame->LiveValid)
      paintsBefore += paints;
    else
      paintsAtLoss = paints;
  }
  ASSERT_FALSE(frame->LiveValid);
  EXPECT_EQ(paintsBefore, 0);
  EXPECT_EQ(paintsAtLoss, 1);
  const QRegion rest = grid->Core().LiveMarkerArea();
  EXPECT_NE(rest, live);

  // Idle polls: the link stays lost, nothing moves, nothing is painted.
  int idlePaints = 0;
  for (int i = 0; i < 20; ++i) idlePaints += Poll(false);
  EXPECT_EQ(idlePaints, 0);
  EXPECT_FALSE(frame->LiveValid);

  // What the page shows: the marker at rest.
  const QImage shown = grid->grab().toImage();
  for (const QRect& r : rest) EXPECT_TRUE(RedAtLeftEdge(shown, r)) << r.x() << "," << r.y();
}

TEST_P(MarkerRest, AfterLiveFramesAndAnUnplugThePageShowsWhatAWholePaintOfItShows) {
  // The engine runs at one point until the trail behind a map page's
  // marker has settled, then through a new cell with every frame; then
  // the ECU's device is unplugged, and the link is lost at once.
  for (int i = 0; i < 30; ++i) Poll(true);
  for (int i = 1; i <= 24; ++i) Poll(true, i % 2 ? 3000 : 6000, 40 + i);
  ASSERT_TRUE(frame->LiveValid);
  link->comm.Remove();
  QApplication::processEvents();
  ASSERT_FALSE(frame->LiveValid);
  for (int i = 0; i < 5; ++i) Poll(false);
  EXPECT_TRUE(testsupport::ShowsWhatAWholePaintShows(*grid));
}

INSTANTIATE_TEST_SUITE_P(Pages, MarkerRest,
                         ::testing::Values(MarkerPage{"ignition by TPS map", 0}, MarkerPage{"enrichment", 4},
                                           MarkerPage{"trim parameters", 7}, MarkerPage{"trim tuning", 8},
                                           MarkerPage{"quick shifter", 9}),
                         [](const ::testing::TestParamInfo<MarkerPage>& info) {
                           return "Tab" + std::to_string(info.param.tab);
                         });

}  // namespace
}  // namespace v9
