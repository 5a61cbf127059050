#include "mini/app/LiveViewBase.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>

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

namespace {

// The strip until the live display is built: a dark face.
class PlainLiveView : public CLiveViewBase {
 public:
  using CLiveViewBase::CLiveViewBase;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), QColor(20, 20, 20));
  }
};

LiveViewFactory gFactory = nullptr;

}  // namespace

void SetLiveViewFactory(LiveViewFactory factory) { gFactory = factory; }

CLiveViewBase* CreateLiveView(FrameModel& frame, QWidget* parent) {
  if (gFactory)
    if (CLiveViewBase* view = gFactory(frame, parent)) return view;
  auto* view = new PlainLiveView(parent);
  view->PreferredWidth = 600;
  return view;
}

}  // namespace mini
