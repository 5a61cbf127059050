#pragma once
// The texts of a map grid as the edit commands see them: 40 x 40 texts,
// [row][column], row 0 the column axis, column 0 the row axis, (0, 0) the
// caption; and the selected block between an anchor and a current cell.
#include <QString>

namespace common::mapedit {

inline constexpr int kGridTexts = 40;
using GridTexts = QString[kGridTexts][kGridTexts];

// An index kept inside the texts.
inline int TextIndex(int i) { return i < 0 ? 0 : (i >= kGridTexts ? kGridTexts - 1 : i); }
inline QString& TextAt(GridTexts& t, int row, int column) { return t[TextIndex(row)][TextIndex(column)]; }

struct BlockCorners {
  int anchorRow = 1, anchorColumn = 1;
  int currentRow = 0, currentColumn = 0;

  int FirstRow() const { return TextIndex(anchorRow < currentRow ? anchorRow : currentRow); }
  int LastRow() const { return TextIndex(anchorRow < currentRow ? currentRow : anchorRow); }
  int FirstColumn() const { return TextIndex(anchorColumn < currentColumn ? anchorColumn : currentColumn); }
  int LastColumn() const { return TextIndex(anchorColumn < currentColumn ? currentColumn : anchorColumn); }
  // A block anchored on an axis stays on that axis line, as the grid
  // paints it.
  BlockCorners OnAxisLine() const {
    BlockCorners b = *this;
    if (b.anchorRow == 0) b.currentRow = 0;
    if (b.anchorColumn == 0) b.currentColumn = 0;
    return b;
  }
};

// The texts that values take: data cells, row-axis cells (column 0) and
// column-axis cells (row 0).
struct CellFormats {
  QString (*data)(double);
  QString (*rowAxis)(double);
  QString (*columnAxis)(double);
};

}  // namespace common::mapedit
