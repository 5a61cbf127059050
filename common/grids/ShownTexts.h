#pragma once
// The texts of one table as a paint showed them, and the strips of the
// cells whose texts have changed since: what a repaint of changed texts
// has to cover. The texts are kept as shared copies: a cell whose text was
// not written since still shares its characters with the copy, which
// tells it unchanged without comparing them, so a live frame that writes
// one cell looks at the characters of that cell alone.
#include <QRegion>
#include <QString>
#include <functional>
#include <vector>

#include "common/grids/GridBlock.h"

namespace common::grids {

class ShownTexts {
 public:
  // Keeps the texts of block g's rows 0..rows by columns 0..columns, and
  // its AFR texts with `afr` (a cell still sharing its text is left as it
  // is).
  void Keep(const GridBlock& g, int rows, int columns, bool afr);

  // How far right of its cell's left edge a cell's text and AFR text reach.
  using Reach = std::function<int(const QString& text, const QString& afr)>;
  // The cells kept whose texts differ in g now, each as a strip from 4
  // pixels left of its cell's left edge to 8 pixels right of the farther
  // reach of its old and new texts, and from 3 pixels above its top to 2
  // below `textHeight`. Cells are w x h pixels from (left, top).
  QRegion Changed(const GridBlock& g, int left, int top, int w, int h, int textHeight,
                  const Reach& reach) const;

 private:
  int rows_ = -1, columns_ = -1;
  bool afr_ = false;
  std::vector<QString> texts_, afrTexts_;  // row by row
};

}  // namespace common::grids
