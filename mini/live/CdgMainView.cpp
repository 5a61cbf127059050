/*
 * Plots the shown channels' samples at one pixel per record, under a painter shifted left by the
 * scroll position. Live records take a short path: BeginRecord holds back the repaint that
 * scrolling would ask for, and RepaintRecords then moves the existing picture and repaints only
 * the changed columns. A difference in the other inputs, gathered by Current, repaints the whole
 * viewport. Menu commands are handed on to the panes.
 */
#include "mini/live/CdgMainView.h"

#include <QPaintEvent>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "mini/core/FrameModel.h"
#include "mini/live/DatalogPanes.h"
#include "mini/res/Resources.h"
#include "platform/NumberText.h"

namespace mini {

CdgMainView::CdgMainView(FrameModel& frame, CDatalogPanes& panes, QWidget* parent)
    : QAbstractScrollArea(parent), Frame(&frame), panes_(panes) {
  setFrameShape(QFrame::NoFrame);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Qt does not clear the viewport first with this attribute, so paintEvent has to fill the whole
  // of its area itself.
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  SetScrollWidth(DatalogRecordsShown(frame.Datalog));
}

void CdgMainView::Relayout() {
  DatalogStore& d = Frame->Datalog;
  d.GraphHeight = static_cast<float>(viewport()->height() - 16);
  d.RecordsFitting = static_cast<float>(viewport()->width());
}

void CdgMainView::SetScrollWidth(int records) {
  horizontalScrollBar()->setPageStep(std::max(viewport()->width(), 1));
  // One record takes one pixel, so 1000 records in a 600-pixel viewport scroll from 0 to 400;
  // fewer records than pixels leave nothing to scroll.
  horizontalScrollBar()->setRange(0, std::max(records - viewport()->width(), 0));
}

void CdgMainView::ScrollTo(int record) { horizontalScrollBar()->setValue(record); }

void CdgMainView::resizeEvent(QResizeEvent* e) {
  QAbstractScrollArea::resizeEvent(e);
  SetScrollWidth(DatalogRecordsShown(Frame->Datalog));
  if (GraphPainted) Relayout();
}

void CdgMainView::scrollContentsBy(int, int) {
  // The scroll to a record being added is painted with its new end.
  if (!recordPending_) viewport()->update();
}

CdgMainView::Painted CdgMainView::Current() const {
  const DatalogStore& d = Frame->Datalog;
  Painted now;
  now.width = viewport()->width();
  now.height = viewport()->height();
  now.cursor = d.Cursor;
  now.plot = static_cast<float>(DatalogPlotHeight(d));
  now.timeStep = d.TimeStep;
  const int index = DatalogValueIndex(d.Cursor);
  for (int k = 0; k < DatalogStore::kChannels; ++k) {
    const size_t i = static_cast<size_t>(k);
    now.shown[i] = Frame->DatalogChannelShown[k] != 0;
    now.maximum[i] = Frame->DatalogChannelMax[k];
    // The samples under the cursor are included because a change in one moves its marker, which
    // may lie outside the columns a new record repaints.
    now.atCursor[i] = d.Sample(k, index);
  }
  return now;
}

common::datalog::TraceEnd CdgMainView::CurrentEnd() const {
  return {horizontalScrollBar()->value(), DatalogRecordsShown(Frame->Datalog)};
}

void CdgMainView::RepaintRecords() {
  recordPending_ = false;
  const common::datalog::TraceEnd before = shownEnd_;
  shownEnd_ = CurrentEnd();
  if (!painted_.Still(Current())) {
    viewport()->update();
    return;
  }
  // Records stand at their own x less the scroll; the traces end two
  // records short of the count, the grid lines at it, and a new second's
  // label reaches past it.
  common::datalog::TraceRepaintRules rules;
  rules.origin = 0;
  rules.bandLeft = 0;
  rules.bandRight = viewport()->width() - 1;
  rules.reachBefore = 5;
  rules.reachAfter = 40;
  rules.maxAdded = 64;
  const common::datalog::TraceRepaint plan = common::datalog::PlanTraceRepaint(before, shownEnd_, rules);
  if (plan.whole) {
    viewport()->update();
    return;
  }
  // Scrolling the widget moves the pixels already drawn, and Qt repaints the strip this uncovers;
  // only the columns from plan.from to plan.to need a request of their own.
  if (plan.scroll > 0) viewport()->scroll(-plan.scroll, 0);
  const QRect dirty = QRect(QPoint(plan.from, 0), QPoint(plan.to, viewport()->height() - 1)) & viewport()->rect();
  if (!dirty.isEmpty()) viewport()->update(dirty);
}

void CdgMainView::paintEvent(QPaintEvent* event) {
  QPainter p(viewport());
  const QRect area = event->rect();
  p.fillRect(area, QColor(245, 245, 245));
  GraphPainted = 1;
  DrawGraph(p, area.left(), area.right());
  if (painted_.Paint(viewport()->rect(), event->region(), Current())) shownEnd_ = CurrentEnd();
}

void CdgMainView::DrawGraph(QPainter& p, int x0, int x1) {
  const DatalogStore& d = Frame->Datalog;
  const int count = DatalogRecordsShown(d);
  const double plot = DatalogPlotHeight(d);
  const int off = horizontalScrollBar()->value();
  const int w = viewport()->width();
  if (x1 < x0) {
    x0 = 0;
    x1 = w - 1;
  }
  p.save();
  p.translate(-off, 0);
  p.setRenderHint(QPainter::Antialiasing, false);

  // Time grid and its labels.
  const QPen grid(QColor(230, 230, 230), 1);
  p.setPen(grid);
  p.setFont(platform::MakeFont(QStringLiteral("CordiaNew"), 12, 400));
  for (const TimeGridLine& line : timeGrid_.For(count, d.TimeStep)) {
    // A label can reach past its grid line, so lines up to 40 columns outside the repainted span
    // are still drawn; otherwise a partial repaint could cut a label off.
    if (line.x < off + x0 - 40 || line.x > off + x1 + 40) continue;
    p.setPen(grid);
    p.drawLine(QPointF(line.x, 0), QPointF(line.x, plot + 5));
    const double x = line.x - (line.label.size() == 1 ? 1 : 3);
    platform::TextOut(p, static_cast<int>(x), static_cast<int>(plot + 5), line.label,
                      platform::RGB(0, 0, 0));
  }
  p.setPen(grid);
  for (int m = 0; m <= 6; ++m) {
    const double y = plot - m * (plot - 5) / 6;
    p.drawLine(QPointF(0, y), QPointF(count, y));
  }

  // The traces over the records in sight, each in one batch; records 0 to
  // count - 2 are drawn.
  const int last = std::min(count - 2, off + w + 1);
  // With 1000 records, a scroll of 200 and a width of 600, last is 801, first is 199 and n is 603:
  // one record beyond the left edge and two past the right, so the lines run off both edges. With
  // one record last is -1; the inner std::max keeps std::clamp's upper bound from falling below
  // its lower one, and n becomes 0.
  const int first = std::clamp(off - 1, 0, std::max(last, 0));
  const int n = last - first + 1;
  if (count >= 3 && n >= 2) {
    const int columns = std::max(w + 3, 2);
    for (int k = 0; k < DatalogStore::kChannels; ++k) {
      if (!Frame->DatalogChannelShown[k]) continue;
      // Samples holds kSamples values for each channel in turn, so channel 2 starts at 2 *
      // kSamples.
      const std::int32_t* samples = d.Samples.data() + static_cast<size_t>(k) * DatalogStore::kSamples;
      common::datalog::TracePlot& trace = traces_[static_cast<size_t>(k)];
      trace.Update(samples, first, n, columns,
                   DatalogTraceScale(k, Frame->DatalogChannelMax[k], plot, viewport()->height()));
      trace.Paint(p, platform::ToQColor(DatalogChannel(k).colour), first, off + x0 - 2, off + x1 + 2);
    }
  }
  // The cursor and the values under it.
  const int cursor = DatalogValueIndex(d.Cursor);
  p.setPen(QPen(QColor(255, 0, 0), 2));
  p.drawLine(QPointF(d.Cursor, 0), QPointF(d.Cursor, plot + 5));
  p.setRenderHint(QPainter::Antialiasing, false);
  for (int k = 0; k < DatalogStore::kChannels; ++k) {
    if (!Frame->DatalogChannelShown[k]) continue;
    const double y = DatalogRow(DatalogShownValue(k, d.Sample(k, cursor)), Frame->DatalogChannelMax[k], plot);
    p.fillRect(QRectF(d.Cursor - 3, y - 3, 6, 6), QColor(0, 0, 255));
  }
  p.restore();
}

void CdgMainView::contextMenuEvent(QContextMenuEvent* e) {
  setFocus();
  QMenu menu(this);
  for (const minires::MenuItem& item : minires::DatalogMenu()) {
    if (item.id == 0) {
      menu.addSeparator();
      continue;
    }
    // The lambda takes a copy because item goes out of scope with its turn of the loop, while the
    // action runs later.
    const int id = item.id;
    menu.addAction(item.text, this, [this, id] { OnCommand(id); });
  }
  menu.exec(e->globalPos());
}

void CdgMainView::OnCommand(int id) { panes_.OnCommand(id); }
void CdgMainView::OnLogSetup() { panes_.OnCommand(minires::ID_LOG_SETUP); }
void CdgMainView::OnLogResume() { panes_.OnCommand(minires::ID_LOG_RESUME); }
void CdgMainView::OnLogStop() { panes_.OnCommand(minires::ID_LOG_STOP); }
void CdgMainView::OnLogClear() { panes_.OnCommand(minires::ID_LOG_CLEAR); }
void CdgMainView::OnLogSaveAs() { panes_.OnCommand(minires::ID_LOG_SAVE_AS); }
void CdgMainView::OnLogOpen() { panes_.OnCommand(minires::ID_LOG_OPEN); }

}  // namespace mini
