#include "common/grids/ShownTexts.h"

#include <QPoint>
#include <QRect>
#include <algorithm>
#include <cstring>

namespace common::grids {

namespace {
// The same characters in the same place: a text copied and not written
// since (a write to either copy gives it characters of its own).
bool SameText(const QString& a, const QString& b) { return a.constData() == b.constData() && a.size() == b.size(); }

void KeepText(QString& kept, const QString& text) {
  if (!SameText(kept, text)) kept = text;
}

bool Unchanged(const QString& kept, const QString& text) { return SameText(kept, text) || kept == text; }

// A row of texts that all still share their characters with the kept row:
// the strings are then alike byte for byte (a string is its data, its
// characters' place and its size), so one comparison tells the whole row.
static_assert(sizeof(QString) == 2 * sizeof(void*) + sizeof(qsizetype), "a QString is its three fields");
bool RowShared(const QString* kept, const QString* texts, int count) {
  return std::memcmp(static_cast<const void*>(kept), static_cast<const void*>(texts),
                     static_cast<size_t>(count) * sizeof(QString)) == 0;
}
}  // namespace

void ShownTexts::Keep(const GridBlock& g, int rows, int columns, bool afr) {
  if (rows != rows_ || columns != columns_ || afr != afr_) {
    texts_.assign(static_cast<size_t>((rows + 1) * (columns + 1)), QString());
    afrTexts_.assign(afr ? texts_.size() : 0, QString());
  }
  rows_ = rows;
  columns_ = columns;
  afr_ = afr;
  size_t i = 0;
  for (int r = 0; r <= rows; ++r)
    for (int c = 0; c <= columns; ++c, ++i) {
      KeepText(texts_[i], g.CellText[r][c]);
      if (afr) KeepText(afrTexts_[i], g.AfrOverlay[r][c]);
    }
}

QRegion ShownTexts::Changed(const GridBlock& g, int left, int top, int w, int h, int textHeight,
                            const Reach& reach) const {
  QRegion region;
  static const QString none;
  const int perRow = columns_ + 1;
  for (int r = 0; r <= rows_; ++r) {
    size_t i = static_cast<size_t>(r * perRow);
    if (RowShared(&texts_[i], g.CellText[r], perRow) && (!afr_ || RowShared(&afrTexts_[i], g.AfrOverlay[r], perRow)))
      continue;
    for (int c = 0; c <= columns_; ++c, ++i) {
      const QString& text = g.CellText[r][c];
      const QString& afr = afr_ ? g.AfrOverlay[r][c] : none;
      const QString& wasAfr = afr_ ? afrTexts_[i] : none;
      if (Unchanged(texts_[i], text) && Unchanged(wasAfr, afr)) continue;
      const int farthest = std::max(reach(text, afr), reach(texts_[i], wasAfr));
      const int x = left + c * w, y = top + r * h;
      region += QRect(QPoint(x - 4, y - 3), QPoint(x + farthest + 8, y + textHeight + 2));
    }
  }
  return region;
}

}  // namespace common::grids
