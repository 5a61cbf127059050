#pragma once
// Where the main form puts its children: the live view strip at the top
// left, the picture beside it and the page tabs below.
#include <QRect>

namespace mini {

struct FormLayout {
  QRect liveView;
  QRect tabs;
  QRect picture;
};

// For a client area of w x h and the width the live view last drew.
FormLayout ComputeFormLayout(int w, int h, int liveViewWidth);

}  // namespace mini
