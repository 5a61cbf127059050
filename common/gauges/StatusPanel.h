#pragma once
// The ECU status panel at the right end of a live strip: two set
// markers "1" and "2" (table sets A and B) over a status box. A red square
// behind a marker shows the set selected on the PC; a red-to-blue disc the
// set the ECU reports, a black-to-grey disc the other. The panel records
// the markers' centres so that the owner can turn a click into a set. It is
// kept as an image while its inputs and its rectangle stay the same; the
// code line, which changes with every code, is drawn over it.
#include <QPoint>
#include <QRectF>
#include <QRegion>
#include <QString>

#include "common/gauges/PaintHelpers.h"
#include "common/gauges/ShownState.h"

class QPainter;

namespace common::gauges {

class StatusPanel {
 public:
  // `codeFormat` is the code line's printf form (" Code:%d").
  explicit StatusPanel(const char* codeFormat = " Code:%d") : codeFormat_(codeFormat) {}

  int ErrorFlag = 0;    // non-zero: " Error" and the code on red
  int SelectedSet = 1;  // 0 frames marker "1", 1 marker "2", other neither
  int StatusCode = 0;   // 0 lights marker "1", 1 marker "2", other neither
  int ErrorCode = 0;    // the number of the code line
  QPoint MarkerCentre[2] = {};  // written by Draw, in the owner's coordinates

  // The marker (0 set A, 1 set B) whose 36 x 36 square around its centre
  // holds the point, -1 when none; where the squares overlap, marker 1.
  int MarkerAt(QPoint p) const;

  // Where one draw puts things.
  struct Layout {
    int boxLeft, boxTop, boxRight, boxBottom;  // the status box
    int fontHeight;
    QPoint noError, error, code;  // top-left of " No Error.", " Error", the code line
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

  // What a draw into the rectangle shows.
  ShownState Shown(int left, int top, int right, int bottom) const;
  // The pixels of the rectangle's panel that a new code changes: the code
  // line's band (nothing without an error).
  LiveAreas LiveArea(int left, int top, int right, int bottom) const;
  FaceCache Face;

 private:
  const char* codeFormat_;
  // What the face depends on for the rectangle.
  FaceKey FaceKeyFor(int left, int top, int right, int bottom) const;
  static QFont CodeFont(const Layout& l);
  mutable KeptBand codeBand_;
  void Paint(QPainter& p, const Layout& l, int left, int top, int right, int bottom) const;
};

}  // namespace common::gauges
