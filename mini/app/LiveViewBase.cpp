#include "mini/app/LiveViewBase.h"

#include <QContextMenuEvent>
#include <QMenu>

#include "mini/core/FrameModel.h"
#include "mini/res/Resources.h"

namespace mini {

void CLiveViewBase::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  if (Relayout) Relayout();
}

void CLiveViewBase::contextMenuEvent(QContextMenuEvent* e) {
  QMenu menu(this);
  for (const minires::MenuItem& item : minires::AfrMeterMenu()) {
    const int id = item.id;
    menu.addAction(item.text, this, [this, id] {
      if (SendCommand) SendCommand(id);
    });
  }
  menu.exec(e->globalPos());
}

}  // namespace mini
