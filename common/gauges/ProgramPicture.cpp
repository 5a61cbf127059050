/*
 * Paints a still picture for a program: a diagonal gradient, faint speed lines, a dial with a
 * fixed needle, and the name with an optional subtitle beside it. PaintProgramPicture works from
 * back to front with any painter, and the widget merely calls it with its own rectangle. Nearly
 * all sizes are fractions of the picture's height or the dial's radius, with lower limits that
 * keep lines and text visible when it is small.
 */
#include "common/gauges/ProgramPicture.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

#include "platform/Gdi.h"

namespace common::gauges {
namespace {

constexpr double kPi = 3.14159265358979323846;
// The scale runs clockwise over 270 degrees from the bottom left.
constexpr double kStartDeg = 225.0, kSweepDeg = 270.0;
constexpr int kMarks = 9;  // 0 .. 16 thousand rpm in steps of 2

// Degrees grow counterclockwise here, so the sine is subtracted because y grows downward: 90
// degrees gives the point straight above the centre.
QPointF OnCircle(QPointF centre, double radius, double degrees) {
  const double a = degrees * kPi / 180.0;
  return {centre.x() + radius * std::cos(a), centre.y() - radius * std::sin(a)};
}

void PaintDial(QPainter& p, const QRectF& box, const PictureLook& look) {
  const QPointF c = box.center();
  const double r = box.width() / 2.0;
  QRadialGradient face(c, r);
  face.setColorAt(0, look.top.lighter(140));
  face.setColorAt(1, look.bottom);
  p.setPen(QPen(look.text, std::max(1.0, r / 30.0)));
  p.setBrush(face);
  p.drawEllipse(box);

  // The red zone over the last fifth of the scale.
  const QRectF arc = box.adjusted(r * 0.12, r * 0.12, -r * 0.12, -r * 0.12);
  p.setPen(QPen(look.accent, std::max(2.0, r / 9.0), Qt::SolidLine, Qt::FlatCap));
  p.setBrush(Qt::NoBrush);
  // drawArc counts in sixteenths of a degree, counterclockwise. It starts at the scale's end, 225
  // - 270 = -45 degrees, and runs 54 degrees back up to 9, which covers 12.8 to 16 on the scale.
  p.drawArc(arc, static_cast<int>((kStartDeg - kSweepDeg) * 16),
            static_cast<int>(kSweepDeg / 5.0 * 16));

  // Major marks with their numbers, minor marks between them.
  QFont digits = platform::MakeFont(QStringLiteral("Arial"), std::max(6, static_cast<int>(r / 5.5)), 700);
  p.setFont(digits);
  const QFontMetricsF fm(digits);
  // Nine major marks leave eight gaps, each halved by a minor mark, so i runs from 0 to 16 and is
  // also the number written. Mark 8 stands at 225 - 135 = 90 degrees, the top.
  for (int i = 0; i <= 2 * (kMarks - 1); ++i) {
    const double deg = kStartDeg - kSweepDeg * i / (2.0 * (kMarks - 1));
    const bool major = i % 2 == 0;
    p.setPen(QPen(look.text, major ? std::max(1.5, r / 24.0) : std::max(1.0, r / 48.0)));
    p.drawLine(OnCircle(c, r * 0.92, deg), OnCircle(c, r * (major ? 0.74 : 0.82), deg));
    // Below a radius of 24 pixels the numbers are left out and only the marks remain.
    if (major && r >= 24) {
      const QString label = QString::number(i);
      const QPointF at = OnCircle(c, r * 0.55, deg);
      p.drawText(QRectF(at.x() - fm.horizontalAdvance(label) / 2.0, at.y() - fm.height() / 2.0,
                        fm.horizontalAdvance(label), fm.height()),
                 Qt::AlignCenter, label);
    }
  }

  // The needle well into the scale, and its hub.
  const double needle = kStartDeg - kSweepDeg * 0.68;
  // A kite around the centre: the tip at 0.86 of the radius, a short tail at 0.18 on the opposite
  // side, and two corners 0.07 out to the sides. Visiting them in turn keeps the outline from
  // crossing itself. The needle's angle is 225 - 183.6 = 41.4 degrees, about 10.9 on the scale.
  QPainterPath path;
  path.moveTo(OnCircle(c, r * 0.86, needle));
  path.lineTo(OnCircle(c, r * 0.07, needle + 90));
  path.lineTo(OnCircle(c, r * 0.18, needle + 180));
  path.lineTo(OnCircle(c, r * 0.07, needle - 90));
  path.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(look.accent);
  p.drawPath(path);
  p.setBrush(look.text);
  // Drawn after the needle and slightly wider than its side corners, so the hub covers the
  // needle's thickest part.
  p.drawEllipse(c, r * 0.09, r * 0.09);
}

}  // namespace

void PaintProgramPicture(QPainter& p, const QRect& area, const PictureLook& look) {
  // Returns before the save, so that save and restore stay paired.
  if (area.width() < 4 || area.height() < 4) return;
  p.save();
  p.setClipRect(area);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  QLinearGradient g(area.topLeft(), area.bottomRight());
  g.setColorAt(0, look.top);
  g.setColorAt(1, look.bottom);
  p.fillRect(area, g);

  // Speed lines across the background.
  p.setPen(QPen(QColor(look.text.red(), look.text.green(), look.text.blue(), 40), std::max(1, area.height() / 40)));
  for (int k = 1; k <= 4; ++k) {
    const int y = area.top() + area.height() * (2 * k + 1) / 12;
    p.drawLine(area.left() + area.width() * (k + 2) / 10, y, area.right(), y);
  }

  // The dial at the left, as high as the picture leaves it.
  const int margin = std::max(2, area.height() / 10);
  // The dial is limited by the height or by half the width, whichever is tighter: 300 x 100 gives
  // a margin of 10 and a side of min(80, 140) = 80.
  const int side = std::min(area.height() - 2 * margin, area.width() / 2 - margin);
  const QRectF dial(area.left() + margin, area.top() + (area.height() - side) / 2.0, side, side);
  PaintDial(p, dial, look);

  // The name and the subtitle in what is left to the right.
  const QRect words(static_cast<int>(dial.right()) + margin, area.top() + margin,
                    area.right() - static_cast<int>(dial.right()) - 2 * margin, area.height() - 2 * margin);
  // With 8 pixels or less left beside the dial, the picture goes without any text.
  if (words.width() > 8) {
    // Starts at a fifth of the height and loses a pixel at a time, stopping at 8 even if the name
    // is still too wide.
    QFont title = platform::MakeFont(QStringLiteral("Arial"), std::max(8, area.height() / 5), 700);
    // As large as fits the width.
    while (title.pixelSize() > 8 && QFontMetrics(title).horizontalAdvance(look.name) > words.width())
      title.setPixelSize(title.pixelSize() - 1);
    // Measured only after the shrinking, as the name's place, the line below it and the subtitle
    // all follow from the final height.
    const QFontMetrics tm(title);
    const int nameTop = words.top() + words.height() / 2 - tm.height();
    p.setFont(title);
    p.setPen(look.text);
    p.drawText(QRect(words.left(), nameTop, words.width(), tm.height()), Qt::AlignLeft | Qt::AlignVCenter,
               look.name);
    const int lineY = nameTop + tm.height() + std::max(2, area.height() / 40);
    p.setPen(QPen(look.accent, std::max(2, area.height() / 36)));
    // The underline is as long as the name, but ends with the text column when the name is wider.
    p.drawLine(words.left(), lineY, words.left() + std::min(words.width(), tm.horizontalAdvance(look.name)), lineY);
    if (!look.subtitle.isEmpty()) {
      QFont small = platform::MakeFont(QStringLiteral("Arial"), std::max(7, area.height() / 11), 400);
      while (small.pixelSize() > 7 && QFontMetrics(small).horizontalAdvance(look.subtitle) > words.width())
        small.setPixelSize(small.pixelSize() - 1);
      p.setFont(small);
      p.setPen(look.text);
      p.drawText(QRect(words.left(), lineY + std::max(3, area.height() / 24), words.width(),
                       QFontMetrics(small).height()),
                 Qt::AlignLeft | Qt::AlignVCenter, look.subtitle);
    }
  }
  p.restore();
}

ProgramPicture::ProgramPicture(const PictureLook& look, QWidget* parent) : QWidget(parent), look_(look) {}

void ProgramPicture::paintEvent(QPaintEvent*) {
  QPainter p(this);
  PaintProgramPicture(p, rect(), look_);
}

}  // namespace common::gauges
