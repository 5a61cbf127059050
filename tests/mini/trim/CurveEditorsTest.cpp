// The injection-timing and pulse-width curve editors: pixels and points on
// a 900 x 500 client, the drag rules, the labels and the live cross-hair.
#include <gtest/gtest.h>

#include <QTest>
#include <utility>
#include <vector>

#include "TestSupport.h"
#include "mini/core/FrameModel.h"
#include "mini/core/WindowCommands.h"
#include "mini/trim/CurveEditors.h"

namespace mini {
namespace {

// left 40, top 20, right 860, bottom 475: 820 x 455 pixels of plot.
const common::curves::PlotArea kPlot = common::curves::PlotArea::OfClient(900, 500);

// Gives each test a frame whose injection curve has 16 points evenly spread from 600 to 16000 rpm,
// all at 100 degrees. The step is 15400 / 15, about 1026.67 rpm, so point 5 lies at about 5733.33.
class CurveEditorsTest : public ::testing::Test {
 protected:
  CurveEditorsTest() {
    frame.DefaultAll();
    for (int i = 0; i < 16; ++i) frame.InjDegCurve[i] = {600 + i * 15400.0 / 15, 100};
  }
  FrameModel frame;
};

TEST_F(CurveEditorsTest, DraggingKeepsTheEndsPinnedAndInnerPointsBetweenTheirNeighbours) {
  struct Case {
    const char* what;
    int index, x, y;
    double rpm, degree;
  };
  // The rpm under x = 460: 420 pixels right of the plot's left edge, so 420 / 820 * 15400 + 600,
  // about 8487.80. It lies between points 6 (6760) and 8 (8813.33), so point 7 may go there
  // freely.
  const double inner = (420 * 15400) / 820.0f + 600;
  // A drag is held to the plot first and to the neighbours next. For point 5, x = 45 means about
  // 694 rpm, below point 4, so it stops at point 4's 4706.67. Point 14 dragged past the right edge
  // reaches 16000, the same speed as point 15: neighbours may meet but not cross.
  const Case cases[] = {
      {"point 0 changes only its degree", 0, 300, 20, 600, 330},
      {"point 15 stays at 16000 rpm", 15, 100, 600, 16000, 0},
      {"above the plot gives 330 (shown 380)", 7, 460, -80, inner, 330},
      {"below the axis gives 0 (shown 50)", 7, 460, 900, inner, 0},
      {"past the previous point stops on it", 5, 45, 475, 600 + 4 * 15400.0 / 15, 0},
      {"past the next point stops on it", 5, 850, 475, 600 + 6 * 15400.0 / 15, 0},
      {"point 14 is an inner point", 14, 870, 475, 16000, 0},
      {"point 1 is an inner point", 1, 0, 475, 600, 0},
  };
  for (const Case& c : cases) {
    CurvePoint curve[16];
    // Each case drags a fresh copy, so the neighbours are at their starting places whatever the
    // case before did.
    std::copy(std::begin(frame.InjDegCurve), std::end(frame.InjDegCurve), curve);
    DragCurvePoint(curve, c.index, kInjDegScale, kPlot, c.x, c.y);
    EXPECT_NEAR(curve[c.index].rpm, c.rpm, 1e-2) << c.what;
    EXPECT_NEAR(curve[c.index].value, c.degree, 1e-2) << c.what;
  }
}

TEST_F(CurveEditorsTest, APlotWithNoRoomOrAnIndexOutsideTheCurveChangesNothing) {
  CurvePoint curve[16];
  std::copy(std::begin(frame.InjDegCurve), std::end(frame.InjDegCurve), curve);
  // With the margins of kPlot, an 80 x 45 client leaves left and right both at 40 and top and
  // bottom both at 20. Such a plot has no width or height to scale by, so the drag must change
  // nothing.
  DragCurvePoint(curve, 4, kInjDegScale, common::curves::PlotArea::OfClient(80, 45), 10, 10);
  DragCurvePoint(curve, 16, kInjDegScale, kPlot, 10, 10);
  DragCurvePoint(curve, -1, kInjDegScale, kPlot, 10, 10);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(curve[i], frame.InjDegCurve[i]) << i;
}

// The 50 belongs to the label and not to the stored value: the top of the plot is 330 and is shown
// as 380.00, the bottom is 0 and is shown as 50.00.
TEST_F(CurveEditorsTest, TheDragLabelShowsTheDegreeWithFiftyAddedAndThePulseWidthAsItIs) {
  EXPECT_EQ(common::curves::DragLabel(kInjDegScale, kPlot, {860, 20}), "380.00, 16000");
  EXPECT_EQ(common::curves::DragLabel(kInjDegScale, kPlot, {40, 475}), "50.00, 600");
  EXPECT_EQ(common::curves::DragLabel(kIgnPwScale, kPlot, {860, 20}), "15.00, 16000");
}

TEST_F(CurveEditorsTest, TheViewDragsTheFramesCurveAndRepaintsOnEveryMove) {
  CpgINJdegWnd wnd(frame, nullptr);
  wnd.CreateFrame();
  wnd.resize(900, 500);
  wnd.show();
  CurveEditorView* view = wnd.View();
  // The layout must be current before PointPixel and Plot are asked, as the press has to land on
  // point 3 for the drag to start.
  view->Layout();
  const common::curves::PixelPoint p3 = view->PointPixel(3);
  QTest::mousePress(view, Qt::LeftButton, {}, QPoint(p3.x, p3.y));
  EXPECT_TRUE(view->Dragging);
  EXPECT_EQ(view->DragIndex, 3);
  // Built by hand so that the left button counts as held during the move. The x stays the same and
  // y goes to the top edge, so the degree must become 330.
  QMouseEvent move(QEvent::MouseMove, QPointF(p3.x, view->Plot().top), QPointF(), Qt::NoButton,
                   Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(view, &move);
  QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(p3.x, view->Plot().top));
  EXPECT_FALSE(view->Dragging);
  // Read from the frame and not from the view: the drag changes the frame's own curve, with no
  // separate step to store it.
  EXPECT_DOUBLE_EQ(frame.InjDegCurve[3].value, 330);
  EXPECT_EQ(wnd.windowTitle(), "EFI-Torquill v8.0 - Injection degree adjust...");
}

TEST_F(CurveEditorsTest, TheLiveSpeedIsKeptOnTheRpmScale) {
  CpgIGNpwWnd wnd(frame, nullptr);
  wnd.CreateFrame();
  CurveEditorView* view = wnd.View();
  // Before any live speed is given, the cross-hair rests at the low end of the scale.
  EXPECT_FLOAT_EQ(view->LiveRpm, 600.0f);
  const std::pair<float, float> cases[] = {{200, 600}, {17000, 16000}, {5200, 5200}};
  for (const auto& [given, kept] : cases) {
    view->SetLiveRpm(given);
    EXPECT_FLOAT_EQ(view->LiveRpm, kept) << given;
  }
  EXPECT_EQ(wnd.windowTitle(), "EFI-Torquill v8.0 - Ignition pulse width adjust view...");
}

// Enter and R pressed in an editor run the main window's "Send data..."
// (32779) and "Read data..." (32780), which move the editor's page while
// it is the active window; with Shift, Ctrl, Alt or Meta held they run
// nothing.
TEST_F(CurveEditorsTest, EnterAndRInAnEditorRunTheMainWindowsSendAndReadData) {
  // Stands in for the main window and notes the command numbers in the order they come. The other
  // overrides do nothing or return empty results.
  struct Commands : WindowCommands {
    void OnCommand(int commandId) override { run.push_back(commandId); }
    void RepaintLiveView() override {}
    int RunFlashDatalogErase(const common::datalog::MemorySettings&, QWidget*) override { return 0; }
    common::datalog::MemoryRead RunFlashDatalogRead(QWidget*) override { return {}; }
    std::vector<int> run;
  } window;
  frame.Window = &window;
  CpgIGNpwWnd wnd(frame, nullptr);
  wnd.CreateFrame();
  // The keypad's Enter arrives with KeypadModifier set, which must not count as a held key. The
  // first three entries run a command; the last four each hold one of Shift, Ctrl, Alt and Meta.
  const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {
      {Qt::Key_Return, Qt::NoModifier}, {Qt::Key_Enter, Qt::KeypadModifier}, {Qt::Key_R, Qt::NoModifier},
      {Qt::Key_R, Qt::ShiftModifier},   {Qt::Key_Return, Qt::ControlModifier}, {Qt::Key_R, Qt::AltModifier},
      {Qt::Key_Enter, Qt::MetaModifier}};
  for (const auto& [key, modifiers] : keys) QTest::keyClick(wnd.View(), key, modifiers);
  // Comparing the whole list checks the order too, and that the four keys with a modifier added
  // nothing.
  EXPECT_EQ(window.run, (std::vector<int>{32779, 32779, 32780}));
}

}  // namespace
}  // namespace mini
