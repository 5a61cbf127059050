// "Graph 3D View" (Ctrl+D) opened from the assembled program's main window
// as a tuner opens it, and closed again, also by quitting with it open.
// Under a platform that composes OpenGL windows (xvfb-run with
// QT_QPA_PLATFORM=xcb) the view is shown and renders.
#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include "StartedProgram.h"
#include "TestSupport.h"
#include "common/view3d/SurfaceView.h"
#include "mini/live/Cpg3DView.h"
#include "mini/live/Cpg3DWnd.h"
#include "mini/res/Resources.h"

namespace mini {
namespace {

class Graph3DView : public StartedProgram {
 protected:
  // Ctrl+D typed into the focused widget of the active main window.
  Cpg3DWnd* PressCtrlD() {
    frame->activateWindow();
    if (!QTest::qWaitForWindowActive(frame)) return nullptr;
    QWidget* focused = QApplication::focusWidget();
    QTest::keyClick(focused ? focused : frame, Qt::Key_D, Qt::ControlModifier);
    return qobject_cast<Cpg3DWnd*>(frame->Page3DWnd.data());
  }
  // Every surface view of the main window, wherever it sits.
  QList<common::view3d::SurfaceView*> Views() const { return frame->findChildren<common::view3d::SurfaceView*>(); }
  testsupport::BoxRecorder boxes;
};

TEST_F(Graph3DView, CtrlDOpensTheViewInsideItsOwnPopupAndClosingItLeavesNoViewBehind) {
  ASSERT_TRUE(ShowMainWindow());
  frame->IgnitionTpsMapA.Cells[0][0] = 2500;
  Cpg3DWnd* wnd = PressCtrlD();
  ASSERT_NE(wnd, nullptr);
  Cpg3DView* view = wnd->View();
  ASSERT_NE(view, nullptr);
  // The pop-up is a window of its own owned by the main window; the view
  // lives inside the pop-up, never on the main window itself.
  EXPECT_TRUE(wnd->isWindow());
  EXPECT_EQ(wnd->parentWidget(), frame);
  EXPECT_EQ(view->parentWidget(), wnd);
  EXPECT_EQ(view->window(), wnd);
  ASSERT_EQ(Views().size(), 1);
  EXPECT_EQ(Views()[0], view);
  EXPECT_EQ(view->geometry(), wnd->rect());
  EXPECT_EQ(frame->Page3DSurface, &view->Surface);
  EXPECT_FLOAT_EQ(view->Surface.Heights[0][0], 25);

  if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
    // A real window: the view is shown and draws without an OpenGL error.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(wnd));
    EXPECT_TRUE(view->isVisible());
    QTest::qWait(200);
    EXPECT_EQ(view->LastGlError, 0);
  }

  QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(wnd, &wheel);
  EXPECT_FLOAT_EQ(view->Turn.ScaleX, 0.8f * 1.05f);

  EXPECT_EQ(PressCtrlD(), wnd);  // brought back, no second one
  EXPECT_EQ(Views().size(), 1);

  QPointer<Cpg3DView> gone = view;
  wnd->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(gone.isNull());
  EXPECT_TRUE(Views().isEmpty());
  EXPECT_FALSE(frame->Page3DWndOpen);
  EXPECT_EQ(frame->Page3DSurface, nullptr);
  frame->UpdateCommandUi();
  EXPECT_FALSE(frame->Action(minires::ID_GRAPH_3D_VIEW)->isChecked());
  frame->IgnitionTpsMapA.Cells[0][0] = 1000;
  frame->UpdateLiveViews();  // no window: nothing to write into
  EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(Graph3DView, QuittingWithTheViewOpenTakesItAlongWithTheMainWindow) {
  ASSERT_TRUE(ShowMainWindow());
  Cpg3DWnd* wnd = PressCtrlD();
  ASSERT_NE(wnd, nullptr);
  QPointer<Cpg3DWnd> window = wnd;
  QPointer<Cpg3DView> view = wnd->View();
  if (QGuiApplication::platformName() != QLatin1String("offscreen")) ASSERT_TRUE(QTest::qWaitForWindowExposed(wnd));
  app.ExitInstance();
  frame = nullptr;
  EXPECT_TRUE(window.isNull());
  EXPECT_TRUE(view.isNull());
}

}  // namespace
}  // namespace mini
