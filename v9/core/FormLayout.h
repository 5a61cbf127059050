#pragma once
// The main form's layout arithmetic: the live view, the page tabs and the
// picture, from the client size and the width the live view needs.
#include <QRect>

namespace v9 {

struct FormLayout {
  QRect liveView;
  QRect tabs;
  QRect picture;
};

FormLayout ComputeFormLayout(int clientWidth, int clientHeight, int liveViewPreferredWidth);

}  // namespace v9
