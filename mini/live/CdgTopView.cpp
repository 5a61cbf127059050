/*
 * Draws the strip with the cursor's time and a square handle, and turns a drag of that handle into
 * a new Cursor in the frame's store. Painting leaves HandleCenter behind and mousePressEvent tests
 * against it, so a hit is judged by where the handle was last drawn. While HandleDragging is set,
 * a mouse move updates the shared cursor and has the graph and value panes repaint along with the
 * strip.
 */
#include "mini/live/CdgTopView.h"

#include <QPaintEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "mini/core/FrameModel.h"
#include "mini/live/DatalogPanes.h"
#include "platform/NumberText.h"

namespace mini {

CdgTopView::CdgTopView(FrameModel& frame, CDatalogPanes& panes, QWidget* parent)
    : QWidget(parent), Frame(&frame), panes_(panes) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

CdgTopView::Painted CdgTopView::Current() const {
  Painted now;
  now.width = width();
  now.height = height();
  now.cursor = Frame->Datalog.Cursor;
  now.timeStep = Frame->Datalog.TimeStep;
  now.panes = PaneRects;
  // paintEvent writes the same top and bottom into PaneRects; setting them here too keeps
  // rectangles from differing only because no paint has adjusted them yet.
  for (QRect& r : now.panes) {
    r.setTop(0);
    r.setBottom(height() - 1);
  }
  return now;
}

int CdgTopView::CurrentHandleX() const {
  const QRect& graph = PaneRects[1];
  return DatalogHandleX(graph.left(), graph.width(), Frame->Datalog.Cursor, DatalogRecordsShown(Frame->Datalog));
}

QRect CdgTopView::HandleRect(int x) const {
  const int h = height();
  // One column wider than the drawn square on each side: a strip 20 high with x at 100 gives
  // columns 89 to 110 around a square at 90 to 109.
  return QRect(x - h / 2 - 1, 0, h + 2, h);
}

void CdgTopView::Refresh() {
  const int x = CurrentHandleX();
  const int before = shownHandleX_;
  shownHandleX_ = x;
  if (!painted_.Still(Current())) {
    update();
    return;
  }
  if (x != before) update(QRegion(HandleRect(before)) + HandleRect(x));
}

void CdgTopView::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  const int h = height();
  p.fillRect(rect(), QColor(245, 245, 245));
  p.setFont(platform::MakeFont(QStringLiteral("CordiaNew"), 14, 400));
  for (QRect& r : PaneRects) {
    r.setTop(0);
    r.setBottom(h - 1);
    // QRect::right() is left + width - 1, so the outer edges are worked out from the width and
    // height instead.
    const int l = r.left(), t = r.top(), rr = r.left() + r.width(), b = r.top() + r.height();
    p.save();
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(l + 1.5, t + 1.5, rr - l - 3, b - t - 3));
    p.restore();
  }
  const QRect& legend = PaneRects[0];
  const QRect& graph = PaneRects[1];
  const QRect& values = PaneRects[2];
  const int graphRight = graph.left() + graph.width();
  p.setPen(QPen(Qt::black, 2));
  p.drawLine(graph.left(), h / 2, graphRight - 3, h / 2);
  const DatalogStore& d = Frame->Datalog;
  const QString time = platform::QFormat("Time = %.2f sec.", d.Cursor * static_cast<double>(d.TimeStep));
  platform::TextOut(p, legend.left() + 5, 1, QStringLiteral("Scale"), platform::RGB(0, 0, 0));
  platform::TextOut(p, values.left() + 10, 1, time, platform::RGB(0, 0, 0));
  platform::ReportFixedText(QStringLiteral("Scale"), p.font(), legend.width() - 5);
  platform::ReportFixedText(time, p.font(), values.width() - 10);
  // The time at the store's last sample is reported as well, so the measuring is not limited to
  // where the cursor stands now.
  if (platform::FixedTextWatched())
    platform::ReportFixedText(
        platform::QFormat("Time = %.2f sec.", (DatalogStore::kSamples - 1) * static_cast<double>(d.TimeStep)),
        p.font(), values.width() - 10);
  GraphPaneWidth = graph.width();
  HandleCenter = QPoint(DatalogHandleX(graph.left(), GraphPaneWidth, d.Cursor, DatalogRecordsShown(d)), h / 2);
  p.setPen(QPen(QColor(0, 0, 255), 1));
  p.setBrush(QColor(0, 0, 255));
  p.drawRect(HandleCenter.x() - h / 2, HandleCenter.y() - h / 2, h - 1, h - 1);
  if (painted_.Paint(rect(), event->region(), Current())) shownHandleX_ = HandleCenter.x();
}

void CdgTopView::mousePressEvent(QMouseEvent* e) {
  const QPoint at = e->position().toPoint();
  if (QRect(HandleCenter.x() - 10, HandleCenter.y() - 10, 20, 20).contains(at)) {
    HandleDragging = 1;
    setCursor(Qt::PointingHandCursor);
  }
  update();
}

void CdgTopView::mouseMoveEvent(QMouseEvent* e) {
  if (!HandleDragging) return;
  const QRect& graph = PaneRects[1];
  DatalogStore& d = Frame->Datalog;
  d.Cursor = DatalogCursorAt(e->position().toPoint().x(), graph.left(),
                             graph.left() + graph.width(), DatalogRecordsShown(d));
  // The graph is a scroll area that paints on its viewport, so the update goes to the viewport and
  // not to the view.
  panes_.MainView->viewport()->update();
  panes_.RightView->update();
  update();
}

void CdgTopView::mouseReleaseEvent(QMouseEvent*) {
  if (!HandleDragging) return;
  HandleDragging = 0;
  unsetCursor();
  update();
}

}  // namespace mini
