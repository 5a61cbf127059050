#pragma once
// The engine-speed and air-fuel-ratio dials of the live monitor. The owner
// keeps a dial as a member, sets its fields before every paint and has it
// draw into the owner's painter. The bezel, the caption and the scale are
// kept as an image while the settings and the size stay the same; the
// readout, the needle and the hub are drawn every time.
#include <QString>

#include "v9/live/GaugeGeometry.h"
#include "v9/live/PaintHelpers.h"

class QPainter;

namespace v9 {

class DialGauge {
 public:
  virtual ~DialGauge() = default;

  int Divisions = 1;          // major divisions N (N + 1 labels)
  float NeedleAngle = 90;     // written by Draw
  float Value = 0;
  float LabelDivisor = 1;     // label k stands for k x LabelDivisor
  float ScaleStart = 0;       // the first label, in label units
  float ScaleEnd = 1;         // the value at the end of the scale
  QString Caption;

  // Paints the dial into the rectangle (right and bottom exclusive) and
  // updates NeedleAngle.
  void Draw(QPainter& painter, int left, int top, int right, int bottom);

  // The readout text of the current value.
  virtual QString ReadoutText() const = 0;

  live::FaceCache Face;

 protected:
  explicit DialGauge(bool afrDial) : afr_(afrDial) {}

 private:
  void DrawFace(QPainter& p, const gauge::DialBox& box) const;
  void DrawReadout(QPainter& p, const gauge::DialBox& box) const;
  void DrawNeedle(QPainter& p, const gauge::DialBox& box);
  bool afr_;
};

// Yellow scale, labels in thousands, whole-number readout.
class CGaugeRpmWnd : public DialGauge {
 public:
  CGaugeRpmWnd() : DialGauge(false) {}
  QString ReadoutText() const override;
};

// Colour-graded scale and a readout with one decimal.
class CGaugeAfrWnd : public DialGauge {
 public:
  CGaugeAfrWnd() : DialGauge(true) {}
  QString ReadoutText() const override;
};

}  // namespace v9
