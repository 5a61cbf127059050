// The live monitor: its layout, what it reads from the frame, its paint
// with live values, the set markers and the AFR-source menu.
#include <QAction>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

#include "SamePicture.h"
#include "StripRepaintCheck.h"
#include "TestSupport.h"
#include "v9/core/FrameModel.h"
#include "v9/live/CMornitorView.h"
#include "v9/live/MonitorLayout.h"
#include "v9/res/Resources.h"

namespace v9 {
namespace {

// The 200-pixel height gives the dials their diameter and the meters a width of 70. Bars stand 2
// pixels apart within a group, and the dividers at 408, 847 and 998 part the dials, six bars, two
// bars and the last one. The pixel tests below take their x positions from these spans.
TEST(MonitorLayout, A1200By200AreaLaysTheInstrumentsOutLeftToRight) {
  const MonitorLayout m = ComputeMonitorLayout(1200, 200);
  EXPECT_EQ(m.D, 200);
  EXPECT_EQ(m.W, 70);
  EXPECT_EQ(m.rpm, (MonitorSpan{0, 200}));
  EXPECT_EQ(m.afr, (MonitorSpan{204, 404}));
  const MonitorSpan bars[kBarCount] = {{413, 483}, {485, 555}, {557, 627}, {629, 699}, {701, 771},
                                       {773, 843}, {852, 922}, {924, 994}, {1003, 1073}};
  for (int i = 0; i < kBarCount; ++i) EXPECT_EQ(m.bars[i], bars[i]) << i;
  EXPECT_EQ(m.dividers[0], 408);
  EXPECT_EQ(m.dividers[1], 847);
  EXPECT_EQ(m.dividers[2], 998);
  EXPECT_EQ(m.panel, (MonitorSpan{1076, 1146}));
  EXPECT_EQ(m.monitorWidth, 1150);
}

// Ten meter widths are the nine bars and the status panel; the fifty pixels are the gaps together.
// For height 200 this is 400 + 50 + 700 = 1150. When the area is higher than wide, the width
// limits the dials instead.
TEST(MonitorLayout, TheNeededWidthIsTwoDialsFiftyPixelsAndTenMeterWidths) {
  for (int h : {100, 150, 213, 283, 400}) {
    const MonitorLayout m = ComputeMonitorLayout(5000, h);
    EXPECT_EQ(m.monitorWidth, 2 * h + 50 + 10 * m.W) << h;
  }
  EXPECT_EQ(ComputeMonitorLayout(150, 600).D, 150);  // higher than wide
}

// Counts the calls that bring up the current page, so a test can tell a set selection from a mere
// repaint.
struct LiveFrame : FrameModel {
  int shown = 0;
  void ShowCurrentPage() override { ++shown; }
};

// Several values are chosen for easy pixel checks: 7500 is half of the engine-speed scale and 9 is
// half of the battery bar.
void FillLive(FrameModel& f) {
  f.LiveRpm = 7500;
  f.LiveAfr = 14.7f;
  f.LiveSpeed = 100;
  f.LiveTps = 45;
  f.LiveMap = 60;
  f.LiveEct = 70;
  f.LiveIat = 30;
  f.LiveBattery = 9;
  f.LiveIgnition = 30;
  f.LiveInjection = 12.5f;
  f.LiveTableValue = 75;
}

TEST(MonitorReadings, BeforeTheFrameIsReadyOnlyTheTableMeterShowsItsValue) {
  LiveFrame f;
  FillLive(f);
  // Error bit and blink phase would together light the TPS alert, so its 0 below shows that alerts
  // too wait until the frame is ready.
  f.LiveErrorBits = 1;
  f.BlinkPhase = true;
  const MonitorReadings idle = ReadMonitor(f, false);
  EXPECT_EQ(idle.rpm, 0);
  EXPECT_EQ(idle.afr, 0);
  for (int bar = 0; bar < kTableBar; ++bar) EXPECT_EQ(idle.values[bar], 0) << bar;
  EXPECT_EQ(idle.values[kTableBar], 75);
  EXPECT_EQ(idle.alerts[kTpsBar], 0);

  const MonitorReadings live = ReadMonitor(f, true);
  EXPECT_EQ(live.rpm, 7500);
  EXPECT_FLOAT_EQ(live.afr, 14.7f);
  EXPECT_EQ(live.values[kSpeedBar], 100);
  EXPECT_EQ(live.values[kInjectionBar], 12.5);
}

// The bits arrive as a float and are cut to an integer, so 15.9 counts as 15. Bit value 1 blinks
// TPS, 2 MAP, and 4 and 8 together ECT and IAT. Only these four raise the panel's error: 128 alone
// gives flag 0 and code 0, while 129 gives flag 1 and keeps the whole code 129.
TEST(MonitorReadings, SensorErrorBitsBlinkTheirBarsAndFillTheStatusPanel) {
  struct {
    float bits;
    int tps, map, ect, iat;
    int errorFlag, errorCode;
  } cases[] = {{0, 0, 0, 0, 0, 0, 0},    {128, 0, 0, 0, 0, 0, 0},  {129, 1, 0, 0, 0, 1, 129},
               {2, 0, 1, 0, 0, 1, 2},    {12, 0, 0, 1, 1, 1, 12},  {15.9f, 1, 1, 1, 1, 1, 15}};
  for (const auto& c : cases) {
    LiveFrame f;
    f.LiveErrorBits = c.bits;
    f.BlinkPhase = true;
    const MonitorReadings r = ReadMonitor(f, true);
    EXPECT_EQ(r.alerts[kTpsBar], c.tps) << c.bits;
    EXPECT_EQ(r.alerts[kMapBar], c.map) << c.bits;
    EXPECT_EQ(r.alerts[kEctBar], c.ect) << c.bits;
    EXPECT_EQ(r.alerts[kIatBar], c.iat) << c.bits;
    EXPECT_EQ(r.alerts[kSpeedBar] + r.alerts[kBatteryBar], 0);
    f.BlinkPhase = false;
    EXPECT_EQ(ReadMonitor(f, true).alerts[kTpsBar], 0);
    CInfoMapWnd panel;
    // The panel is fed with the blink phase off and still shows the error; blinking concerns the
    // bars only.
    FeedStatusPanel(panel, f, true);
    EXPECT_EQ(panel.ErrorFlag, c.errorFlag) << c.bits;
    EXPECT_EQ(panel.ErrorCode, c.errorCode) << c.bits;
  }
}

TEST(MonitorReadings, ThePanelFollowsTheSetsOnlyOnceReady) {
  LiveFrame f;
  f.MapSet = 0;
  f.LiveStatusCode = 1.7f;
  f.LiveErrorBits = 3;
  CInfoMapWnd panel;
  // Set by hand so that the first feed has an old error to clear. A feed before the frame is ready
  // clears error and status but leaves the selected set alone.
  panel.ErrorFlag = 1;
  FeedStatusPanel(panel, f, false);
  EXPECT_EQ(panel.ErrorFlag, 0);
  EXPECT_EQ(panel.SelectedSet, 1);  // kept
  EXPECT_EQ(panel.StatusCode, 0);
  FeedStatusPanel(panel, f, true);
  EXPECT_EQ(panel.SelectedSet, 0);
  EXPECT_EQ(panel.StatusCode, 1);
  EXPECT_EQ(panel.ErrorFlag, 1);
}

class MonitorView : public ::testing::Test {
 protected:
  void SetUp() override {
    // The width is exactly what the layout needs at height 200, so the spans of the layout test
    // above hold for the pixels checked here.
    view.resize(1150, 200);
    view.Relayout = [this] { ++layouts; };
  }
  // Renders without showing a window. The dark gray fill makes a place the view leaves unpainted
  // stand out from the colours the tests expect.
  QImage Paint() {
    QImage image(view.size(), QImage::Format_RGB32);
    image.fill(Qt::darkGray);
    view.render(&image);
    return image;
  }
  // Members are built in the order declared, and the view is constructed with this frame, so the
  // frame has to come first.
  LiveFrame frame;
  CMornitorView view{frame};
  int layouts = 0;
};

TEST_F(MonitorView, PaintsTheLiveValuesOnceTheFrameIsReady) {
  FillLive(frame);
  frame.MapSet = 1;
  QImage idle = Paint();
  // x = 468 lies in the first bar's span, 413 to 483; the battery checks at 828 lie in the sixth,
  // 773 to 843.
  EXPECT_EQ(idle.pixelColor(468, 140), QColor(240, 240, 240));  // Speed bar empty
  EXPECT_NE(idle.pixelColor(64, 64), QColor(255, 0, 0));        // needle down

  view.LiveEnabled = true;
  QImage live = Paint();
  // Speed 100 of 199 fills the Speed column up to y = 76 in magenta.
  EXPECT_EQ(live.pixelColor(468, 120), QColor(255, 0, 255));
  EXPECT_EQ(live.pixelColor(468, 60), QColor(240, 240, 240));
  // Battery 9 of 18: half the column.
  EXPECT_EQ(live.pixelColor(828, 110), QColor(255, 0, 255));
  EXPECT_EQ(live.pixelColor(828, 70), QColor(240, 240, 240));
  // The rpm needle points up-left for 7500 of 15000 (225 degrees).
  EXPECT_EQ(live.pixelColor(64, 64), QColor(255, 0, 0));
  EXPECT_EQ(view.RpmDial.NeedleAngle, 225);
  // The dial runs over 270 degrees from 90, and 90 + 270 * (14.7 - 10) / 8 is 248.625.
  EXPECT_NEAR(view.AfrDial.NeedleAngle, 248.625, 1e-3);
  // Set B is framed; no error shows blue.
  EXPECT_EQ(live.pixelColor(1083, 64), QColor(255, 0, 0));
  EXPECT_EQ(live.pixelColor(1083, 3), QColor(192, 192, 192));
  EXPECT_EQ(live.pixelColor(1138, 192), QColor(0, 0, 255));
  // The dividers.
  EXPECT_EQ(live.pixelColor(408, 100), QColor(128, 0, 255));
  EXPECT_EQ(live.pixelColor(998, 100), QColor(128, 0, 255));
}

TEST_F(MonitorView, ASensorErrorBlinksTheTpsReadoutAndReddensTheStatusBox) {
  view.LiveEnabled = true;
  // 129 has the TPS bit set along with 128, which by itself would raise nothing.
  frame.LiveErrorBits = 129;
  frame.BlinkPhase = true;
  QImage on = Paint();
  // x = 551 is in the TPS bar, 485 to 555, and 623 in the MAP bar next to it.
  EXPECT_EQ(on.pixelColor(551, 152), QColor(255, 0, 0));
  EXPECT_EQ(on.pixelColor(1138, 192), QColor(255, 0, 0));
  frame.BlinkPhase = false;
  QImage off = Paint();
  EXPECT_EQ(off.pixelColor(551, 152), QColor(0, 0, 0));
  EXPECT_EQ(off.pixelColor(623, 152), QColor(0, 0, 0));  // MAP never blinks for bit 0
}

// Dial faces are kept as pictures and only needles, columns and readouts are drawn over them, so
// five paints with different values may render each face once. The last frame has 4000 rpm, which
// puts the needle at 90 + 72 = 162 degrees.
TEST_F(MonitorView, TheFacesAreDrawnOnceWhileTheValuesMove) {
  view.LiveEnabled = true;
  for (int i = 0; i < 5; ++i) {
    frame.LiveRpm = 1000.0f * i;
    frame.LiveSpeed = 20.0f * i;
    Paint();
  }
  EXPECT_EQ(view.RpmDial.Face.Renders, 1);
  EXPECT_EQ(view.AfrDial.Face.Renders, 1);
  EXPECT_EQ(view.Bars[kSpeedBar].Face[0].Renders, 1);
  EXPECT_EQ(view.StatusPanel.Face.Renders, 1);
  EXPECT_EQ(view.RpmDial.NeedleAngle, 90 + 270 * 4000.0f / 15000.0f);
}

TEST_F(MonitorView, ACachedPaintLooksLikeADirectOne) {
  FillLive(frame);
  view.LiveEnabled = true;
  const QImage cached = Paint();
  view.SetFaceCaching(false);
  const QImage direct = Paint();
  // Small differences at smoothed edges are allowed: a pixel counts only when its red, green and
  // blue differ by more than 12 in sum, and fewer than 1150 * 200 / 500 = 460 such pixels may
  // occur.
  int differing = 0;
  for (int y = 0; y < cached.height(); ++y)
    for (int x = 0; x < cached.width(); ++x) {
      const QColor a = cached.pixelColor(x, y), b = direct.pixelColor(x, y);
      if (std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
              std::abs(a.blue() - b.blue()) > 12)
        ++differing;
    }
  EXPECT_LT(differing, cached.width() * cached.height() / 500);
}

// A paint works out the needed width and calls Relayout only if it differs from PreferredWidth, so
// painting does not lead to endless layouts. The first paint goes from 1000 to 1150; at height 150
// the need falls to 300 + 50 + 530 = 880.
TEST_F(MonitorView, TheFormLaysOutAgainOnlyWhenTheNeededWidthChanges) {
  EXPECT_EQ(view.PreferredWidth, 1000);
  Paint();
  EXPECT_EQ(layouts, 1);
  EXPECT_EQ(view.PreferredWidth, 1150);
  Paint();
  EXPECT_EQ(layouts, 1);
  view.resize(1150, 150);
  Paint();
  EXPECT_EQ(layouts, 2);
  EXPECT_EQ(view.PreferredWidth, 2 * 150 + 50 + 10 * 53);
}

TEST_F(MonitorView, PressingAMarkerAndReleasingAnywhereSelectsItsSet) {
  view.show();
  // The marker centres are read after a paint, which places them for the current size.
  Paint();
  ASSERT_EQ(view.StatusPanel.MarkerCentre[1], QPoint(1110, 93));
  QTest::mousePress(&view, Qt::LeftButton, {}, QPoint(1110, 93));
  EXPECT_TRUE(view.DragActive);
  // The press only remembers the marker. The set changes on release, wherever the mouse is by
  // then, and that is when the page is shown.
  EXPECT_EQ(frame.shown, 0);
  QTest::mouseRelease(&view, Qt::LeftButton, {}, QPoint(20, 20));
  EXPECT_FALSE(view.DragActive);
  EXPECT_EQ(frame.MapSet, 1);
  EXPECT_EQ(frame.shown, 1);

  // A point 17 pixels left of and above the centre (1110, 32) is still inside the first marker's
  // square.
  QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(1110 - 17, 32 - 17));
  EXPECT_EQ(frame.MapSet, 0);
  EXPECT_EQ(frame.shown, 2);

