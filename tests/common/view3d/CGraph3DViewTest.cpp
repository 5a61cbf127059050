// The OpenGL view base on its own: its pixel format choices and its scene
// of three unit axes (rendering needs an OpenGL context and is skipped
// without one).
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <gtest/gtest.h>

#include "common/view3d/CGraph3DView.h"

namespace common::view3d {
namespace {

TEST(CGraph3DView, AsksForTwentyFourBitColourSixteenBitDepthAndDoubleBuffering) {
  CGraph3DView view;
  const QSurfaceFormat f = view.PixelFormat();
  EXPECT_EQ(f.redBufferSize(), 8);
  EXPECT_EQ(f.blueBufferSize(), 8);
  EXPECT_EQ(f.depthBufferSize(), 16);
  EXPECT_EQ(f.swapBehavior(), QSurfaceFormat::DoubleBuffer);
  EXPECT_DOUBLE_EQ(view.Aspect, 1.0);
  EXPECT_EQ(view.GlyphCount, 128);
}

TEST(CGraph3DView, DrawsRedGreenAndBlueAxesOnBlack) {
  {
    QOpenGLContext probe;
    QOffscreenSurface surface;
    if (!probe.create()) GTEST_SKIP() << "no OpenGL context on this platform";
    surface.setFormat(probe.format());
    surface.create();
    if (!surface.isValid() || !probe.makeCurrent(&surface)) GTEST_SKIP() << "no OpenGL context";
    probe.doneCurrent();
  }
  CGraph3DView view;
  const QImage image = view.RenderToImage(120, 120).convertToFormat(QImage::Format_RGB32);
  if (image.isNull()) GTEST_SKIP() << "the view got no OpenGL context";
  int red = 0, green = 0, blue = 0, black = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = image.pixel(x, y);
      red += p == qRgb(255, 0, 0);
      green += p == qRgb(0, 255, 0);
      blue += p == qRgb(0, 0, 255);
      black += p == qRgb(0, 0, 0);
    }
  EXPECT_GT(red, 5);
  EXPECT_GT(green, 5);
  EXPECT_GT(blue, 0);  // the z axis points at the eye: a short stub
  EXPECT_GT(black, 120 * 120 / 2);
  EXPECT_EQ(view.LastGlError, 0);
}

}  // namespace
}  // namespace common::view3d
