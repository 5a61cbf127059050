#pragma once
// Small drawing steps the instruments share: gradient fills, the dials'
// centred texts in points, rectangles with wide pens, and the cache of an
// instrument's unchanging parts.
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <functional>

#include "platform/Gdi.h"

class QPainter;

namespace common::gauges {

enum class Gradient { Down, Diagonal, Across };  // at 90, at 45, at 0 degrees

// Fills the ellipse in `r` with a linear gradient laid over `over`.
void FillEllipseGradient(QPainter& p, const QRectF& r, const QRectF& over, const QColor& from,
                         const QColor& to, Gradient g);

// Text centred on `topCentre` (the middle of its top edge), bold "Times New
// Roman" of `points` points.
void CentredText(QPainter& p, const QString& text, QPointF topCentre, double points,
                 const QColor& colour);

// Text in "Cordia New" of a character cell `cellHeight` pixels high, with
// its cell's top-left at (x, y). That face has small glyphs low in a tall
// cell; the installed stand-in is sized and placed to match.
void CordiaText(QPainter& p, int x, int y, int cellHeight, int weight, const QString& text,
                platform::COLORREF colour);
// The installed font CordiaText draws in for that cell height and weight.
QFont CordiaFont(int cellHeight, int weight);

// A rectangle [left, right) x [top, bottom) filled with `brush` and outlined
// with a pen of `penWidth` pixels centred on its edge.
void WideRectangle(QPainter& p, int left, int top, int right, int bottom, platform::COLORREF pen,
                   int penWidth, platform::COLORREF brush);

// An image of an instrument's parts that stay the same from frame to frame,
// kept while its key does not change. `area` is the part of the owner's
// coordinates the image covers.
class FaceCache {
 public:
  // Draws the cached image into `p`, painting it first with `paint` (in the
  // owner's coordinates) when the key has changed or caching is off.
  void Draw(QPainter& p, const QRect& area, const QString& key,
            const std::function<void(QPainter&)>& paint);
  bool Enabled = true;
  int Renders = 0;  // how often the image was painted

 private:
  QImage image_;
  QString key_;
  QRect area_;
};

}  // namespace common::gauges
