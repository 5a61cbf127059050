/*
 * Draws a round instrument whose scale sweeps 270 degrees clockwise from straight down. FitDial
 * turns the rectangle into a box and a scale factor, from which the face, needle, hub and readout
 * take their sizes, while the DialStyle supplies what differs between dials. The face is kept as
 * an image under FaceKeyFor; readout, needle and hub are painted over it in that order.
 * ReadoutBand and NeedleArea repeat the geometry of the drawing code to tell which pixels a new
 * value touches, so a change to one side has to be made on the other too.
 */
#include "common/gauges/Dial.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "common/gauges/BarMeter.h"
#include "platform/NumberText.h"

namespace common::gauges {

namespace {
const QColor kWhite(255, 255, 255), kBlack(0, 0, 0), kRed(255, 0, 0);
}

// The box stays at the top left corner of the rectangle and is sized by the shorter side: 200 x
// 300 gives s = 1 and a box of 198 x 200. Sides are kept at 10 or more, and a scale of 0 becomes
// 1.
DialBox FitDial(int left, int top, int right, int bottom) {
  const int W = right - left, H = bottom - top;
  DialBox b{};
  b.s = static_cast<float>(std::min(W, H)) / 200.0f;
  if (b.s == 0) b.s = 1;
  int w, h;
  if (H > W) {
    w = W - 2;
    h = W;
  } else if (W > H) {
    w = H;
    h = H - 2;
  } else {
    w = W - 2;
    h = H - 2;
  }
  w = std::max(w, 10);
  h = std::max(h, 10);
  b.x = static_cast<float>(left);
  b.y = static_cast<float>(top);
  b.w = static_cast<float>(w);
  b.h = static_cast<float>(h);
  b.cx = b.x + b.w / 2;
  b.cy = b.y + b.h / 2;
  return b;
}

QPointF PolarPoint(double cx, double cy, double radius, double degrees) {
  // The factor 8 * atan(1) is a full turn in radians. As y grows downward, angles run clockwise: 0
  // points right, 90 down and 180 left.
  const double a = degrees * (8.0 * std::atan(1.0)) / 360.0;
  return QPointF(cx + radius * std::cos(a), cy + radius * std::sin(a));
}

std::vector<float> TickAngles(int count, float start, float step) {
  std::vector<float> angles;
  angles.reserve(static_cast<size_t>(std::max(count, 0)));
  float a = start;
  for (int i = 0; i < count; ++i) {
    angles.push_back(a);
    a += step;
  }
  return angles;
}

float DialNeedleAngle(float value, float scaleStart, float labelDivisor, float scaleEnd) {
  // The scale start is given in label units, so the divisor brings it to the units of the value.
  // With start 2, divisor 10 and end 100, m is 20 and span 80; a value of 60 gives 90 + 270 * 40 /
  // 80 = 225 degrees.
  const float m = scaleStart * labelDivisor;
  const float span = scaleEnd - m;
  // An empty or reversed scale parks the needle at its start and avoids a division by zero.
  if (!(span > 0)) return 90.0f;
  float v = value - m;
  if (!(v > 0)) v = 0;  // also a value that is not a number
  if (v > span) v = span;
  return 90.0f + 270.0f * v / span;
}

platform::COLORREF BlendColour(int t, platform::COLORREF from, platform::COLORREF to) {
  // The blend is complete at t = 50. Beyond that p exceeds 100 and a channel may leave 0 to 255:
  // from 0 to 255 at t = 60 gives 306, which in blue leaves 50 and carries 1 into green.
  const int p = (t * 100) / 50;
  const int fr = platform::GetRValue(from), fg = platform::GetGValue(from),
            fb = platform::GetBValue(from);
  const int dr = ((platform::GetRValue(to) - fr) * p) / 100;
  const int dg = ((platform::GetGValue(to) - fg) * p) / 100;
  const int db = ((platform::GetBValue(to) - fb) * p) / 100;
  // Packed with carries, as one 32-bit integer.
  const std::uint32_t v = static_cast<std::uint32_t>(((fr + dr) * 256 + fg + dg) * 256 + fb + db);
  return platform::RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
}

DialScale ScaleOf(const DialBox& b, const DialStyle& style) {
  DialScale s{};
  s.wi = b.w - 6;
  s.hi = b.h - 6;
  // The radius is 0.47 of wi. A box 198 wide has wi = 192, so ticks start at 90.24 and reach in to
  // 80.64 (major) or 86.4 (minor).
  s.radius = s.wi / 2 - 0.03f * s.wi;
  s.majorInner = s.radius - s.wi / 20;
  s.minorInner = s.radius - s.wi / 50;
  s.labelRadius = s.radius - style.labelInset * b.s;
  return s;
}

namespace {
QFont DialTextFont(const DialText& t) {
  return t.centred ? CentredFont(t.size) : platform::MakeFont(QString::fromLatin1(t.face), Trunc(t.size), t.weight);
}
}  // namespace

void DrawDialText(QPainter& p, const DialText& t, const QString& text, const QColor& colour) {
  if (t.centred) {
    CentredText(p, text, t.at, t.size, colour);
    return;
  }
  p.setFont(DialTextFont(t));
  ShapedTextOut(p, Trunc(t.at.x()), Trunc(t.at.y()), text, platform::FromQColor(colour));
}

// Follows DrawDialText in font and top, so that the rows cover what it draws. The extra row for
// centred text takes up the fraction that floor cuts off.
TextRows DialTextRows(const DialText& t) {
  // A centred text's line starts at its top (which may lie between
  // pixels); the other at its cell's top.
  const int top = t.centred ? static_cast<int>(std::floor(t.at.y())) : Trunc(t.at.y());
  TextRows rows = LineRows(DialTextFont(t), top);
  if (t.centred) ++rows.bottom;
  return rows;
}

// The tip lies at 0.38 of the box width, short of the major ticks' inner ends. The path is left
// open on its last side back to the centre, so DrawNeedle closes a copy before filling.
QPainterPath NeedlePath(const DialBox& b, float a) {
  const float w = b.w;
  QPainterPath path(QPointF(b.cx, b.cy));
  path.lineTo(PolarPoint(b.cx, b.cy, 0.06 * w, a + 15));
  path.lineTo(PolarPoint(b.cx, b.cy, 0.36 * w, a + 2));
  path.lineTo(PolarPoint(b.cx, b.cy, 0.38 * w, a));
  path.lineTo(PolarPoint(b.cx, b.cy, 0.36 * w, a - 2));
  path.lineTo(PolarPoint(b.cx, b.cy, 0.05 * w, a - 15));
  return path;
}

QRect NeedleArea(const QPainterPath& needle, int penWidth) {
  // Half the pen past the outline, a pixel of antialiasing and one for
  // the rounding of the corners' mitres.
  const double reach = penWidth / 2.0 + 2;
  return needle.boundingRect().adjusted(-reach, -reach, reach, reach).toAlignedRect();
}

// Compares the bits of the value, so one that is not a number still matches itself and keeps its
// text. The null string marks that no text has been made yet.
QString Dial::ReadoutText() const {
  // Every live frame asks for the text of the value more than once.
  if (readoutText_.isNull() || std::memcmp(&readoutValue_, &Value, sizeof Value) != 0) {
    readoutText_ = style_->readoutText ? style_->readoutText(Value) : platform::CutWholeNumber(Value);
    readoutValue_ = Value;
  }
  return readoutText_;
}

// Saves the painter and leaves it saved with antialiasing on, so the caller must call restore when
// its drawing is done. The hints are set again inside because the face may be drawn by a different
// painter.
void BeginDialPaint(QPainter& p, const DialBox& box, FaceCache& face, const FaceKey& key,
                    const std::function<void(QPainter&)>& drawFace) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  const QRect area(Trunc(box.x) - 2, Trunc(box.y) - 2, Trunc(box.w) + 5, Trunc(box.h) + 5);
  face.Draw(p, area, key, [&](QPainter& fp) {
    fp.setRenderHint(QPainter::Antialiasing, true);
    fp.setRenderHint(QPainter::TextAntialiasing, true);
    drawFace(fp);
  });
}

