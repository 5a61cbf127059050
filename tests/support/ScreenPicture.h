#pragma once
// What the screen shows of a widget (the pixels its paints so far have left
// in its window) against the widget painted whole afresh.
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>

namespace testsupport {

inline QImage OnScreen(QWidget& w) {
  const QPoint at = w.mapTo(w.window(), QPoint(0, 0));
  return w.screen()
      ->grabWindow(w.window()->winId(), at.x(), at.y(), w.width(), w.height())
      .toImage()
      .convertToFormat(QImage::Format_RGB32);
}

inline QImage Afresh(QWidget& w) { return w.grab().toImage().convertToFormat(QImage::Format_RGB32); }

// The box around the pixels in which two pictures differ; empty when they
// are alike. Pictures of different sizes differ as a whole.
inline QRect DifferingBox(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return QRect(QPoint(0, 0), a.size().expandedTo(b.size()));
  QRect box;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y)) box |= QRect(x, y, 1, 1);
  return box;
}

// The screen shows what a whole paint of the widget shows; otherwise the
// box around the pixels that differ. (The paint afresh is a paint like
// any other: check once, at the end.)
inline ::testing::AssertionResult ShowsWhatAWholePaintShows(QWidget& w) {
  const QImage screen = OnScreen(w), whole = Afresh(w);
  if (screen.size() != whole.size())
    return ::testing::AssertionFailure() << "the screen holds " << screen.width() << " x " << screen.height();
  const QRect box = DifferingBox(screen, whole);
  if (box.isEmpty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "the screen differs from a whole paint in " << box.width() << " x "
                                       << box.height() << " pixels at " << box.x() << ", " << box.y();
}

}  // namespace testsupport
