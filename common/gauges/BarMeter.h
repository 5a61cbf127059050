#pragma once
// The bar meter: a tall narrow instrument with a vertical scale of 21
// ticks, a column, a caption and a readout. In bar mode the column fills
// from the bottom up to the value; in marker mode a 4-pixel marker stands
// at the value on a scale shifted down by Offset. The owner keeps it as a
// member, sets its fields before every paint and calls Draw, which draws
// the bar in Mode 0 and the marker in any other Mode. The frame, the scale, the readout box and
// the caption are kept as an image while they stay the same.
#include <QRegion>
#include <QString>
#include <array>
#include <optional>

#include "common/gauges/PaintHelpers.h"
#include "common/gauges/ShownState.h"
#include "platform/Gdi.h"

class QPainter;

namespace common::gauges {

// Truncation toward zero; values that are not finite give 0.
int Trunc(double v);

// The bar-mode readout units both programs' meters have: 0 "%.2f", 1 volts
// "v.", 2 degrees "d.", 3 "°c" and 4 "%" with one decimal, any other kind
// "ms" with two decimals.
QString SharedUnitText(double value, int unitKind);

class BarMeter {
 public:
  // The bar-mode readout of a value for a unit kind; without one "%.2f".
  using UnitTextRule = QString (*)(double value, int unitKind);
  explicit BarMeter(UnitTextRule unitText = nullptr) : unitText_(unitText) {}

  int Mode = 0;      // 0 bar mode, otherwise marker mode (read by the owner)
  int Alert = 0;     // bar mode: non-zero draws the readout box red
  int UnitKind = 0;  // bar mode: the readout's format and unit
  double ScaleDivisor = 1.0;
  double Value = 0;
  double FullScale = 100;
  double Offset = 200.0;  // marker mode: the scale runs from -Offset
  QString Caption;
  platform::COLORREF Colour = platform::RGB(255, 0, 0);

  // The fixed settings of a meter of a live strip; its scale divisor 1.
  void SetUp(const QString& caption, double fullScale, int unitKind, platform::COLORREF colour) {
    Caption = caption;
    FullScale = fullScale;
    UnitKind = unitKind;
    Colour = colour;
    ScaleDivisor = 1.0;
  }

  // A rectangle by its edges (right and bottom exclusive).
  struct Edges {
    int left, top, right, bottom;
    bool operator==(const Edges&) const = default;
  };
  // Everything one draw puts where, for a rectangle and the fields.
  struct Layout {
    int l, t, r, b;        // the rectangle shrunk by 4
    int x1, x2, y0, yb;    // column left/right, column top, axis bottom
    std::array<int, 21> tickY;
    std::array<QString, 5> labels;  // of ticks 0, 5, 10, 15, 20
    int labelX;
    int frameBottom;                // Yf
    Edges readoutBox;
    Edges valueRect;                // the bar or the marker
    QPoint caption, readout;
    QString readoutText;
  };
  Layout Arrange(int left, int top, int right, int bottom, bool markerMode) const;

  void DrawBar(QPainter& painter, int left, int top, int right, int bottom);
  void DrawMarker(QPainter& painter, int left, int top, int right, int bottom);
  // DrawBar in Mode 0, DrawMarker otherwise. Given `within` (a paint
  // clipped to it), leaves out the column or marker and the readout where
  // they stand wholly outside it.
  void Draw(QPainter& painter, int left, int top, int right, int bottom, const QRect& within = QRect()) {
    Paint(painter, left, top, right, bottom, Mode != 0, within);
  }

  // What a draw into the rectangle shows.
  ShownState Shown(int left, int top, int right, int bottom) const;
  // The pixels of the rectangle's meter that the value moves: about the
  // column's top (the column below it stays) or the marker, and the
  // readout's band.
  LiveAreas LiveArea(int left, int top, int right, int bottom) const;
  FaceCache Face[2];  // readout box black and red

 private:
  UnitTextRule unitText_;
  void Paint(QPainter& p, int left, int top, int right, int bottom, bool markerMode, const QRect& within = QRect());
  // The pixels the column or the marker may cover.
  static QRect ValueReach(const Edges& v, bool markerMode);
  // The readout's band for a layout of the rectangle's face `key`.
  QRect ReadoutBand(const FaceKey& key, const Layout& L, int left, int top, int right, int bottom) const;
  // The value's column and readout into a layout whose scale is placed.
  void ArrangeValue(Layout& L, bool markerMode) const;
  // The value's column in a layout whose scale is placed.
  Edges ValueRect(const Layout& L, bool markerMode) const;
  // The readout of the value (kept for the last value, unit and mode).
  QString ReadoutText(bool markerMode) const;
  struct KeptReadout {
    double value;
    int unitKind;
    bool marker;
    QString text;
  };
  mutable std::optional<KeptReadout> readout_;
  // What the scale and the face depend on for the rectangle and the mode:
  // the rectangle, the mode, the scale and the caption.
  FaceKey FaceKeyFor(int left, int top, int right, int bottom, bool markerMode) const;
  // The layout of the scale for the face of `key`, kept while it stays the
  // same (its value's column and readout are those of the last arrange).
  const Layout& ScaleLayout(const FaceKey& key, int left, int top, int right, int bottom, bool markerMode) const;
  struct ArrangedScale {
    FaceKey key;
    Layout layout;
  };
  mutable std::optional<ArrangedScale> scale_;
  mutable KeptBand readoutBand_;
};

}  // namespace common::gauges
