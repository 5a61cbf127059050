#pragma once
// The face of the owner-drawn buttons of the dialogs: one fill colour, a
// one-pixel edge that is raised (light above and left, dark below and
// right) or sunken (the other way round), and the caption centred on one
// line.
#include <QColor>
#include <QRect>
#include <QString>

class QPainter;

namespace common::forms {

struct EdgedLook {
  QColor face;
  QColor text{255, 255, 255};
  QColor light{255, 255, 255};
  QColor dark{64, 64, 64};
};

void PaintEdgedButton(QPainter& p, const QRect& r, const EdgedLook& look, bool sunken, const QString& text);

}  // namespace common::forms
