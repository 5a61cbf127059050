#pragma once
// Painting steps of the stacked tables: a table's yellow axis row, blue
// label column and caption, its anchor and range, its heat bands and its
// live marker.
#include <QRect>
#include <QString>

#include "common/grids/GridPaint.h"

namespace platform {
class TextCache;
}

namespace common::grids {

inline constexpr platform::COLORREF kGridAxisYellow = platform::RGB(255, 255, 0);
inline constexpr platform::COLORREF kGridLabelBlue = platform::RGB(0, 176, 240);

// The axis row right of the label column, the label column from the left
// edge with the corner, and the caption 18 pixels above the table.
void PaintTableHead(QPainter& p, const TableFrame& t, platform::TextCache& font, const QString& caption);
// The anchor and, with a range, the range of a table whose range is drawn
// from the cell boundary on the left and by the drag's direction on top.
void PaintSelection(QPainter& p, const TableFrame& t, const GridBlock& g, bool rangeSelected);
// The twelve heat bands over the table's own colour range, spread evenly
// over it; row skipRow left white (-1: none).
void PaintHeatBands(QPainter& p, const TableFrame& t, const GridBlock& g, int skipRow);
// A red 3-pixel outline of a rectangle.
void PaintMarker(QPainter& p, const QRect& r);
void PaintMarker(QPainter& p, const PixelBox& b);
// The pixels the outline of PaintMarker covers: its 3-pixel pen reaches
// past the box's edges.
QRect MarkerArea(const PixelBox& b);

}  // namespace common::grids
