// A live frame from the link goes one way: the page on show moves its live
// cell and returns, and the frame repaints that page's view once; a frame
// that changes nothing on the page (the live cell stays, the trail behind
// it has settled) repaints nothing.
#include <QApplication>
#include <QEvent>
#include <gtest/gtest.h>

#include <memory>

#include "GridDriver.h"
#include "LiveRepaintCheck.h"
#include "PaintCounter.h"
#include "ScreenPicture.h"
#include "mini/app/CMainFrame.h"
#include "mini/app/StartedProgram.h"
#include "mini/core/FakeLink.h"
#include "mini/pages/CpgMapDlg.h"

namespace mini {
namespace {

// The map page of tab 0 as the program builds it, counting the repaints
// asked of its view.
class CountingMapView : public CpgMapView {
 public:
  CountingMapView(FrameModel& frame, QWidget* parent)
      : CpgMapView(*PageRulesOfTab(kTabIgnitionTps), frame, parent) {}
  void Repaint() override {
    ++repaints;
    CpgMapView::Repaint();
  }
  int repaints = 0;
};

// The other tabs keep the core's blank page.
CPageDialog* Pages(int tab, FrameModel& frame, QWidget* parent) {
  if (tab == kTabIgnitionTps) return new common::shell::ViewPageDialog<CpgMapDlg, CountingMapView>(frame, parent);
  return nullptr;
}

// The main window alone, on a serial control the test answers.
class LiveRepaint : public ProgramUnderTest {
 protected:
  void SetUp() override {
    auto fake = std::make_unique<minitest::FakeComm>();
    comm = fake.get();
    ASSERT_NO_FATAL_FAILURE(StartMainWindowOn(OwnProfile(), {&Pages, {}, std::move(fake)}));
    ASSERT_TRUE(ShowMainWindow({1200, 800}));
    // The test sends the polls itself.
    frame->Timers.KillTimer(0);
    view = dynamic_cast<CountingMapView*>(frame->PageViewOf(0));
    ASSERT_NE(view, nullptr);
    view->GridWnd->installEventFilter(&counter);
    QApplication::processEvents();
  }

  // One poll answered by a live frame: engine speed in word 1, throttle in
  // hundredths in word 3. What the frame asked of the view, then what the
  // view painted once the window had its turn.
  livecheck::Outcome Live(int rpm, int tpsHundredths) {
    const int repaints = view->repaints, paints = counter.paints;
    frame->OnTimer(0);
    comm->Deliver(minitest::LiveFrameBytes({{1, rpm}, {3, tpsHundredths}}));
    const int asked = view->repaints - repaints;
    QApplication::processEvents();
    return {asked, counter.paints - paints};
  }

  minitest::FakeComm* comm = nullptr;
  CountingMapView* view = nullptr;
  PaintCounter counter;
};

TEST_F(LiveRepaint, EachLiveFrameThatChangesThePageRepaintsItOnceAndOneThatChangesNothingRepaintsNothing) {
  livecheck::ExpectOneRepaintPerMove([this](int rpm, int tps) { return Live(rpm, tps); },
                                     [this] { return frame->LiveValid; }, {"idle", 2500, 2000},
                                     {{"a higher engine speed", 6000, 2000},
                                      {"a wider throttle", 6000, 7000},
                                      {"back to the first cell", 2500, 2000}});
}

TEST_F(LiveRepaint, AfterLiveFramesAndAnUnplugThePageShowsWhatAWholePaintOfItShows) {
  // The engine runs at one point until the trail behind the marker has
  // settled, then through a new cell with every frame; then the ECU's
  // device is unplugged, and the watchdog finds the link lost.
  livecheck::Settle([this](int rpm, int tps) { return Live(rpm, tps); }, 2500, 2000);
  for (int i = 1; i <= 24; ++i) Live(i % 2 ? 3000 : 6000, 4000 + 100 * i);
  ASSERT_TRUE(frame->LiveValid);
  comm->Remove();
  frame->OnTimer(1);
  QApplication::processEvents();
  ASSERT_FALSE(frame->EcuConnected);
  // The polls that follow find no ECU.
  for (int i = 0; i < 30; ++i) {
    frame->OnTimer(0);
    QApplication::processEvents();
  }
  EXPECT_TRUE(testsupport::ShowsWhatAWholePaintShows(*view->GridWnd));
}

TEST_F(LiveRepaint, EachKeyTypedIntoACellRepaintsThePageOnce) {
  auto& grid = *view->GridWnd;
  livecheck::ExpectEachKeyRepaintsOnce(grid, testsupport::CellCentre(grid.Core(), 0, 0, 3), "1500",
                                       [this] { return view->repaints; }, [this] { return counter.paints; });
}

}  // namespace
}  // namespace mini
