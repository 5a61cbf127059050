#pragma once
// Drives a grid engine as the window does: a click is a press and a
// release at one point, a drag a press, one move and a release, typing one
// character event per key.
#include <QPoint>
#include <QString>

namespace testsupport {

// The centre of a cell of a block, in the grid's client pixels, by the
// cell size of its last layout.
template <class Engine>
QPoint CellCentre(const Engine& grid, int block, int row, int column) {
  const auto& b = grid.Block(block);
  return QPoint(b.BlockLeft + column * grid.ColumnWidth + grid.ColumnWidth / 2,
                b.BlockTop + row * grid.RowHeight + grid.RowHeight / 2);
}

template <class Grid>
void ClickAt(Grid& grid, int x, int y) {
  grid.OnLButtonDown(x, y);
  grid.OnLButtonUp(x, y);
}

template <class Grid>
void DragFromTo(Grid& grid, int x0, int y0, int x1, int y1) {
  grid.OnLButtonDown(x0, y0);
  grid.OnMouseMove(x1, y1);
  grid.OnLButtonUp(x1, y1);
}

template <class Grid>
void TypeKeys(Grid& grid, const QString& keys) {
  for (QChar k : keys) grid.OnChar(k.unicode());
}

}  // namespace testsupport

namespace testsupport {

// Clicks, drags and keys given as cells of a block, for a fixture that
// holds its grid in a member `grid` (Fixture derives from BlockDriver).
template <class Fixture>
struct BlockDriver {
  int X(int block, int column) const {
    const auto& g = Self().grid;
    return g.Block(block).BlockLeft + column * g.ColumnWidth + g.ColumnWidth / 2;
  }
  int Y(int block, int row) const {
    const auto& g = Self().grid;
    return g.Block(block).BlockTop + row * g.RowHeight + g.RowHeight / 2;
  }
  void Click(int block, int row, int column) {
    ClickAt(Self().grid, X(block, column), Y(block, row));
  }
  void Drag(int block, int fromRow, int fromColumn, int toRow, int toColumn) {
    DragFromTo(Self().grid, X(block, fromColumn), Y(block, fromRow), X(block, toColumn),
               Y(block, toRow));
  }
  void Type(const QString& keys) { TypeKeys(Self().grid, keys); }
  QString& Text(int block, int row, int column) {
    return Self().grid.Block(block).CellText[row][column];
  }

 private:
  Fixture& Self() { return static_cast<Fixture&>(*this); }
  const Fixture& Self() const { return static_cast<const Fixture&>(*this); }
};

}  // namespace testsupport
