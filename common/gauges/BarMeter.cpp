/*
 * Draws a vertical meter in two layers: a face kept as an image under a key, and over it the
 * value's column or marker and the readout. Arrange turns the rectangle and the scale fields into
 * positions when the key changes, and ValueRect maps the current value into that scale. Paint,
 * Shown and LiveArea use the same helpers, so what is drawn, compared and repainted agrees. Const
 * methods fill the mutable layout, text and band, so one meter must not be used from two threads
 * at once.
 */
#include "common/gauges/BarMeter.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "platform/NumberText.h"

namespace common::gauges {

using platform::COLORREF;
using platform::RGB;

namespace {
// The readout's character cell and weight.
constexpr int kReadoutCell = 30, kReadoutWeight = 700;
}  // namespace

// Converting an out-of-range double to int is undefined in C++, so large values are clamped to the
// ends first: 1e12 gives 2147483647.
int Trunc(double v) {
  if (!std::isfinite(v)) return 0;
  if (v >= 2147483647.0) return 2147483647;
  if (v <= -2147483648.0) return -2147483647 - 1;
  return static_cast<int>(v);
}

QString SharedUnitText(double v, int unitKind) {
  switch (unitKind) {
    case 0: return platform::QFormat("%.2f", v);
    case 1: return platform::QFormat("%.2fv.", v);
    case 2: return platform::QFormat("%.2fd.", v);
    case 3: return platform::QFormat("%.1f\u00b0c", v);
    case 4: return platform::QFormat("%.1f%%", v);
    default: return platform::QFormat("%.2fms", v);
  }
}

BarMeter::Layout BarMeter::Arrange(int left, int top, int right, int bottom,
                                             bool marker) const {
  Layout L{};
  L.l = left + 4;
  L.t = top + 4;
  L.r = right - 4;
  L.b = bottom - 4;
  const int q = (L.r - L.l) / 4;
  // For a rectangle from (0, 0) to (80, 300), l is 4, r is 76 and q is 18, so the column runs from
  // Trunc(4 + 63 - 8) = 59 to 77.
  L.x1 = Trunc(L.l + 3.5 * q - 8);
  L.x2 = L.x1 + q;
  L.y0 = L.t + 5;
  // y0 / 14 divides whole numbers and adds nothing while y0 is below 14. With b = 296 and y0 = 9
  // both modes give 4 * Trunc(55.8) = 220.
  L.yb = marker ? 4 * Trunc(L.b / 5.3) : 4 * Trunc(L.b / 5.3 + L.y0 / 14);

  const float step = static_cast<float>(L.yb - L.y0) / 20.0f;
  float y = static_cast<float>(L.y0);
  float last = y;
  for (int i = 0; i <= 20; ++i) {
    L.tickY[i] = Trunc(y);
    last = y;
    if (i % 5 == 0) {
      // Ticks run from the top down, so tick 0 carries the highest label. In marker mode FullScale
      // 400 and Offset 200 give 200, 100, 0, -100 and -200.
      const int k = 20 - i;
      double label;
      if (marker)
        label = static_cast<float>(k * FullScale / 20 - Offset);
      else
        label = static_cast<float>(k) * static_cast<float>(FullScale) / 20.0f;
      L.labels[i / 5] = platform::CutTwoDecimals(label, platform::Cut::TrimToZero);
    }
    y += step;
  }
  L.labelX = marker ? L.l : L.l - 3;
  // Taken from the last tick as placed, not from yb, because adding up the float step may end just
  // short of yb.
  L.frameBottom = Trunc(last) + 1;
  L.readoutBox = {L.l - 3, L.yb + 5, L.r + 3, L.b + 2};

  L.caption = QPoint(L.l - 2, L.b - (L.b - L.t) / 5);
  L.readout = QPoint(L.l - 2, L.b - (L.b - L.t) / 7);
  ArrangeValue(L, marker);
  return L;
}

// With y0 = 9 and frameBottom = 221 the inside height h is 210, so Value 50 of FullScale 100 at
// divisor 1 fills 105 pixels and the column's top is 220 - 105 = 115. A reach of zero leaves the
// value at the bottom.
BarMeter::Edges BarMeter::ValueRect(const Layout& L, bool marker) const {
  // The column's inside.
  const int yf = L.frameBottom;
  const int h = (yf - 1) - (L.y0 + 1);
  const double reach = FullScale * ScaleDivisor;
  if (!marker) {
    double fill = reach != 0 ? h * Value / reach : 0;
    // The negated test also catches a value that is not a number, which then counts as empty; the
    // next line keeps values above the scale inside the frame.
    if (!(fill > 0)) fill = 0;
    if (fill > h) fill = h;
    return {L.x1 + 1, Trunc((yf - 1) - fill), L.x2, yf - 1};
  }
  double pos = reach != 0 ? h * (Value + Offset) / reach : 0;
  if (!(pos > 0)) pos = 0;
  if (pos > h) pos = h;
  return {L.x1 + 1, Trunc((yf - 1) - pos - 2), L.x2 - 1, Trunc((yf - 1) - pos + 2)};
}

// The text rule is set at construction, so it is not compared. A value that is not a number does
// not equal itself, and its text is made anew on each call.
QString BarMeter::ReadoutText(bool marker) const {
  // Every live frame asks for the text of the value more than once.
  if (readout_ && readout_->value == Value && readout_->unitKind == UnitKind && readout_->marker == marker)
    return readout_->text;
  readout_ = KeptReadout{Value, UnitKind, marker,
                         !marker && unitText_ ? unitText_(Value, UnitKind) : platform::QFormat("%.2f", Value)};
  return readout_->text;
}

void BarMeter::ArrangeValue(Layout& L, bool marker) const {
  L.valueRect = ValueRect(L, marker);
  L.readoutText = ReadoutText(marker);
}

// Value, Alert and Colour are left out on purpose of the key: Alert selects one of the two Face
// images and the column is painted outside the face, so a moving value does not outdate the image.
FaceKey BarMeter::FaceKeyFor(int left, int top, int right, int bottom, bool marker) const {
  return {{static_cast<double>(left), static_cast<double>(top), static_cast<double>(right),
           static_cast<double>(bottom), marker ? 1.0 : 0.0, FullScale, Offset},
          Caption};
}

const BarMeter::Layout& BarMeter::ScaleLayout(const FaceKey& key, int left, int top, int right, int bottom,
                                              bool marker) const {
  // The returned reference points into scale_ and holds until a call with another key replaces the
  // layout. Callers get the current value through ValueRect and ReadoutText, not from the layout's
  // own fields.
  if (!scale_ || !(scale_->key == key)) scale_ = ArrangedScale{key, Arrange(left, top, right, bottom, marker)};
  return scale_->layout;
}

void BarMeter::DrawBar(QPainter& p, int left, int top, int right, int bottom) {
  Paint(p, left, top, right, bottom, false);
}

void BarMeter::DrawMarker(QPainter& p, int left, int top, int right, int bottom) {
  Paint(p, left, top, right, bottom, true);
}

void BarMeter::Paint(QPainter& p, int left, int top, int right, int bottom, bool marker, const QRect& within) {
  const FaceKey key = FaceKeyFor(left, top, right, bottom, marker);
  const Layout& L = ScaleLayout(key, left, top, right, bottom, marker);
  const bool red = !marker && Alert != 0;
  const bool whole = within.isNull();
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);
  const QRect area(left - 2, top - 2, right - left + 4, std::max(bottom, L.b + 2) - top + 4);
  // The readout box belongs to the image, so black and red each keep their own and a change of
  // Alert only switches between them.
  Face[red ? 1 : 0].Draw(p, area, key, [&](QPainter& fp) {
    fp.setRenderHint(QPainter::Antialiasing, false);
    fp.setRenderHint(QPainter::TextAntialiasing, true);
    const COLORREF face = platform::FromQColor(QColor(240, 240, 240));  // button face
    WideRectangle(fp, left, top, right, bottom, RGB(255, 255, 255), 2, face);
    platform::DrawLine(fp, L.x1 - 2, L.y0, L.x1 - 2, L.yb, RGB(0, 0, 0));
    fp.setFont(platform::MakeFont(QStringLiteral("Arial"), 13, 400));
    for (int i = 0; i <= 20; ++i) {
      const int y = L.tickY[i];
      if (i % 5 == 0) {
        platform::DrawLine(fp, L.x1 - 2, y, L.x1 - 11, y, RGB(0, 0, 0));
        platform::TextOut(fp, L.labelX, y - 7, L.labels[i / 5], RGB(0, 0, 0));
      } else {
        platform::DrawLine(fp, L.x1 - 2, y, L.x1 - 6, y, RGB(0, 0, 0));
      }
    }
    platform::DrawRectangle(fp, L.x1, L.y0, L.x2, L.frameBottom,
                            marker ? RGB(255, 0, 0) : RGB(0, 0, 0), face);
    const COLORREF box = red ? RGB(255, 0, 0) : RGB(0, 0, 0);
    WideRectangle(fp, L.readoutBox.left, L.readoutBox.top, L.readoutBox.right,
                        L.readoutBox.bottom, box, 2, box);
    fp.setFont(platform::MakeFont(QStringLiteral("Arial"), 14, 400));
    platform::TextOut(fp, L.caption.x(), L.caption.y(), Caption, RGB(255, 255, 255));
  });

