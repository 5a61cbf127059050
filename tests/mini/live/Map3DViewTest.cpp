// The 3D map view of the single-cylinder program: what it reads of the
// frame's surface block, its pop-up window, and the surfaces it draws
// (those cases need an OpenGL context and are skipped without one).
#include <QCoreApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QPointer>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>

#include "TestSupport.h"
#include "mini/core/FrameModel.h"
#include "mini/live/Cpg3DView.h"
#include "mini/live/Cpg3DWnd.h"

namespace mini {
namespace {

// A view that has been given no map yet still holds a complete block. The row axis runs downwards,
// from 100 to 0, and ZSpan is a value of its own: it holds 20 although ZFrom to ZTo covers 30.
TEST(Map3DView, StartsWithTheFlatFifteenByElevenBlock) {
  Cpg3DView view(nullptr);
  const SurfaceData& s = view.Surface;
  EXPECT_EQ(s.SurfaceMode, 0);
  EXPECT_EQ(s.ColumnCount, 15);
  EXPECT_EQ(s.RowCount, 11);
  EXPECT_FLOAT_EQ(s.ColumnAxis[14], 15000);
  EXPECT_FLOAT_EQ(s.RowAxis[0], 100);
  EXPECT_FLOAT_EQ(s.RowAxis[10], 0);
  EXPECT_FLOAT_EQ(s.ZFrom, -20);
  EXPECT_FLOAT_EQ(s.ZTo, 10);
  EXPECT_FLOAT_EQ(s.ZSpan, 20);
  EXPECT_FLOAT_EQ(s.ColumnSpan, 14000);
  EXPECT_FLOAT_EQ(s.RowSpan, 100);
  EXPECT_FLOAT_EQ(view.Turn.RotationX, 50);
  EXPECT_FLOAT_EQ(view.Turn.ScaleZ, 0.8f);
}

// The map's range -100 .. 150 becomes the height range -1 .. 1. Cells hold hundredths, so 15000 is
// 150 and lands at y = 1, while -10000 is -100 and lands at y = -1.
TEST(Map3DView, AFilledMapReachesTheGeometryAsTheFrameWroteIt) {
  auto image = std::make_unique<ParameterImage>();
  image->DefaultAll();
  image->InjectionTpsMapA.Cells[2][3] = 15000;  // the top of -100 .. 150
  image->InjectionTpsMapA.Cells[0][0] = -10000;  // the bottom
  Cpg3DView view(nullptr);
  ASSERT_TRUE(FillSurface(*image, 2, 0, 0, view.Surface));
  const common::view3d::SurfaceSource source = view.Source();
  common::view3d::SurfaceVertices v;
  common::view3d::BuildVertices(source, common::view3d::BoxDepth(source), v);
  ASSERT_EQ(v.columns, image->InjectionTpsMapA.Columns());
  ASSERT_EQ(v.rows, image->InjectionTpsMapA.Rows());
  // Cells are indexed row first and vertices column first, so Cells[2][3] comes back as At(3, 2).
  EXPECT_FLOAT_EQ(v.At(3, 2).y, 1);
  EXPECT_FLOAT_EQ(v.At(0, 0).y, -1);
  EXPECT_FLOAT_EQ(v.At(0, 0).x, -1);
  EXPECT_FLOAT_EQ(v.At(v.columns - 1, 0).x, 1);
  EXPECT_FLOAT_EQ(v.At(0, 0).z, -common::view3d::BoxDepth(source) / 2);  // first row at the back
}

TEST(Map3DView, AWideTablePlacesNoMoreThanThirtyColumnsAndNoNaN) {
  auto image = std::make_unique<ParameterImage>();
  image->DefaultAll();
  MapTable& t = image->IgnitionTpsMapA;
  t.ColumnCount = 99;  // more than a table holds: read as 40
  t.RowCount = 99;
  // Steadily changing axes keep both spans away from zero: the columns run from 0 to 19500, the
  // rows from 100 down to 61.
  for (int c = 0; c < 40; ++c) t.ColumnAxis[c] = 500 * c;
  for (int r = 0; r < 40; ++r) t.RowAxis[r] = 100 - r;
  Cpg3DView view(nullptr);
  ASSERT_TRUE(FillSurface(*image, 0, 0, 0, view.Surface));
  EXPECT_EQ(view.Surface.ColumnCount, 40);
  const common::view3d::SurfaceSource source = view.Source();
  // The 40 columns left after the first limit are cut again for drawing, to 30; the 40 rows stay.
  EXPECT_EQ(common::view3d::UsedColumns(source), 30);
  EXPECT_EQ(common::view3d::UsedRows(source), 40);
  common::view3d::SurfaceVertices v;
  const float depth = common::view3d::BoxDepth(source);
  common::view3d::BuildVertices(source, depth, v);
  const common::view3d::AxisScene scene = common::view3d::BuildAxes(source, v, depth);
  // One sum per vertex is enough, because a NaN or an infinity in one coordinate carries through
  // the addition.
  for (int i = 0; i < v.columns; ++i)
    for (int j = 0; j < v.rows; ++j) ASSERT_TRUE(std::isfinite(v.At(i, j).x + v.At(i, j).y + v.At(i, j).z));
  for (const common::view3d::LineSegment& l : scene.lines) ASSERT_TRUE(std::isfinite(l.a.x + l.a.z + l.b.x + l.b.z));
}

TEST(Map3DView, AOneColumnTableDrawsAFlatBox) {
  auto image = std::make_unique<ParameterImage>();
  image->DefaultAll();
  image->AfrDatalogTableB.ColumnCount = 0;  // read as one column, span 0
  Cpg3DView view(nullptr);
  ASSERT_TRUE(FillSurface(*image, 7, 1, 0, view.Surface));
  EXPECT_FLOAT_EQ(view.Surface.ColumnSpan, 0);
  // EXPECT_FLOAT_EQ fails on NaN, so this also shows that a column span of 0 gives a plain depth
  // of 0.
  EXPECT_FLOAT_EQ(common::view3d::BoxDepth(view.Source()), 0);
}

TEST(Map3DWnd, HandsItsViewsBlockToTheFrameUntilItCloses) {
  auto frame = std::make_unique<FrameModel>();
  frame->Page3DWndOpen = 1;
  // The window deletes itself after closing, so a QPointer watches it: it turns null when the
  // object is destroyed.
  QPointer<Cpg3DWnd> wnd = new Cpg3DWnd(*frame, nullptr);
  wnd->setAttribute(Qt::WA_DeleteOnClose);
  wnd->CreateFrame();
  ASSERT_NE(wnd->View(), nullptr);
  EXPECT_EQ(wnd->WheelEnabled, 1);
  EXPECT_EQ(wnd->windowTitle(), QStringLiteral("EFI-Torquill v8.8 - 3D View..."));
  EXPECT_EQ(frame->Page3DSurface, &wnd->View()->Surface);

  // An angle delta of 120 is one notch of a common mouse wheel. It enlarges the X and Y scales by
  // 5 percent, from 0.8 to 0.84.
  QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(wnd, &wheel);
  EXPECT_FLOAT_EQ(wnd->View()->Turn.ScaleX, 0.8f * 1.05f);
  EXPECT_FLOAT_EQ(wnd->View()->Turn.ScaleY, 0.8f * 1.05f);

  wnd->close();
  // Closing clears the flag and the pointer at once, while the window object still exists, so the
  // frame never holds the address of a block that is already gone.
  EXPECT_EQ(frame->Page3DWndOpen, 0);
  EXPECT_EQ(frame->Page3DSurface, nullptr);
  // WA_DeleteOnClose only posts the deletion. No event loop runs here, so the DeferredDelete event
  // has to be delivered by hand.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(wnd.isNull());
}

// Both windows share one frame, whose pointer follows the window created last. A window going away
// may reset the frame only while the frame still points at its own block; otherwise the late end
// of the first would cut off the second.
TEST(Map3DWnd, AnOldViewGoingAwayLeavesTheReopenedOneAlone) {
  auto frame = std::make_unique<FrameModel>();
  auto first = std::make_unique<Cpg3DWnd>(*frame, nullptr);
  first->CreateFrame();
  auto second = std::make_unique<Cpg3DWnd>(*frame, nullptr);
  second->CreateFrame();
  frame->Page3DWndOpen = 1;
  first.reset();
  EXPECT_EQ(frame->Page3DWndOpen, 1);
  EXPECT_EQ(frame->Page3DSurface, &second->View()->Surface);
  second.reset();  // destroyed without closing: nothing may point at it
  EXPECT_EQ(frame->Page3DWndOpen, 0);
  EXPECT_EQ(frame->Page3DSurface, nullptr);
}

// Tries out a context and surface of its own. The surface takes the format the context got, since
// makeCurrent needs the two to be compatible, and the context is released before both are
// destroyed.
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

// Allows 3 steps per channel for rounding in the renderer: 127 matches 124 to 130.
bool Near(QRgb pixel, int r, int g, int b) {
  return std::abs(qRed(pixel) - r) <= 3 && std::abs(qGreen(pixel) - g) <= 3 && std::abs(qBlue(pixel) - b) <= 3;
}

int CountNear(const QImage& image, int r, int g, int b) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += Near(image.pixel(x, y), r, g, b) ? 1 : 0;
  return n;
}

class Map3DViewGl : public ::testing::Test {
 protected:
  void SetUp() override {
    // Skipping in SetUp also keeps the test body from running, so the tests need no check of their
    // own for a missing platform context.
    if (!GlContextAvailable()) GTEST_SKIP() << "no OpenGL context on this platform (run under xvfb-run)";
    image->DefaultAll();
  }
  QImage Render(Cpg3DView& view) { return view.RenderToImage(200, 200).convertToFormat(QImage::Format_RGB32); }
  std::unique_ptr<ParameterImage> image = std::make_unique<ParameterImage>();
  testsupport::BoxRecorder boxes;
};

TEST_F(Map3DViewGl, AZeroMapInRangeModeOneLiesPaleGreenOnTheZeroLevel) {
  Cpg3DView view(nullptr);
  ASSERT_TRUE(FillSurface(*image, 0, 0, 0, view.Surface));  // ignition, -50 .. 50, all 0
  const QImage picture = Render(view);
  // SetUp tried a separate context, so the view can still fail to get its own; a null picture
  // tells that apart from a wrong drawing.
  if (picture.isNull()) GTEST_SKIP() << "the view got no OpenGL context";
  // 0 is the middle of -50 .. 50, hence the middle colour. At one image pixel per unit, 2000 is a
  // twentieth of the 200 by 200 picture.
  EXPECT_GT(CountNear(picture, 127, 255, 127), 2000);
  EXPECT_EQ(view.LastGlError, 0);
  EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(Map3DViewGl, AnEmptyAfrTableLiesBlueOnTheFloorAndAFullOneRedAtTheTop) {
  Cpg3DView floor(nullptr);
  ASSERT_TRUE(FillSurface(*image, 7, 0, 0, floor.Surface));  // every cell 0: height 0 after clamping
  const QImage blue = Render(floor);
  if (blue.isNull()) GTEST_SKIP() << "the view got no OpenGL context";
  for (int c = 0; c < 15; ++c)
    for (int r = 0; r < 11; ++r) image->AfrDatalogTableA.Cells[r][c] = 2000;  // 20 AFR: the top
  Cpg3DView top(nullptr);
  // The block has to be filled after the cells were changed, since FillSurface reads them from the
  // image.
  ASSERT_TRUE(FillSurface(*image, 7, 0, 0, top.Surface));
  const QImage red = Render(top);
  EXPECT_GT(CountNear(blue, 0, 0, 255), 2000);
  EXPECT_GT(CountNear(red, 255, 0, 0), 2000);
  // Guards against a picture that shows both end colours whatever the height; up to 99 stray red
  // pixels are tolerated.
  EXPECT_LT(CountNear(blue, 255, 0, 0), 100);
}

}  // namespace
}  // namespace mini
