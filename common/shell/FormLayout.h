#pragma once
// The main form's layout arithmetic: the live view strip at the top left,
// the picture beside it and the page tabs below, from the client size and
// the width the live view needs.
#include <QRect>

namespace common::shell {

struct FormLayout {
  QRect liveView;
  QRect tabs;
  QRect picture;
};

FormLayout ComputeFormLayout(int clientWidth, int clientHeight, int liveViewWidth);

}  // namespace common::shell