FaceKey Dial::FaceKeyFor(int width, int height) const {
  // Holds the size but not the position, as the face looks the same wherever it stands. Alarm
  // counts only for styles that show it in the backdrop, so other dials keep their image when it
  // changes.
  return {{static_cast<double>(Divisions), LabelDivisor, ScaleStart, ScaleEnd, static_cast<double>(width),
           static_cast<double>(height), style_->alarmBackdrop && Alarm != 0 ? 1.0 : 0.0},
          Caption};
}

void Dial::Draw(QPainter& p, int left, int top, int right, int bottom, const QRect& within) {
  const DialBox box = FitDial(left, top, right, bottom);
  BeginDialPaint(p, box, Face, FaceKeyFor(right - left, bottom - top), [&](QPainter& fp) { DrawFace(fp, box); });
  const bool whole = within.isNull();
  const QString text = ReadoutText();
  if (whole || within.intersects(ReadoutBand(left, top, right, bottom, static_cast<int>(text.size()))))
    DrawReadout(p, box, text);
  // Set even when the needle lies outside `within`, so NeedleAngle matches the value after each
  // draw.
  NeedleAngle = DialNeedleAngle(Value, ScaleStart, LabelDivisor, ScaleEnd);
  const QPainterPath needle = NeedlePath(box, NeedleAngle);
  if (whole || within.intersects(NeedleArea(needle, 2))) DrawNeedle(p, needle);
  // The hub.
  const float s = box.s;
  const QRectF hub(box.cx - 10 * s, box.cy - 10 * s, 20 * s, 20 * s);
  if (whole || within.intersects(hub.toAlignedRect().adjusted(-1, -1, 1, 1)))
    FillEllipseGradient(p, hub, hub, kRed, QColor(128, 0, 0), Gradient::Down);
  p.restore();
}