  // Outside both squares: nothing but a repaint.
  QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(1110 + 18, 32));
  QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(500, 100));
  EXPECT_EQ(frame.MapSet, 0);
  EXPECT_EQ(frame.shown, 2);
}

// A square reaches from 18 pixels before its centre up to, but not including, 18 after it. The
// first covers y 12 to 47 and the second 32 to 67, so y = 40 lies in both and gives 1, y = 68 lies
// in neither, and x = 82 is just inside.
TEST_F(MonitorView, WhereTheMarkerSquaresOverlapTheSecondWins) {
  view.StatusPanel.MarkerCentre[0] = QPoint(100, 30);
  view.StatusPanel.MarkerCentre[1] = QPoint(100, 50);
  EXPECT_EQ(view.MarkerAt(QPoint(100, 20)), 0);
  EXPECT_EQ(view.MarkerAt(QPoint(100, 40)), 1);
  EXPECT_EQ(view.MarkerAt(QPoint(100, 68)), -1);
  EXPECT_EQ(view.MarkerAt(QPoint(82, 50)), 1);
}

TEST_F(MonitorView, TheContextMenuChoosesAndChecksTheAfrSource) {
  // The caller owns the menu, hence the unique_ptr.
  std::unique_ptr<QMenu> menu(view.CreateContextMenu());
  EXPECT_EQ(menu->title(), "View");
  const QList<QAction*> actions = menu->actions();
  ASSERT_EQ(actions.size(), 2);
  EXPECT_EQ(actions[0]->text(), "AFR Meter used internal sensor....");
  EXPECT_EQ(actions[0]->data().toInt(), v9res::ID_AFR_METER_INTERNAL);
  EXPECT_EQ(actions[1]->text(), "AFR Meter used wideband sensor...");
  EXPECT_EQ(actions[1]->data().toInt(), v9res::ID_AFR_METER_WIDEBAND);
  EXPECT_TRUE(actions[0]->isChecked());
  EXPECT_FALSE(actions[1]->isChecked());
  actions[1]->trigger();
  EXPECT_TRUE(frame.AfrMeterSource);

  // The check marks are set when a menu is created, so a new one is needed to see the changed
  // choice.
  std::unique_ptr<QMenu> again(view.CreateContextMenu());
  EXPECT_FALSE(again->actions()[0]->isChecked());
  EXPECT_TRUE(again->actions()[1]->isChecked());
  again->actions()[0]->trigger();
  EXPECT_FALSE(frame.AfrMeterSource);
}

