#pragma once
// The painting of the datalog view: the stacked channel graphs and the
// position strip, with the positions the mouse handling reads back.
#include <QRect>
#include <QRegion>
#include <QStaticText>
#include <array>

#include "common/datalog/TracePlot.h"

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
  // The right end of the title boxes and their texts, which stand over the
  // traces' left end (found by the last paint).
  int TitleRight = kDatalogTrackLeft;
  // The texts of each graph's scale, laid out once for its maximum, and
  // its title.
  std::array<std::array<QStaticText, 5>, kDatalogGraphChannels> ScaleTexts;
  std::array<double, kDatalogGraphChannels> ScaleMaximum{};
  std::array<QStaticText, kDatalogGraphChannels> Titles;
  // Each channel's trace, kept between paints.
  std::array<common::datalog::TracePlot, kDatalogGraphChannels> Traces;

  int TrackLeft() const { return TrackRect.left(); }
  int TrackRight() const { return TrackRect.left() + TrackRect.width(); }
};

// Paints the whole content for a client area of width w and height h
// scrolled down by scrollY (the painter draws in content coordinates; the
// strip stays at the top of the visible area).
void DrawDatalogGraphs(QPainter& painter, const DatalogStore& store, DatalogViewState& state,
                       int w, int h, int scrollY);
// The same, drawing only what reaches into `dirty` (content coordinates);
// the painter must be clipped to it.
void DrawDatalogGraphs(QPainter& painter, const DatalogStore& store, DatalogViewState& state,
                       int w, int h, int scrollY, const QRegion& dirty);


}  // namespace v9
