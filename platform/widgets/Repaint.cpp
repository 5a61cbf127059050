/*
 * Shrinks the changed region to its bounding rectangle and schedules one repaint.
 */
#include "platform/widgets/Repaint.h"

#include <QWidget>

namespace platform {

void InvalidateChanged(QWidget& widget, const QRegion& changed) {
  if (!changed.isEmpty()) widget.update(changed.boundingRect());
}

}  // namespace platform
