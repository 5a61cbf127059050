// The pop-up windows of the main window's trim commands, driven offscreen
// through the mouse and the keyboard: the curve editors, the oxygen-sensor
// page and the manual trim monitor.
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

#include "TestSupport.h"
#include "platform/widgets/Dialogs.h"
#include "v9/app/CMainFrame.h"
#include "v9/app/CUsbSpDlg.h"
#include "v9/app/StartedProgram.h"
#include "v9/res/Resources.h"
#include "v9/trim/CMsOxygenInDlg.h"
#include "v9/trim/CMsOxygenInView.h"
#include "v9/trim/CUsManualView.h"
#include "v9/trim/CurveEditorWnd.h"
#include "v9/trim/TrimWindows.h"

namespace v9 {
namespace {

// The main window with the trim windows' commands attached.
class TrimWindowsGui : public ProgramUnderTest {
 protected:
  void SetUp() override {
    // A fatal failure inside a helper only leaves that helper, so the macro is needed to stop
    // SetUp here before a main window that did not start is shown.
    ASSERT_NO_FATAL_FAILURE(StartMainWindow(nullptr, &AttachTrimWindows));
    ASSERT_TRUE(ShowMainWindow());
  }
  void TearDown() override {
    // The handler captures this fixture and can hold references to locals of the test body, so it
    // is removed before the base class takes the program down.
    platform::SetModalHandlerForTest(nullptr);
    ProgramUnderTest::TearDown();
  }

  // Transfers are answered at once with Cancel; their page ids are kept.
  void RecordTransfers(std::function<int(QDialog&)> other = {}) {
    // The handler's result stands for the answer of the dialog. A transfer is noted and rejected
    // before the other handler is asked, so a test only has to deal with its own dialogs; without
    // another handler every dialog is rejected.
    platform::SetModalHandlerForTest([this, other](QDialog& dlg) {
      if (auto* t = dynamic_cast<CUsbSpDlg*>(&dlg)) {
        pages.push_back(t->PageId);
        return static_cast<int>(QDialog::Rejected);
      }
      return other ? other(dlg) : static_cast<int>(QDialog::Rejected);
    });
  }

  // Positions are in the view's own pixels and may lie outside it, which the tests use to pull a
  // point past the limits of the plot.
  static void Drag(QWidget* view, QPoint from, QPoint to) {
    QTest::mousePress(view, Qt::LeftButton, {}, from);
    QTest::mouseMove(view, to);
    QTest::mouseRelease(view, Qt::LeftButton, {}, to);
  }

  // Makes the window the application's active window.
  static bool Activate(QWidget* window) {
    // Activation arrives from the window system with a delay. The wait gives it time, and the last
    // comparison makes sure that no other window took the focus in the meantime.
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window)) return false;
    QCoreApplication::processEvents();
    return QApplication::activeWindow() == window;
  }

  // Processing ordinary events can leave a deletion queued by deleteLater waiting, so these events
  // are sent explicitly. After that the tests can check that the main window has let go of the
  // closed window.
  static void DeleteClosed() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

  std::vector<int> pages;
};

TEST_F(TrimWindowsGui, PulseWidthAdjustOpensOneEditorThatDragsTheCurve) {
  frame->Action(v9res::ID_PULSE_WIDTH_ADJUST)->trigger();
  auto* wnd = dynamic_cast<CMsIgnPwWnd*>(frame->IgnPwWnd);
  ASSERT_NE(wnd, nullptr);
  EXPECT_TRUE(frame->IgnPwWndOpen);
  EXPECT_TRUE(frame->Action(v9res::ID_PULSE_WIDTH_ADJUST)->isChecked());
  EXPECT_EQ(wnd->size(), QSize(900, 500));
  EXPECT_EQ(wnd->windowTitle(), "EFI-Torquill v9 - Ignition pulse width adjust view...");

  // A second trigger on a minimized editor has to bring the same window back, so the pointer is
  // compared as well as the state.
  wnd->showMinimized();
  frame->Action(v9res::ID_PULSE_WIDTH_ADJUST)->trigger();
  EXPECT_EQ(frame->IgnPwWnd, wnd);
  EXPECT_FALSE(wnd->isMinimized());

  CMsIgnPwView* view = wnd->EditorView();
  // Grabbing paints the view offscreen, so that the layout is up to date before a point of the
  // curve is turned into pixels.
  view->grab();
  const PixelPoint p5 = view->PointPixel(5);
  // The mouse ends 40 pixels above the view, and the value has to stop at the upper limit of 15.
  Drag(view, QPoint(p5.x, p5.y), QPoint(p5.x, -40));
  EXPECT_DOUBLE_EQ(frame->IgnPwCurve[5].y, 15.0);
  EXPECT_FALSE(view->Dragging);

  view->grab();
  const PixelPoint p0 = view->PointPixel(0);
  // The mouse goes 200 pixels to the right and 100 below the plot, yet the first point must read x
  // 600 and y 0: neither the sideways pull nor the overshoot may show in the curve.
  Drag(view, QPoint(p0.x, p0.y), QPoint(p0.x + 200, view->Plot().bottom + 100));
  EXPECT_DOUBLE_EQ(frame->IgnPwCurve[0].x, 600.0);
  EXPECT_DOUBLE_EQ(frame->IgnPwCurve[0].y, 0.0);

  wnd->close();
  DeleteClosed();
  EXPECT_FALSE(frame->IgnPwWndOpen);
  EXPECT_EQ(frame->IgnPwWnd, nullptr);
  EXPECT_FALSE(frame->Action(v9res::ID_PULSE_WIDTH_ADJUST)->isChecked());
}

