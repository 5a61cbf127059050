/*
 * Paints a button face from back to front: fill, edges, then caption.
 */
#include "common/forms/widgets/EdgedButton.h"

#include <QPainter>

namespace common::forms {

void PaintEdgedButton(QPainter& p, const QRect& r, const EdgedLook& look, bool sunken, const QString& text) {
  p.fillRect(r, look.face);
  p.setPen(sunken ? look.dark : look.light);
  p.drawLine(r.topLeft(), r.topRight());
  p.drawLine(r.topLeft(), r.bottomLeft());
  // Drawn second, so the shared bottom-left and top-right corner pixels take this colour.
  p.setPen(sunken ? look.light : look.dark);
  p.drawLine(r.bottomLeft(), r.bottomRight());
  p.drawLine(r.topRight(), r.bottomRight());
  p.setPen(look.text);
  p.drawText(r, Qt::AlignCenter | Qt::TextSingleLine, text.left(260));
}

}  // namespace common::forms
