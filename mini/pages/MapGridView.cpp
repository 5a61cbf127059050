#include "mini/pages/MapGridView.h"

#include <QEvent>
#include <QHideEvent>
#include <QResizeEvent>

#include "mini/core/FrameModel.h"
#include "mini/grids/CMapFillDataDlg.h"
#include "platform/widgets/Dialogs.h"

namespace mini {

namespace {
constexpr int kGridId = 2009;
}  // namespace

MapGridView::MapGridView(FrameModel& frame, QWidget* parent) : QWidget(parent), MainFrame(&frame) {}

void MapGridView::AdoptGrid(GridWindow* grid) {
  window_ = grid;
  grid->setObjectName(QStringLiteral("Grid%1").arg(kGridId));
  grid->setGeometry(rect());
  grid->setFont(parentWidget() ? parentWidget()->font() : font());
  grid->setFocus();
  grid->installEventFilter(this);
  // The table menu's commands go where the frame sends its accelerators:
  // to the page of the current tab.
  connect(grid, &common::grids::GridWindow::TableCommand, this, [this](int id) {
    if (MainFrame->PageViewOf(MainFrame->CurrentTab()) == this) OnCommand(id);
  });
}

bool MapGridView::AskStepValue(QString& text) {
  CMapFillDataDlg dlg(this);
  dlg.ValueText = text;
  if (dlg.DoModal() != platform::IDOK) return false;
  text = dlg.ValueText;
  return true;
}

void MapGridView::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  if (TypingPending()) CommitSelection();
}

void MapGridView::CommitPendingEdit() {
  if (window_) window_->Core().CommitPendingCell();
}

void MapGridView::Repaint() {
  if (window_) window_->RepaintChanged();
}

void MapGridView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (GridReady) window_->setGeometry(0, 0, event->size().width(), event->size().height());
}

bool MapGridView::eventFilter(QObject* watched, QEvent* event) {
  // Every paint of a page puts the connected ECU's model into the main
  // window's title.
  if (watched == window_ && event->type() == QEvent::Paint) {
    if (QWidget* top = window(); top && top != this && top->windowTitle() != MainFrame->EcuModelText)
      top->setWindowTitle(MainFrame->EcuModelText);
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace mini
