#pragma once
// Live frames through a live strip the way the live path drives it: the
// frame's values change, the view asks for the repaint of what changed and
// the paints pending run. After every frame the screen must show what a
// whole paint of the view shows; what the paints covered is counted.
#include <QApplication>
#include <QEvent>
#include <QPaintEvent>
#include <QTest>
#include <functional>

#include "ScreenPicture.h"

namespace testsupport {

// Adds up the pixels of the paint events of the widget it watches.
class PaintedPixels : public QObject {
 public:
  long long pixels = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint)
      for (const QRect& r : static_cast<QPaintEvent*>(event)->region()) pixels += static_cast<long long>(r.width()) * r.height();
    return false;
  }
};

// Shows `view`, then runs `frames` frames: `frame(n)` puts frame n's values,
// `refresh()` asks for the repaint. Returns the pixels painted per frame on
// average.
template <class View>
double ExpectLiveFramesShowWholePaints(View& view, int frames, const std::function<void(int)>& frame) {
  view.show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(&view));
  QApplication::processEvents();
  PaintedPixels painted;
  view.installEventFilter(&painted);
  for (int n = 0; n < frames; ++n) {
    frame(n);
    view.RefreshLive();
    QApplication::processEvents();
    // (The whole paint it is held against is not counted.)
    const long long counted = painted.pixels;
    EXPECT_TRUE(ShowsWhatAWholePaintShows(view)) << "frame " << n;
    painted.pixels = counted;
    if (::testing::Test::HasFailure()) break;
  }
  view.removeEventFilter(&painted);
  return static_cast<double>(painted.pixels) / frames;
}

}  // namespace testsupport
