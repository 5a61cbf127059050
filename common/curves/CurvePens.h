#pragma once
// The colours and the line of the curve plots: axes and labels black, the
// live marker and titles red, the second curve blue, dotted grid lines
// grey.
#include <Qt>

#include "platform/Gdi.h"

class QPainter;

namespace common::curves {

inline constexpr platform::COLORREF kBlack = platform::RGB(0, 0, 0);
inline constexpr platform::COLORREF kRed = platform::RGB(255, 0, 0);
inline constexpr platform::COLORREF kBlue = platform::RGB(0, 0, 255);
inline constexpr platform::COLORREF kGrey = platform::RGB(192, 192, 192);

// A line from (x1, y1) to (x2, y2) in the colour, width and style.
void DrawLine(QPainter& p, int x1, int y1, int x2, int y2, platform::COLORREF colour, int width = 1,
              Qt::PenStyle style = Qt::SolidLine);

}  // namespace common::curves
