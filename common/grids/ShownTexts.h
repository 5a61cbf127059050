#pragma once
// The texts of one table as a paint showed them, and the strips of the
// cells whose texts have changed since: what a repaint of changed texts
// has to cover.
#include <QRegion>
#include <QString>
#include <functional>
#include <vector>

#include "common/grids/GridBlock.h"

namespace common::grids {

class ShownTexts {
 public:
  // Keeps the texts of block g's rows 0..rows by columns 0..columns, and
  // its AFR texts with `afr`.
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
