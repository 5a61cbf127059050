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
#include "v9/app/CMainFrame.h"
#include "v9/core/FakeLink.h"
#include "v9/core/LinkEngine.h"
#include "v9/grids/GridWindow.h"
#include "v9/pages/CMsMapDlg.h"
#include "v9/pages/PagesInTheMainWindow.h"

namespace v9 {
namespace {

// The map page of tab 0 as the program builds it, counting the repaints
// asked of its view.
class CountingMapView : public CMsMapView {
 public:
  CountingMapView(FrameModel& frame, QWidget* parent) : CMsMapView(*MapPageOf(kTabIgnitionTps), frame, parent) {}
  void Repaint() override {
    ++repaints;
    CMsMapView::Repaint();
  }
  int repaints = 0;
};

class CountingMapDlg : public CMsMapDlg {
 public:
  CountingMapDlg(FrameModel& frame, QWidget* parent) : CMsMapDlg(parent) { CreatePageView<CountingMapView>(frame); }
};

CPageDialog* Pages(int tab, FrameModel& frame, QWidget* parent) {
  if (tab == kTabIgnitionTps) return new CountingMapDlg(frame, parent);
  return CreateMapPage(tab, frame, parent);
}

class LiveRepaint : public PagesInTheMainWindow<&Pages> {
 protected:
  void SetUp() override {
    PagesInTheMainWindow::SetUp();
    if (HasFatalFailure()) return;
    // The window's own link stands still: the test's link engine, fed here,
    // drives the frame.
    frame->LinkHost->ClosePort();
    view = dynamic_cast<CountingMapView*>(frame->PageViewOf(0));
    ASSERT_NE(view, nullptr);
    view->GridWnd->installEventFilter(&counter);
    QApplication::processEvents();
    link = std::make_unique<linktest::TestLink>(*frame);
    ASSERT_TRUE(frame->EcuConnected);
  }
  void TearDown() override {
    link.reset();
    PagesInTheMainWindow::TearDown();
  }

  // One poll answered by a live frame: engine speed in bytes 2 and 3 (high
  // byte first), throttle in byte 4. What the frame asked of the view, then
  // what the view painted once the window had its turn.
  livecheck::Outcome Live(int rpm, int tps) {
    const int repaints = view->repaints, paints = counter.paints;
    link->host.OnTimer(0);
    link->comm.Deliver(linktest::LiveData({{2, static_cast<unsigned char>(rpm >> 8)},
                                     {3, static_cast<unsigned char>(rpm & 0xFF)},
                                     {4, static_cast<unsigned char>(tps)}}));
    const int asked = view->repaints - repaints;
    QApplication::processEvents();
    return {asked, counter.paints - paints};
  }

  CountingMapView* view = nullptr;
  PaintCounter counter;
  std::unique_ptr<linktest::TestLink> link;
};

TEST_F(LiveRepaint, EachLiveFrameThatChangesThePageRepaintsItOnceAndOneThatChangesNothingRepaintsNothing) {
  livecheck::ExpectOneRepaintPerMove([this](int rpm, int tps) { return Live(rpm, tps); },
                                     [this] { return frame->LiveValid; }, {"idle", 2500, 20},
                                     {{"a higher engine speed", 6000, 20},
                                      {"a wider throttle", 6000, 70},
                                      {"back to the first cell", 2500, 20}});
}

TEST_F(LiveRepaint, EachKeyTypedIntoACellRepaintsThePageOnce) {
  auto& grid = *view->GridWnd;
  livecheck::ExpectEachKeyRepaintsOnce(grid, testsupport::CellCentre(grid.Core(), 0, 0, 3), "1500",
                                       [this] { return view->repaints; }, [this] { return counter.paints; });
}

}  // namespace
}  // namespace v9