void Dial::DrawFace(QPainter& p, const DialBox& b) const {
  const DialStyle& st = *style_;
  // Bezel: outline, backdrop, two rings and the face.
  p.setPen(QPen(kWhite, 2));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(b.x, b.y, b.w, b.h));
  const QRectF outer(b.x + 2, b.y + 2, b.w - 4, b.h - 4);
  // Only the corners outside the ellipses drawn next keep this colour, which is where the alarm
  // shows.
  if (st.alarmBackdrop) p.fillRect(outer, Alarm != 0 ? kRed : kBlack);
  FillEllipseGradient(p, outer, outer, kWhite, kBlack, Gradient::Down);
  // Moving in by 1.97 and shrinking by twice that leaves an even ring; the reversed gradient gives
  // it the look of a raised rim.
  const QRectF inner(outer.x() + 1.97, outer.y() + 1.97, outer.width() - 3.94,
                     outer.height() - 3.94);
  FillEllipseGradient(p, inner, inner, kBlack, kWhite, Gradient::Down);
  const QRectF face(inner.x() + 1.97, inner.y() + 1.97, inner.width() - st.faceShrink,
                    inner.height() - st.faceShrink);
  FillEllipseGradient(p, face, st.faceOverOuter ? outer : face, st.faceTop, st.faceBottom,
                      Gradient::Down);

  // Caption.
  if (st.caption)
    DrawDialText(p, st.caption(b, static_cast<int>(Caption.size())), Caption, kWhite);

  // Scale: 10 N + 1 ticks over 270 degrees from straight down.
  const DialScale sc = ScaleOf(b, st);
  // At least one division keeps the step finite. Eight divisions give 81 ticks, 3.375 degrees
  // apart, the last at 360 degrees.
  const int divisions = std::max(Divisions, 1);
  const int count = 10 * divisions + 1;
  const std::vector<float> angles =
      TickAngles(count, 90.0f, (270.0f / static_cast<float>(divisions)) / 10.0f);
  // Labels rise by 1 per division, so the last one reads ScaleStart + Divisions. The needle agrees
  // with them when ScaleEnd is that number times LabelDivisor.
  float label = ScaleStart;
  for (int i = 0; i < count; ++i) {
    const bool major = i % 10 == 0, middle = i % 5 == 0;
    // Middle ticks are as long as major ones but keep the thin pen and get no label.
    const float innerRadius = major || middle ? sc.majorInner : sc.minorInner;
    QColor colour = platform::ToQColor(st.tickColour);
    float width = (major ? st.majorWidth : st.minorWidth) * b.s;
    if (st.rampTicks) colour = platform::ToQColor(BlendColour(i, st.rampFrom, st.rampTo));
    p.setPen(QPen(colour, width));
    p.drawLine(PolarPoint(b.cx, b.cy, sc.radius, angles[i]),
               PolarPoint(b.cx, b.cy, innerRadius, angles[i]));
    if (major) {
      const QString text = platform::WholeNumber(label, platform::Halves::ToEven);
      if (st.label)
        DrawDialText(p, st.label(b, sc, angles[i], static_cast<int>(text.size())), text, kWhite);
      label += 1;
    }
  }
}