  const Edges v = ValueRect(L, marker);
  if (whole || within.intersects(ValueReach(v, marker))) {
    if (marker) {
      platform::DrawRectangle(p, v.left, v.top, v.right, v.bottom, RGB(0, 0, 0), RGB(0, 0, 0));
    } else if (v.right - v.left >= 2 && v.bottom - v.top >= 2) {
      // Outlined in its own colour with a pen of 2, the column is one
      // solid rectangle a pixel wider and higher: filled as such.
      p.fillRect(QRect(v.left, v.top, v.right - v.left + 1, v.bottom - v.top + 1), platform::ToQColor(Colour));
    } else {
      // An empty bar comes here, since its top equals its bottom; below 2 pixels a plain fill
      // would not cover what the wide pen does.
      WideRectangle(p, v.left, v.top, v.right, v.bottom, Colour, 2, Colour);
    }
  }
  if (whole || within.intersects(ReadoutBand(key, L, left, top, right, bottom)))
    CordiaText(p, L.readout.x(), L.readout.y(), kReadoutCell, kReadoutWeight, ReadoutText(marker), RGB(0, 255, 0));
  p.restore();
}

QRect BarMeter::ValueReach(const Edges& v, bool marker) {
  // The column's wide pen reaches a pixel past its edges, and past three
  // where a side is shorter than the pen is wide.
  const int spare = marker ? 2 : 4;
  return platform::EdgeRect(v.left, v.top, v.right, v.bottom).adjusted(-spare, -spare, spare, spare);
}

