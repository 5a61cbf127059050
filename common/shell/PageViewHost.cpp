/*
 * Hosts a grid inside a page view and keeps the view fitted to its page. AdoptGrid routes the
 * grid's commands and paint events to the view, while HostPageView attaches a resize watcher to
 * the page. The live path compares marker areas between calls, so LiveChanged alters state and is
 * not a plain query.
 */
#include "common/shell/PageViewHost.h"

#include <QEvent>
#include <QResizeEvent>
#include <algorithm>

#include "common/grids/GridEngine.h"
#include "common/grids/GridWindow.h"

namespace common::shell {

namespace {

constexpr int kGridId = 2009;

// Keeps a view over its page below a band of `top` pixels.
class ViewPlacer : public QObject {
 public:
  // Being a child of the view, the placer is deleted with it, which also ends its event filter on
  // the page.
  ViewPlacer(QWidget& page, QWidget& view, int top) : QObject(&view), page_(page), view_(view), top_(top) {
    page.installEventFilter(this);
  }
  void Place() { view_.setGeometry(0, top_, page_.width(), std::max(0, page_.height() - top_)); }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &page_ && event->type() == QEvent::Resize) Place();
    // The event is only observed, so the page still handles its own resize.
    return false;
  }

 private:
  QWidget& page_;
  QWidget& view_;
  int top_;
};

}  // namespace

GridPageView::GridPageView(QWidget* parent) : QWidget(parent) {}

void GridPageView::AdoptGrid(grids::GridWindow* grid) {
  grid_ = grid;
  grid->setObjectName(QStringLiteral("Grid%1").arg(kGridId));
  grid->setGeometry(rect());
  grid->setFont(parentWidget() ? parentWidget()->font() : font());
  grid->setFocus();
  grid->installEventFilter(this);
  connect(grid, &grids::GridWindow::TableCommand, this, [this](int id) { OnTableCommand(id); });
  grid->Serves = [this](int id) { return ServesTableCommand(id); };
}

void GridPageView::RepaintGrid() {
  if (grid_) grid_->RepaintChanged();
}

bool GridPageView::GridChanged() const {
  return grid_ && !grid_->Core().ChangedRegion(grid_->rect()).isEmpty();
}

bool GridPageView::LiveChanged(bool liveValid) {
  if (!grid_) return false;
  const QRegion marker = grid_->Core().LiveMarkerArea();
  const bool moved = markerAnswered_ && *markerAnswered_ != marker;
  // Recorded on live calls too, so the first call after the link is lost compares with the last
  // live place. Marker areas A (live), B (not live), B (not live) give true on the second call and
  // false on the third; a first call without live values gives false.
  markerAnswered_ = marker;
  return liveValid ? GridChanged() : moved;
}

void GridPageView::CommitGridEdit() {
  if (grid_) grid_->Core().CommitPendingEdit();
}

void GridPageView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (GridReady && grid_) grid_->setGeometry(0, 0, event->size().width(), event->size().height());
}

bool GridPageView::eventFilter(QObject* watched, QEvent* event) {
  // Every paint of a page puts the connected ECU into the main window's
  // title.
  if (grid_ && watched == grid_ && event->type() == QEvent::Paint) {
    if (QWidget* top = window(); top && top != this) {
      const QString title = TitleText();
      // Setting the title only when it differs spares the window an update on every grid paint.
      if (top->windowTitle() != title) top->setWindowTitle(title);
    }
  }
  return QWidget::eventFilter(watched, event);
}

void HostPageView(QWidget& page, QWidget& view, int top) {
  auto* placer = new ViewPlacer(page, view, top);
  // The filter sees only later resizes, so the first placement is made here.
  placer->Place();
  view.show();
}

}  // namespace common::shell