TEST_F(TrimWindowsGui, SpeedCorrectionEditorDragsItsCurveToTheTop) {
  frame->Action(v9res::ID_SPEED_CORRECTION_ADJUST)->trigger();
  auto* wnd = dynamic_cast<CMsSpeedCrrWnd*>(frame->SpeedCorrWnd);
  ASSERT_NE(wnd, nullptr);
  EXPECT_EQ(wnd->windowTitle(), "Speed Correction Adjust View...");
  CMsSpeedCrrView* view = wnd->EditorView();
  view->grab();
  const PixelPoint p3 = view->PointPixel(3);
  Drag(view, QPoint(p3.x, p3.y), QPoint(p3.x, view->Plot().top));
  EXPECT_DOUBLE_EQ(frame->SpeedCorrCurve[3].y, 200.0);
  const PixelPoint p15 = view->PointPixel(15);
  view->grab();
  // The last point is pulled far to the left as well as down. Its x must still read 200, while y
  // follows the mouse to 0 at the bottom of the plot.
  Drag(view, QPoint(p15.x, p15.y), QPoint(100, view->Plot().bottom));
  EXPECT_DOUBLE_EQ(frame->SpeedCorrCurve[15].x, 200.0);
  EXPECT_DOUBLE_EQ(frame->SpeedCorrCurve[15].y, 0.0);
  wnd->close();
  DeleteClosed();
  EXPECT_FALSE(frame->SpeedCorrWndOpen);
  EXPECT_FALSE(frame->Action(v9res::ID_SPEED_CORRECTION_ADJUST)->isChecked());
}

TEST_F(TrimWindowsGui, EnterAndRInTheActiveEditorMoveItsPage) {
  RecordTransfers();
  frame->Action(v9res::ID_PULSE_WIDTH_ADJUST)->trigger();
  QWidget* wnd = frame->IgnPwWnd;
  // The keys are meant for the active editor, so the test stops here if the window could not be
  // activated. Otherwise an empty page list would say nothing about the key handling.
  ASSERT_TRUE(Activate(wnd));
  QTest::keyClick(static_cast<CMsIgnPwWnd*>(wnd)->EditorView(), Qt::Key_Return);
  QTest::keyClick(static_cast<CMsIgnPwWnd*>(wnd)->EditorView(), Qt::Key_R);

  frame->Action(v9res::ID_SPEED_CORRECTION_ADJUST)->trigger();
  QWidget* speed = frame->SpeedCorrWnd;
  ASSERT_TRUE(Activate(speed));
  QTest::keyClick(static_cast<CMsSpeedCrrWnd*>(speed)->EditorView(), Qt::Key_Return);
  // Return and R in the pulse width editor each move page 9, and Return in the speed editor moves
  // page 17. The order shows that each key reached the editor it was sent to.
  EXPECT_EQ(pages, (std::vector<int>{9, 9, 17}));
}

TEST_F(TrimWindowsGui, TheLiveFrameRepaintsTheEditorWithTheLiveRpm) {
  frame->Action(v9res::ID_PULSE_WIDTH_ADJUST)->trigger();
  auto* wnd = static_cast<CMsIgnPwWnd*>(frame->IgnPwWnd);
  frame->LiveRpm = 5200;
  // Called directly in place of an arriving live frame, so the test needs no connection and no
  // timer.
  frame->TrackLiveViews(frame->CurrentTab());
  EXPECT_FLOAT_EQ(wnd->EditorView()->LiveRpmMarker, 5200.0f);
}

