// A live frame from the link goes one way: the page on show moves its live
// cell and returns, and the frame repaints that page's view once; a frame
// that changes nothing on the page (the live cell stays, the trail behind
// it has settled) repaints nothing.
#include <QApplication>
#include <QEvent>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

#include "PaintCounter.h"
#include "mini/app/CMainApp.h"
#include "mini/app/CMainFrame.h"
#include "mini/core/FakeLink.h"
#include "mini/pages/CpgMapDlg.h"
#include "platform/Profile.h"

namespace mini {
namespace {

// The map page of tab 0 as the program builds it, counting the repaints
// asked of its view.
class CountingMapView : public CpgMap1View {
 public:
  using CpgMap1View::CpgMap1View;
  void Repaint() override {
    ++repaints;
    CpgMap1View::Repaint();
  }
  int repaints = 0;
};

CPageDialog* Pages(int tab, FrameModel& frame, QWidget* parent) {
  if (tab == 0) return new CpgMapDlgOf<CountingMapView>(frame, parent);
  return CreateMapPage(tab, frame, parent);
}

class LiveRepaint : public ::testing::Test {
 protected:
  void SetUp() override {
    SetPageFactory(&Pages);
    auto profile = std::make_unique<platform::Profile>(platform::Profile::AtFile(dir.filePath("p.ini")));
    auto fake = std::make_unique<minitest::FakeComm>();
    comm = fake.get();
    ASSERT_TRUE(app.InitInstance(std::move(profile), false, std::move(fake)));
    frame = app.MainWindow();
    frame->resize(1200, 800);
    frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame));
    // The test sends the polls itself.
    frame->Timers.KillTimer(0);
    view = dynamic_cast<CountingMapView*>(frame->PageViewOf(0));
    ASSERT_NE(view, nullptr);
    view->GridWnd->installEventFilter(&counter);
    QApplication::processEvents();
  }
  void TearDown() override { SetPageFactory(nullptr); }

  // One poll answered by a live frame: engine speed in word 1, throttle in
  // hundredths in word 3. What the frame asked of the view, then what the
  // view painted once the window had its turn.
  struct Outcome {
    int repaints, paints;
  };
  Outcome Live(int rpm, int tpsHundredths) {
    const int repaints = view->repaints, paints = counter.paints;
    frame->OnTimer(0);
    comm->Deliver(minitest::LiveFrameBytes({{1, rpm}, {3, tpsHundredths}}));
    const int asked = view->repaints - repaints;
    QApplication::processEvents();
    return {asked, counter.paints - paints};
  }

  // The same frame again until the trail behind the marker has settled:
  // each of these frames repaints the page at most once.
  void Settle(int rpm, int tps) {
    for (int i = 0; i < 100; ++i) {
      const Outcome o = Live(rpm, tps);
      ASSERT_LE(o.repaints, 1);
      ASSERT_LE(o.paints, 1);
      if (o.repaints == 0) return;
    }
    FAIL() << "the trail never settles";
  }

  QTemporaryDir dir;
  CMainApp app;
  CMainFrame* frame = nullptr;
  minitest::FakeComm* comm = nullptr;
  CountingMapView* view = nullptr;
  PaintCounter counter;
};

TEST_F(LiveRepaint, EachLiveFrameThatChangesThePageRepaintsItOnceAndOneThatChangesNothingRepaintsNothing) {
  // The first frame connects and puts the live cell on the map; the trail
  // behind the marker then steps with each paint until it settles.
  Live(2500, 2000);
  Settle(2500, 2000);
  struct Case {
    const char* what;
    int rpm, tps;
  } cases[] = {
      {"a higher engine speed", 6000, 2000},
      {"a wider throttle", 6000, 7000},
      {"back to the first cell", 2500, 2000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Outcome moved = Live(c.rpm, c.tps);
    ASSERT_TRUE(frame->LiveValid);
    EXPECT_EQ(moved.repaints, 1);
    EXPECT_EQ(moved.paints, 1);
    Settle(c.rpm, c.tps);
    // The live cell stays where it is and the trail has settled: nothing
    // changed, nothing is repainted.
    const Outcome still = Live(c.rpm, c.tps);
    EXPECT_EQ(still.repaints, 0);
    EXPECT_EQ(still.paints, 0);
  }
}

}  // namespace
}  // namespace mini
