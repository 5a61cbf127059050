#pragma once
#include <QRegion>

class QWidget;

namespace platform {

// Asks `widget` to repaint what changed, as one rectangle around it (the
// window system copies each rectangle of a region to the screen apart,
// which costs more than what lies between them); nothing when nothing
// changed.
void InvalidateChanged(QWidget& widget, const QRegion& changed);

}  // namespace platform