void Dial::DrawReadout(QPainter& p, const DialBox& b, const QString& text) const {
  if (style_->readoutBox) {
    const float x = b.x + 3, y = b.y + 3, w = b.w - 6, h = b.h - 6;
    // ReadoutBand works out this same rectangle for its repaint band, so both formulas must change
    // together.
    p.fillRect(QRectF(x + w - w / 2.1f, y + h / 1.8f, w / 3, h / 8), kBlack);
  }
  if (!style_->readout) return;
  DrawDialText(p, style_->readout(b, static_cast<int>(text.size())), text, QColor(0, 255, 0));
}

void Dial::DrawNeedle(QPainter& p, const QPainterPath& needle) {
  // The outline goes first and the red fill then covers its inner half, leaving a thin black edge.
  p.setPen(QPen(kBlack, 2));
  p.setBrush(Qt::NoBrush);
  p.drawPath(needle);
  QPainterPath filled = needle;
  filled.closeSubpath();
  p.fillPath(filled, kRed);
}

ShownState Dial::Shown(int left, int top, int right, int bottom) const {
  // Compares by the angle, so values beyond either end of the scale count as the same needle;
  // their readout text can still differ.
  return {InstrumentArea(left, top, right, bottom), FaceKeyFor(right - left, bottom - top),
          {DialNeedleAngle(Value, ScaleStart, LabelDivisor, ScaleEnd)}, style_->readout ? ReadoutText() : QString()};
}

QRect Dial::ReadoutBand(int left, int top, int right, int bottom, int length) const {
  // The readout box behind the text belongs to the readout.
  const DialBox box = FitDial(left, top, right, bottom);
  // The length is part of the lookup because the style places the readout by the number of its
  // characters.
  return readoutBand_.For(FaceKeyFor(right - left, bottom - top), length, [&] {
    const QRect area = InstrumentArea(left, top, right, bottom);
    QRect band;
    if (style_->readout) band = TextBand(area, DialTextRows(style_->readout(box, length)));
    if (style_->readoutBox) {
      const float x = box.x + 3, y = box.y + 3, w = box.w - 6, h = box.h - 6;
      band |= QRectF(x + w - w / 2.1f, y + h / 1.8f, w / 3, h / 8).toAlignedRect().adjusted(-1, -1, 1, 1);
    }
    return band & area;
  });
}

LiveAreas Dial::LiveArea(int left, int top, int right, int bottom) const {
  const QRect area = InstrumentArea(left, top, right, bottom);
  const DialBox box = FitDial(left, top, right, bottom);
  LiveAreas live;
  // Covers the needle at its present angle only. The hub is left out, since it does not move with
  // the value.
  live.moving = NeedleArea(NeedlePath(box, DialNeedleAngle(Value, ScaleStart, LabelDivisor, ScaleEnd)), 2) & area;
  if (style_->readout) live.readout = ReadoutBand(left, top, right, bottom, static_cast<int>(ReadoutText().size()));
  return live;
}

}  // namespace common::gauges
