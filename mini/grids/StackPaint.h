#pragma once
// Painting steps of the stacked trim grids: the white panel behind the
// tables, a table's yellow axis row, blue label column and caption, its
// anchor and range, and its live marker.
#include <QRect>
#include <QString>

#include "common/grids/GridPaint.h"

namespace platform {
class TextCache;
}

namespace mini {

inline constexpr platform::COLORREF kAxisYellow = platform::RGB(255, 255, 0);
inline constexpr platform::COLORREF kLabelBlue = platform::RGB(0, 176, 240);

// The axis row right of the label column, the label column from the left
// edge with the corner, and the caption 18 pixels above the table.
void PaintTableHead(QPainter& p, const common::grids::TableFrame& t, platform::TextCache& font,
                    const QString& caption);
// The anchor and, with a range, the range of a table whose range is drawn
// from the cell boundary on the left and by the drag's direction on top.
void PaintSelection(QPainter& p, const common::grids::TableFrame& t, const common::grids::GridBlock& g,
                    bool rangeSelected);
// The twelve heat bands over the table's own colour range, row 3 left
// white.
void PaintHeatBands(QPainter& p, const common::grids::TableFrame& t, const common::grids::GridBlock& g);
// A red 3-pixel outline of a rectangle.
void PaintMarker(QPainter& p, const QRect& r);

}  // namespace mini
