#include "common/grids/ShownTexts.h"

#include <QPoint>
#include <QRect>
#include <algorithm>

namespace common::grids {

void ShownTexts::Keep(const GridBlock& g, int rows, int columns, bool afr) {
  rows_ = rows;
  columns_ = columns;
  afr_ = afr;
  const size_t cells = static_cast<size_t>((rows + 1) * (columns + 1));
  texts_.resize(cells);
  afrTexts_.resize(afr ? cells : 0);
  size_t i = 0;
  for (int r = 0; r <= rows; ++r)
    for (int c = 0; c <= columns; ++c, ++i) {
      texts_[i] = g.CellText[r][c];
      if (afr) afrTexts_[i] = g.AfrOverlay[r][c];
    }
}

QRegion ShownTexts::Changed(const GridBlock& g, int left, int top, int w, int h, int textHeight,
                            const Reach& reach) const {
  QRegion region;
  static const QString none;
  size_t i = 0;
  for (int r = 0; r <= rows_; ++r)
    for (int c = 0; c <= columns_; ++c, ++i) {
      const QString& text = g.CellText[r][c];
      const QString& afr = afr_ ? g.AfrOverlay[r][c] : none;
      const QString& wasAfr = afr_ ? afrTexts_[i] : none;
      if (text == texts_[i] && afr == wasAfr) continue;
      const int farthest = std::max(reach(text, afr), reach(texts_[i], wasAfr));
      const int x = left + c * w, y = top + r * h;
      region += QRect(QPoint(x - 4, y - 3), QPoint(x + farthest + 8, y + textHeight + 2));
    }
  return region;
}

}  // namespace common::grids