TEST(MonitorLiveRepaint, ALiveFrameRepaintsOnlyTheInstrumentsItChangedWithTheSamePixels) {
  // Two monitors see the same frames; one repaints only what each frame
  // changed over its last picture, the other repaints everything.
  LiveFrame fa, fb;
  CMornitorView partial(fa), full(fb);
  for (CMornitorView* v : {&partial, &full}) {
    v->resize(1150, 200);
    v->LiveEnabled = true;
  }
  FillLive(fa);
  FillLive(fb);
  QImage kept(partial.size(), QImage::Format_RGB32), fresh(full.size(), QImage::Format_RGB32);
  // Both pictures start from a whole paint; a new QImage has undefined content, and the partial
  // repaints touch only parts of it.
  partial.render(&kept);
  full.render(&fresh);
  const MonitorLayout m = ComputeMonitorLayout(1150, 200);

  struct Step {
    const char* what;
    void (*change)(FrameModel&);
    int left, right;  // the span the repaint stays within; 0, 0: none
  } steps[] = {
      {"nothing", [](FrameModel&) {}, 0, 0},
      {"engine speed", [](FrameModel& f) { f.LiveRpm = 8200; }, m.rpm.left, m.rpm.right},
      {"throttle", [](FrameModel& f) { f.LiveTps = 46; }, m.bars[kTpsBar].left,
       m.bars[kTpsBar].right},
      {"error bit blinking", [](FrameModel& f) {
         f.LiveErrorBits = 1;
         f.BlinkPhase = true;
       }, m.bars[kTpsBar].left, m.panel.right},
      {"set B", [](FrameModel& f) { f.MapSet = 1; }, m.panel.left, m.panel.right},
      {"AFR and table value", [](FrameModel& f) {
         f.LiveAfr = 12.2f;
         f.LiveTableValue = -20;
       }, m.afr.left, m.bars[kTableBar].right},
      {"nothing again", [](FrameModel&) {}, 0, 0},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.change(fa);
    step.change(fb);
    // Asked after the frame has changed and before the next render, since the region is the
    // difference to the last picture.
    const QRegion changed = partial.ChangedRegion();
    if (step.right == 0) {
      EXPECT_TRUE(changed.isEmpty());
      continue;
    }
    ASSERT_FALSE(changed.isEmpty());
    // One pixel to the left of the span is tolerated.
    EXPECT_GE(changed.boundingRect().left(), step.left - 1);
    EXPECT_LE(changed.boundingRect().right(), step.right);
    // render() puts the top left of the region's bounds at the given offset, so passing that same
    // corner lands the changed parts at their own place in the kept picture.
    partial.render(&kept, changed.boundingRect().topLeft(), changed);
    full.render(&fresh);
    EXPECT_TRUE(testsupport::SamePicture(kept, fresh));
  }
}


