#pragma once
// Drives a grid engine as the window does: a click is a press and a
// release at one point, a drag a press, one move and a release, typing one
// character event per key.
#include <QString>

namespace testsupport {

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
