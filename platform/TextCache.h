#pragma once
// Short texts that come back on every paint (the cell texts of a grid):
// each text is rendered once per colour into a small image with a
// transparent background, and later paints only copy that image, so a
// repaint neither shapes nor rasterises the same texts again.
#include <QFont>
#include <QHash>
#include <QImage>
#include <QString>
#include <utility>

#include "platform/Gdi.h"

class QPainter;

namespace platform {

class TextCache {
 public:
  explicit TextCache(const QFont& font, int maxEntries = 2048);

  const QFont& Font() const { return font_; }
  // Height of a text's image, in pixels.
  int Height() const { return height_; }

  // As TextOut: the text's cell top-left at (x, y), in the cache's font.
  void TextOut(QPainter& p, int x, int y, const QString& text, COLORREF colour);
  // The width TextOut gives the text (its advance), from the image it
  // draws, so that a text once drawn is not measured again.
  int Width(QPainter& p, const QString& text, COLORREF colour);

 private:
  const QImage& Rendered(const QString& text, COLORREF colour, qreal ratio);
  // The pixel ratio of what `p` paints into.
  static qreal RatioOf(QPainter& p);

  QFont font_;
  int maxEntries_;
  int ascent_;
  int height_;
  qreal ratio_ = 0;
  QHash<std::pair<QString, quint32>, QImage> images_;
};

}  // namespace platform
