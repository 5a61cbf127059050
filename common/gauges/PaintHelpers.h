#pragma once
// Small drawing steps the instruments share: gradient fills, the dials'
// centred texts in points, rectangles with wide pens, and the cache of an
// instrument's unchanging parts.
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QTextLayout>
#include <array>
#include <functional>
#include <optional>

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
// The font CentredText writes in.
QFont CentredFont(double points);

// Text in "Cordia New" of a character cell `cellHeight` pixels high, with
// its cell's top-left at (x, y). That face has small glyphs low in a tall
// cell; the installed stand-in is sized and placed to match.
void CordiaText(QPainter& p, int x, int y, int cellHeight, int weight, const QString& text,
                platform::COLORREF colour);
// The kept line of `text` in `font`, once the text was met before (none
// for a text met first, an empty one or one with a line break). Drawn with
// its top at a baseline less its ascent, it gives the pixels of
// QPainter::drawText at that baseline.
std::optional<QTextLine> KeptLine(const QFont& font, const QString& text);
// As platform::TextOut (the painter's font, the cell's top-left at x, y),
// from the kept line of the text.
void ShapedTextOut(QPainter& p, int x, int y, const QString& text, platform::COLORREF colour);
// The installed font CordiaText draws in for that cell height and weight.
QFont CordiaFont(int cellHeight, int weight);
// The rows of pixels CordiaText's glyphs can cover for a cell at `y`, as
// the span [top, bottom) of a band.
struct TextRows {
  int top = 0, bottom = 0;
};
TextRows CordiaRows(int y, int cellHeight, int weight);
// The rows a line of `font` whose top is at `y` can cover (a text written
// with platform::TextOut, or centred by CentredText).
TextRows LineRows(const QFont& font, int y);
// The band of `within` those rows cross: the room of a readout, whatever
// its length.
QRect TextBand(const QRect& within, TextRows rows);


// A rectangle [left, right) x [top, bottom) filled with `brush` and outlined
// with a pen of `penWidth` pixels centred on its edge.
void WideRectangle(QPainter& p, int left, int top, int right, int bottom, platform::COLORREF pen,
                   int penWidth, platform::COLORREF brush);

// What an instrument's unchanging parts depend on: a few numbers and one
// text. Keys are alike when their numbers are alike bit for bit and their
// texts are equal.
struct FaceKey {
  std::array<double, 9> numbers{};
  QString text;
  bool operator==(const FaceKey& other) const;
};

// A readout's band kept while what places it stays the same (measuring
// fonts on every live frame would cost more than the paint it spares).
class KeptBand {
 public:
  // The band for `key` and `length`, worked out by `band` when they changed.
  template <class Band>
  QRect For(const FaceKey& key, int length, Band&& band) {
    if (!valid_ || length != length_ || !(key == key_)) {
      band_ = band();
      key_ = key;
      length_ = length;
      valid_ = true;
    }
    return band_;
  }

 private:
  bool valid_ = false;
  FaceKey key_;
  int length_ = 0;
  QRect band_;
};

// An image of an instrument's parts that stay the same from frame to frame,
// kept while its key does not change. `area` is the part of the owner's
// coordinates the image covers.
class FaceCache {
 public:
  // Draws the cached image into `p`, painting it first with `paint` (in the
  // owner's coordinates) when the key has changed or caching is off.
  void Draw(QPainter& p, const QRect& area, const FaceKey& key,
            const std::function<void(QPainter&)>& paint);
  bool Enabled = true;
  // The face stands on black (a live strip): the image is kept laid over
  // black, so that drawing it copies pixels without blending them, and a
  // face drawn without the cache is drawn over a black fill of its area.
  // Either way the pixels are those of the face drawn over black.
  bool OnBlack = false;
  int Renders = 0;  // how often the image was painted

 private:
  QImage image_;
  FaceKey key_;
  QRect area_;
  bool onBlack_ = false;  // the image was laid over black
};

}  // namespace common::gauges
