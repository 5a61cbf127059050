#pragma once
// The ECU status panel at the right end of the live monitor: two set
// markers "1" and "2" (table sets A and B) over a status box. A red square
// behind a marker shows the set selected on the PC; a red-to-blue disc the
// set the ECU reports, a black-to-grey disc the other. The panel records
// the markers' centres so that the owner can turn a click into a set. It is
// kept as an image while its inputs and its rectangle stay the same.
#include <QPoint>
#include <QRectF>
#include <QString>

#include "v9/live/PaintHelpers.h"

class QPainter;

namespace v9 {

class CInfoMapWnd {
 public:
  int ErrorFlag = 0;    // non-zero: " Error" and the code on red
  int SelectedSet = 1;  // 0 frames marker "1", 1 marker "2", other neither
  int StatusCode = 0;   // 0 lights marker "1", 1 marker "2", other neither
  int ErrorCode = 0;    // the number after " Code:"
  QPoint MarkerCentre[2] = {};  // written by Draw, in the owner's coordinates

  // Where one draw puts things.
  struct Layout {
    int boxLeft, boxTop, boxRight, boxBottom;  // the status box
    int fontHeight;
    QPoint noError, error, code;  // top-left of " No Error.", " Error", " Code:%d"
    float d;                      // the markers' side
    QRectF markerBox[2];          // before the inset of 2
    QPoint centre[2];
  };
  static Layout Arrange(int left, int top, int right, int bottom);

  // The marker's parts for its box: the frame square by its edges, the
  // ring, the disc and the label's top-centre point and size in points.
  struct Marker {
    int frameLeft, frameTop, frameRight, frameBottom;
    QRectF ring, disc;
    QPointF label;
    double labelPoints;
  };
  static Marker ArrangeMarker(const QRectF& box);

  void Draw(QPainter& painter, int left, int top, int right, int bottom);

  live::FaceCache Face;

 private:
  void Paint(QPainter& p, const Layout& l, int left, int top, int right, int bottom) const;
};

}  // namespace v9
