// The 3D map view rendered through OpenGL, its window and the "3D Graph"
// command. The rendering cases need an OpenGL context and are skipped where
// the platform cannot give one.
#include <QAction>
#include <QMouseEvent>
#include <QPointer>
#include <QWheelEvent>
#include <QImage>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>

#include "TestSupport.h"
#include "v9/core/FrameModel.h"
#include "v9/live/CPage3DView.h"
#include "v9/live/CPage3DWnd.h"

namespace v9 {
namespace {

// Tries the steps that rendering needs and gives false at the first that fails, so a machine
// without OpenGL skips the cases instead of failing them. The context is released before returning
// because the surface, declared last, is destroyed before it.
bool GlContextAvailable() {
  QOpenGLContext context;
  if (!context.create()) return false;
  QOffscreenSurface surface;
  surface.setFormat(context.format());
  surface.create();
  if (!surface.isValid() || !context.makeCurrent(&surface)) return false;
  context.doneCurrent();
  return true;
}

// One cell, two columns by two rows, all four heights at `height` of the
// range -10 .. 10.
void FeedOneCell(SurfaceData& s, float height) {
  // Starts from an empty block so that nothing of the initial 15 by 11 surface stays behind the
  // four cells.
  s = SurfaceData{};
  // With the flag set, heights are placed between ZMin and ZMax: 0 lies in the middle, 10 at the
  // top and -10 at the bottom.
  s.UpdateFlag = 1;
  s.ColumnCount = 2;
  s.RowCount = s.RowCountCopy = 2;
  s.ColumnAxis[0] = 1000;
  s.ColumnAxis[1] = 2000;
  // Row values fall from first to last, which is why the row span below is first minus last, 100 -
  // 0.
  s.RowAxis[0] = 100;
  s.RowAxis[1] = 0;
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j) s.Height(i, j) = height;
  s.ZMin = -10;
  s.ZMax = 10;
  s.ZSpan = 20;
  s.ColumnSpan = 1000;
  s.RowSpan = 100;
}

// The tolerance is per channel and absorbs small rounding differences between renderers: for 127
// with the default of 3, values from 124 to 130 pass.
bool Near(QRgb pixel, int r, int g, int b, int tolerance = 3) {
  return std::abs(qRed(pixel) - r) <= tolerance && std::abs(qGreen(pixel) - g) <= tolerance &&
         std::abs(qBlue(pixel) - b) <= tolerance;
}

int CountNear(const QImage& image, int r, int g, int b) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += Near(image.pixel(x, y), r, g, b) ? 1 : 0;
  return n;
}

class Page3DViewGlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip raised in SetUp keeps the test body from running, so the cases need no check of their
    // own for a missing platform context.
    if (!GlContextAvailable())
      GTEST_SKIP() << "no OpenGL context on this platform (run under xvfb-run with Mesa)";
  }
  // Renders the view at 200 x 200 into an image.
  QImage Render(CPage3DView& view) {
    // A null image stays null through the conversion, so callers can still test for a view that
    // got no context. The fixed format makes the pixel comparisons independent of what the view
    // returns.
    return view.RenderToImage(200, 200).convertToFormat(QImage::Format_RGB32);
  }
  FrameModel frame;
  // Collects message boxes, so a case can assert that rendering raised none.
  testsupport::BoxRecorder boxes;
};

TEST_F(Page3DViewGlTest, AMiddleSurfaceIsLightGreenOnWhite) {
  CPage3DView view(frame);
  FeedOneCell(view.Surface, 0);
  const QImage image = Render(view);
  if (image.isNull()) GTEST_SKIP() << "the view got no OpenGL context";
  // The centre pixel falls on the surface, whose middle height has the ramp colour 127, 255, 127.
  // The pixel near the corner lies outside it and shows the background.
  EXPECT_TRUE(Near(image.pixel(100, 100), 127, 255, 127)) << std::hex << image.pixel(100, 100);
  EXPECT_TRUE(Near(image.pixel(2, 2), 255, 255, 255)) << std::hex << image.pixel(2, 2);
  EXPECT_EQ(view.LastGlError, 0);
  EXPECT_GT(CountNear(image, 0, 0, 255), 30);  // the blue axis labels
  EXPECT_TRUE(boxes.boxes.empty());
}

