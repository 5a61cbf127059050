#pragma once
// The painting of the datalog view: the stacked channel graphs and the
// position strip, with the positions the mouse handling reads back.
#include <QLineF>
#include <QPointF>
#include <QRect>
#include <vector>

#include "v9/core/FrameModel.h"
#include "v9/live/DatalogGraph.h"

class QPainter;

namespace v9 {

struct DatalogViewState {
  QRect ClientRect;  // left 40, right client width - 10
  QRect TrackRect;
  double GraphWidth = 0;
  int ScrollY = 0;
  double ThumbWidth = 0;
  QRect ThumbRect{0, 5, 0, 16};  // top 5, bottom 21
  ThumbPlace Thumb;
  double MarkerX = 0;
  int MarkerLeft = 0;
  int CursorX = kDatalogTrackLeft;
  int ValueOffset = 0;
  // Two points per pixel column (its lowest and highest value), allocated
  // once.
  std::vector<QPointF> Points = std::vector<QPointF>(2 * kDatalogMaxColumns);
  std::vector<QLineF> Segments = std::vector<QLineF>(2 * kDatalogMaxColumns);
  std::vector<ColumnRange> Columns = std::vector<ColumnRange>(kDatalogMaxColumns);

  int TrackLeft() const { return TrackRect.left(); }
  int TrackRight() const { return TrackRect.left() + TrackRect.width(); }
};

// Paints the whole content for a client area of width w and height h
// scrolled down by scrollY (the painter draws in content coordinates; the
// strip stays at the top of the visible area).
void DrawDatalogGraphs(QPainter& painter, const DatalogStore& store, DatalogViewState& state,
                       int w, int h, int scrollY);

}  // namespace v9
