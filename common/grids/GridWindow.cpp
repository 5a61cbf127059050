#include "common/grids/GridWindow.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "common/grids/GridEngine.h"
#include "common/grids/GridPaint.h"
#include "platform/Gdi.h"
#include "platform/widgets/Repaint.h"

namespace common::grids {

GridWindow::GridWindow(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::ClickFocus);
}

GridWindow::~GridWindow() = default;

bool GridWindow::IsFrameAccelerator(const QKeyEvent& event) {
  const Qt::KeyboardModifiers mods = event.modifiers();
  if (mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return true;
  switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
      return true;
    case Qt::Key_R:
    case Qt::Key_I:
      return !(mods & Qt::ShiftModifier);
    default:
      return false;
  }
}

void GridWindow::RepaintChanged() {
  ++Core().RepaintsAsked;
  const QRegion changed = Core().ChangedRegion(rect());
  if (!Core().PaintsInBoxes())
    platform::InvalidateChanged(*this, changed);
  else if (!changed.isEmpty())
    update(PaintBoxRegion(changed));
}

void GridWindow::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  // A partial repaint tells the grid its clip, so it skips what cannot
  // reach it.
  const bool partial = event->region() != QRegion(rect());
  // What changed outside a partial repaint (asked for by someone else) is
  // still painted: the grid counts it as shown once this paint is over. A
  // grid that remembers nothing answers the whole client every time, and
  // asking for the rest again would never end.
  const QRegion missed = partial && Core().TracksPaint()
                             ? Core().ChangedRegion(rect()) - event->region()
                             : QRegion();
  const QColor face = palette().color(QPalette::Button);
  if (partial) {
    // (Each piece filled apart leaves the pixels of one fill under the
    // region, without a clip of many rectangles.)
    for (const QRect& piece : event->region()) p.fillRect(piece, face);
    Core().DrawParts(p, rect(), event->region());
  } else {
    p.fillRect(rect(), face);
    Core().DrawTable(p, rect());
  }
  if (!missed.isEmpty()) update(Core().PaintsInBoxes() ? PaintBoxRegion(missed) : missed);
}

void GridWindow::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QWidget::mousePressEvent(event);
    return;
  }
  const QPoint pos = event->position().toPoint();
  Core().OnLButtonDown(pos.x(), pos.y());
  setFocus(Qt::MouseFocusReason);
  update();
}

void GridWindow::mouseMoveEvent(QMouseEvent* event) {
  if (!Core().Dragging) return;
  const QPoint pos = event->position().toPoint();
  Core().OnMouseMove(pos.x(), pos.y());
  update();
}

void GridWindow::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QWidget::mouseReleaseEvent(event);
    return;
  }
  const QPoint pos = event->position().toPoint();
  Core().OnLButtonUp(pos.x(), pos.y());
  update();
}

void GridWindow::keyPressEvent(QKeyEvent* event) {
  const QString text = event->text();
  if (IsFrameAccelerator(*event) || text.size() != 1) {
    event->ignore();
    return;
  }
  // The key's commit repaints the page once, through the frame where it
  // stores the page; a key that asked for none repaints what it changed.
  const int asked = Core().RepaintsAsked;
  Core().OnChar(text.at(0).unicode());
  if (Core().RepaintsAsked == asked) RepaintChanged();
}

void GridWindow::contextMenuEvent(QContextMenuEvent* event) { OnContextMenu(event->globalPos()); }

QMenu* GridWindow::OnContextMenu(const QPoint& globalPos) {
  setFocus(Qt::PopupFocusReason);
  const std::span<const TableMenuItem> items = MenuItems();
  if (items.empty()) return nullptr;
  QMenu* menu = BuildTableMenu(this, items);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  if (Serves)
    for (QAction* action : menu->actions())
      if (!action->isSeparator()) action->setEnabled(Serves(action->data().toInt()));
  connect(menu, &QMenu::triggered, this,
          [this](QAction* action) { emit TableCommand(action->data().toInt()); });
  menu->popup(globalPos);
  return menu;
}

}  // namespace common::grids
