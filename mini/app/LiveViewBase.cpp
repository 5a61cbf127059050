/*
 * Runs the Relayout callback, if one is set, after each resize.
 */
#include "mini/app/LiveViewBase.h"

namespace mini {

void CLiveViewBase::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  if (Relayout) Relayout();
}

}  // namespace mini
