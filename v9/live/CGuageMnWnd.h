#pragma once
// The dial of the manual trim monitor: a coloured face, a scale of major
// ticks only, a small boxed readout and a thin needle. The face and the
// scale are kept as an image while the settings and the size stay the
// same.
#include <QString>

#include "v9/live/GaugeGeometry.h"
#include "common/gauges/PaintHelpers.h"

class QPainter;

namespace v9 {

class CGuageMnWnd {
 public:
  // The face colour: (0, any, any) red, (1, 0, any) blue, (1, 1, 0) red,
  // (1, 1, 1) yellow.
  int FaceFlag1 = 0, FaceFlag2 = 0, FaceFlag3 = 0;
  float NeedleAngle = 180;  // written by Draw
  float Span = 10;          // the needle's value range over the sweep
  float LabelStep = 1;      // label index to label text
  float Value = 0;
  float ScaleStart = -3.0f;  // the first label index (truncated)
  int Divisions = 1;         // N divisions, N + 1 labelled ticks
  int OffsetMode = 0;        // offset added to Value: 5, 5, 50, 30 for modes 0..3

  void Draw(QPainter& painter, int left, int top, int right, int bottom);

  // The face's two gradient colours for the flags.
  struct FaceColours {
    QColor top, bottom;
  };
  FaceColours Colours() const;

  // The readout box and where its text starts.
  struct Readout {
    QRectF box;
    QPoint text;
  };
  static Readout PlaceReadout(const gauge::DialBox& box);

  common::gauges::FaceCache Face;

 private:
  void DrawFace(QPainter& p, const gauge::DialBox& box) const;
};

}  // namespace v9