TEST(MonitorLiveRepaint, ARideRepaintsTheMovingPartsOnlyAndTheScreenShowsWholePaints) {
  // A ride: every needle, column and readout moves on every frame, an
  // error comes and goes, the set changes once.
  LiveFrame frame;
  CMornitorView view(frame);
  view.resize(1150, 200);
  view.LiveEnabled = true;
  FillLive(frame);
  const double perFrame = testsupport::ExpectLiveFramesShowWholePaints(view, 60, [&](int n) {
    // x climbs from 0 to 1 over 30 frames and falls back to 0 at frame 30, which tests small steps
    // and one large jump.
    const float x = static_cast<float>(n % 30) / 29.0f;
    frame.LiveRpm = 1200 + 10800 * x;
    frame.LiveAfr = 13.0f + 3.0f * x;
    frame.LiveSpeed = 199 * x;
    frame.LiveTps = 100 * x;
    frame.LiveMap = 20 + 90 * x;
    frame.LiveEct = 60 + 40 * x;
    frame.LiveBattery = 12 + 2 * x;
    frame.LiveIgnition = 60 * x;
    frame.LiveInjection = 20 * x;
    frame.LiveTableValue = -140 + 290 * x;
    // Frames 20 to 29 carry the codes 129 to 131 in turn. The blink phase changes every five
    // frames and is on for 25 to 29, so the error is seen in both phases.
    frame.LiveErrorBits = n >= 20 && n < 30 ? 129.0f + static_cast<float>(n % 3) : 0.0f;
    frame.BlinkPhase = (n / 5) % 2;
    if (n == 40) frame.MapSet = 1 - frame.MapSet;
  });
  // Everything moves, yet a fifth of the strip's 230,000 pixels is painted
  // a frame: about each needle and column top, and each readout whose text
  // changed.
  EXPECT_LT(perFrame, 47000);
}

}  // namespace
}  // namespace v9