QRect BarMeter::ReadoutBand(const FaceKey& key, const Layout& L, int left, int top, int right, int bottom) const {
  // The rows must come from the same y, cell and weight that Paint passes to CordiaText, or digits
  // would fall outside the repainted band. The text length is given as 0 because the readout's
  // place does not depend on it.
  return readoutBand_.For(key, 0, [&] {
    return TextBand(InstrumentArea(left, top, right, bottom), CordiaRows(L.readout.y(), kReadoutCell, kReadoutWeight));
  });
}

ShownState BarMeter::Shown(int left, int top, int right, int bottom) const {
  // The face as Paint keys it, with the readout box's colour and the
  // column's.
  const bool marker = Mode != 0;
  FaceKey face = FaceKeyFor(left, top, right, bottom, marker);
  const Edges v = ValueRect(ScaleLayout(face, left, top, right, bottom, marker), marker);
  // FaceKeyFor fills slots 0 to 6, so 7 and 8 are free here. Both stay 0 in marker mode, where
  // neither Alert nor Colour changes the picture.
  face.numbers[7] = !marker && Alert != 0 ? 1.0 : 0.0;
  face.numbers[8] = marker ? 0.0 : static_cast<double>(Colour);
  return {InstrumentArea(left, top, right, bottom), std::move(face),
          {static_cast<double>(v.left), static_cast<double>(v.top), static_cast<double>(v.right),
           static_cast<double>(v.bottom)},
          ReadoutText(marker)};
}

LiveAreas BarMeter::LiveArea(int left, int top, int right, int bottom) const {
  const bool marker = Mode != 0;
  const QRect area = InstrumentArea(left, top, right, bottom);
  const FaceKey key = FaceKeyFor(left, top, right, bottom, marker);
  const Layout& L = ScaleLayout(key, left, top, right, bottom, marker);
  const Edges v = ValueRect(L, marker);
  LiveAreas live;
  if (marker) {
    live.moving = ValueReach(v, true) & area;
  } else {
    // A column of another height differs from this one only between the
    // two tops: it stands on the same bottom, as wide, in the same colour.
    const Edges top{v.left, v.top, v.right, v.top};
    live.moving = ValueReach(top, false) & area;
  }
  live.readout = ReadoutBand(key, L, left, top, right, bottom);
  return live;
}

}  // namespace common::gauges