// Counts pixels rather than probing one, as labels and outlines share the pure colours. Of the
// 40,000 pixels a surface must fill more than 2,000, while labels or outline stay below 500.
TEST_F(Page3DViewGlTest, TopAndBottomSurfacesAreRedAndBlue) {
  CPage3DView top(frame);
  FeedOneCell(top.Surface, 10);
  const QImage red = Render(top);
  if (red.isNull()) GTEST_SKIP() << "the view got no OpenGL context";
  CPage3DView bottom(frame);
  FeedOneCell(bottom.Surface, -10);
  const QImage blue = Render(bottom);
  // The first image has already shown that a view can get a context here, so a null one now is a
  // failure and not a reason to skip.
  ASSERT_FALSE(blue.isNull());
  EXPECT_GT(CountNear(red, 255, 0, 0), 2000);
  EXPECT_LT(CountNear(red, 0, 0, 255), 500);  // the labels only
  EXPECT_GT(CountNear(blue, 0, 0, 255), 2000);
  EXPECT_LT(CountNear(blue, 255, 0, 0), 500);  // the zero-plane outline only
}

}  // namespace
}  // namespace v9

namespace v9 {
namespace {

TEST(Page3DWnd, HandsItsViewsBlockToTheFrameWhileOpen) {
  FrameModel frame;
  frame.Page3DWndOpen = true;
  // The window deletes itself after closing; the guarded pointer turns null then and lets the last
  // line prove it.
  QPointer<CPage3DWnd> wnd = new CPage3DWnd(frame, nullptr);
  wnd->CreateFrame();
  ASSERT_NE(wnd->View(), nullptr);
  EXPECT_EQ(wnd->Created, 1);
  EXPECT_EQ(frame.Page3DSurface, &wnd->View()->Surface);
  EXPECT_EQ(wnd->windowTitle(), QStringLiteral("ECM-Torquill v9 - 3D View..."));
  // Until the first feed the view shows its initial block.
  EXPECT_FLOAT_EQ(frame.Page3DSurface->ColumnCount, 15);
  EXPECT_FLOAT_EQ(frame.Page3DSurface->RowAxis[0], 100);

  bool closed = false;
  wnd->Closed = [&closed] { closed = true; };
  wnd->close();
  EXPECT_TRUE(closed);
  EXPECT_FALSE(frame.Page3DWndOpen);
  EXPECT_EQ(frame.Page3DSurface, nullptr);
  // No event loop runs in this test, so the pending deletion has to be delivered by hand.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(wnd.isNull());
}

// Closing the first window clears the frame's flag and pointer, but its destructor runs after the
// second has registered its own block. The destructor must therefore leave the frame alone when
// the registered block is not its own, or the open window would lose its feed.
TEST(Page3DWnd, DestroyingAnOldWindowLeavesTheReopenedOneAlone) {
  FrameModel frame;
  frame.Page3DWndOpen = true;
  auto* first = new CPage3DWnd(frame, nullptr);
  first->CreateFrame();
  first->close();  // deletion is still pending
  frame.Page3DWndOpen = true;
  auto* second = new CPage3DWnd(frame, nullptr);
  second->CreateFrame();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(frame.Page3DWndOpen);
  EXPECT_EQ(frame.Page3DSurface, &second->View()->Surface);
  delete second;  // destroyed without closing: nothing may point at it
  EXPECT_FALSE(frame.Page3DWndOpen);
  EXPECT_EQ(frame.Page3DSurface, nullptr);
}

// The event goes to the window, not to the view, and must be passed on. A delta of 120 is one
// wheel notch: 0.8 * 1.05 = 0.84.
TEST(Page3DWnd, TheWheelOverTheWindowZoomsTheView) {
  FrameModel frame;
  CPage3DWnd wnd(frame, nullptr);
  wnd.CreateFrame();
  QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(&wnd, &wheel);
  EXPECT_FLOAT_EQ(wnd.View()->Turn.ScaleX, 0.8f * 1.05f);
}

}  // namespace
}  // namespace v9

namespace v9 {
namespace {

TEST(Page3DView, ALeftDragTurnsAndAMoveWithoutTheButtonDoesNot) {
  FrameModel frame;
  CPage3DView view(frame);
  auto send = [&view](QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent e(type, QPointF(at), QPointF(at), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(&view, &e);
  };
  // No button is held, so the view keeps its starting angle of 50.
  send(QEvent::MouseMove, {300, 300}, Qt::NoButton, Qt::NoButton);
  EXPECT_FLOAT_EQ(view.Turn.RotationX, 50);
  send(QEvent::MouseButtonPress, {100, 100}, Qt::LeftButton, Qt::LeftButton);
  // A move event names no button of its own; the held one is found in the button state. Going down
  // 200 pixels adds 200 / 100 = 2 to the X rotation, and without sideways movement Y stays at 50.
  send(QEvent::MouseMove, {100, 300}, Qt::NoButton, Qt::LeftButton);
  EXPECT_FLOAT_EQ(view.Turn.RotationX, 52);
  EXPECT_FLOAT_EQ(view.Turn.RotationY, 50);
}

}  // namespace
}  // namespace v9