TEST_F(TrimWindowsGui, TheOxygenPageEditsInterpolatesAndMovesPage11) {
  // The checks inside the handler count only if the handler meets the oxygen page. This flag makes
  // the test fail when the page never opens.
  bool ran = false;
  RecordTransfers([&](QDialog& dlg) {
    auto* oxygen = dynamic_cast<CMsOxygenInDlg*>(&dlg);
    if (!oxygen) return static_cast<int>(QDialog::Rejected);
    ran = true;
    // The handler runs in place of the dialog's own modal loop, so the page has to be shown by
    // hand before the mouse and keyboard can work on it.
    oxygen->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(oxygen));
    EXPECT_TRUE(frame->OxygenDlgOpen);
    EXPECT_EQ(frame->OxygenView, oxygen->View);
    EXPECT_EQ(oxygen->windowTitle(), "Oxygen sensor internal characteristics setup.");
    QWidget* grid = oxygen->View->Grid;
    // Cell (row, column) of the grid: 40 x 18 pixels from (10, 10).
    auto cell = [](int row, int column) { return QPoint(10 + column * 40 + 20, 10 + row * 18 + 9); };
    // Cell (2, 3) is clicked at its middle, pixel (150, 55): 10 + 3 * 40 + 20 across and 10 + 2 *
    // 18 + 9 down.
    QTest::mouseClick(grid, Qt::LeftButton, {}, cell(2, 3));
    QTest::keyClicks(grid, "14");
    QTest::mouseClick(grid, Qt::LeftButton, {}, cell(2, 10));
    QTest::keyClicks(grid, "15.4");
    // Moves away from cell (2, 10) before the table is read, just as the click on that cell moved
    // away from (2, 3). The typed 14 and 15.4 are then expected in hundredths, one row and one
    // column lower in index.
    QTest::mouseClick(grid, Qt::LeftButton, {}, cell(1, 1));
    EXPECT_EQ(frame->OxygenSensorTable.Cells[1][2], 1400);
    EXPECT_EQ(frame->OxygenSensorTable.Cells[1][9], 1540);

    Drag(grid, cell(2, 3), cell(2, 10));
    oxygen->MenuAction(v9res::ID_INTERPOLATE)->trigger();
    // From 1400 in column 3 to 1540 in column 10 there are seven steps of 20, so columns 4 to 9
    // get 1420 to 1520.
    const int want[] = {1420, 1440, 1460, 1480, 1500, 1520};
    for (int c = 4; c <= 9; ++c) EXPECT_EQ(frame->OxygenSensorTable.Cells[1][c - 1], want[c - 4]) << c;

    // Sending and reading each open a transfer dialog while this handler is still running. It is
    // entered again for them, notes page 11 twice and cancels both.
    oxygen->MenuAction(v9res::ID_OXYGEN_SEND)->trigger();
    oxygen->MenuAction(v9res::ID_OXYGEN_READ)->trigger();
    return static_cast<int>(QDialog::Accepted);
  });
  frame->Action(v9res::ID_OXYGEN_CHARACTERISTICS)->trigger();
  EXPECT_TRUE(ran);
  EXPECT_EQ(pages, (std::vector<int>{11, 11}));
  EXPECT_FALSE(frame->OxygenDlgOpen);
  EXPECT_EQ(frame->OxygenView, nullptr);
  EXPECT_FALSE(frame->Action(v9res::ID_OXYGEN_CHARACTERISTICS)->isChecked());
}

TEST_F(TrimWindowsGui, TheManualMonitorDrawsTheTrimPointsOnItsChart) {
  // The first index tells the two curves apart: 0 is drawn as the ignition points and 1 as the
  // injection points. Both are set before the window opens.
  frame->ManualTrimPoints[0][2] = {5500, 3};
  frame->ManualTrimPoints[1][3] = {9000, -20};
  frame->Action(v9res::ID_MANUAL_SETUP)->trigger();
  EXPECT_TRUE(frame->ManualWndOpen);
  auto* wnd = frame->findChild<CUsManualWnd*>();
  ASSERT_NE(wnd, nullptr);
  // The client of the fixed 720 x 500 window: 3 pixels of frame a side, a
  // 26 pixel title bar.
  EXPECT_EQ(wnd->size(), QSize(714, 471));
  // Equal minimum and maximum sizes keep the user from resizing the window, so the layout computed
  // below for 714 x 471 stays the right one.
  EXPECT_EQ(wnd->minimumSize(), wnd->maximumSize());
  EXPECT_EQ(wnd->windowTitle(), "Manual mornitor page view...");
  CUsManualView* view = wnd->MonitorView();
  EXPECT_EQ(view->Ready, 1);
  frame->LiveValid = true;
  frame->LiveRpm = 20000;
  // The pixel positions are compared after this paint. The live rpm of 20000 lies far above both
  // trim points, and these must still be drawn in their own places.
  view->grab();
  const Edges chart = LayOutManualMonitor(714, 471).chart;
  EXPECT_EQ(view->IgnitionPoints[2], ManualChartPoint(5500, 3, chart));
  EXPECT_EQ(view->InjectionPoints[3], ManualChartPoint(9000, -20, chart));
  wnd->close();
  DeleteClosed();
  EXPECT_FALSE(frame->ManualWndOpen);
}

}  // namespace
}  // namespace v9
