/*
 * Shows the recorded channels in a scrolling view, with a marker and a cursor the mouse can drag,
 * inside a window whose tool bar acts on the log. The tool bar handlers pass the shared frame to
 * V9DatalogCommands, and most of them then have the view repaint from it. The samples stay in the
 * frame; the view keeps only positions and sizes in State. While recording, RecordAdded repaints
 * just the changed parts, relying on what paintEvent noted about the picture on screen.
 */
#include "v9/live/CMsDatalogWnd.h"

#include <QAction>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolBar>
#include <algorithm>

#include "common/datalog/TraceRepaint.h"
#include "platform/widgets/Dialogs.h"
#include "platform/NumberText.h"
#include "v9/core/Defaults.h"
#include "v9/core/FrameModel.h"
#include "v9/live/CMsDatalogDlg.h"
#include "platform/widgets/OwnedWindow.h"
#include "v9/live/CMsDatalogCommands.h"

namespace v9 {

namespace {
// One filler is shared by all datalog windows. It is returned by reference so that
// SetOverlayFiller can assign it, and it is empty until then, so callers test it before the call.
std::function<void(FrameModel&)>& OverlayFiller() {
  static std::function<void(FrameModel&)> fill;
  return fill;
}
}  // namespace

// --- view -------------------------------------------------------------------

CMsDatalogView::CMsDatalogView(FrameModel& frame, QWidget* parent)
    : QAbstractScrollArea(parent), Frame(frame) {
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Qt need not clear the background, because paintEvent fills the whole viewport black itself.
  // Without that fill old pixels would stay.
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  viewport()->setAutoFillBackground(false);
  viewport()->setCursor(Qt::ArrowCursor);
}

void CMsDatalogView::OnInitialUpdate() {
  ScrollHeight = DatalogScrollHeight(Frame);
  UpdateScrollRange();
  viewport()->update();
}

void CMsDatalogView::UpdateScrollRange() {
  QScrollBar* bar = verticalScrollBar();
  bar->setPageStep(std::max(1, viewport()->height()));
  bar->setSingleStep(20);
  // Three shown channels make a height of 306, so a viewport 200 high scrolls over 0..106. A
  // viewport taller than the content gets the range 0..0.
  bar->setRange(0, std::max(0, ScrollHeight - viewport()->height()));
}

void CMsDatalogView::PlaceAfterLoad() {
  double width = 0;
  int cursor = 0;
  // With no records ThumbAfterLoad returns false, and the thumb and cursor keep their places.
  if (ThumbAfterLoad(State.TrackLeft(), State.TrackRight(), Frame.DatalogRecordCount, &width,
                     &cursor)) {
    State.ThumbWidth = width;
    State.CursorX = cursor;
  }
  viewport()->update();
}

void CMsDatalogView::paintEvent(QPaintEvent* event) {
  QPainter p(viewport());
  const QRegion& region = event->region();
  p.fillRect(viewport()->rect(), Qt::black);
  const int scrollY = verticalScrollBar()->value();
  // Drawing is in content coordinates, so the painter moves up by scrollY and the region passed
  // along is moved down by the same amount.
  p.translate(0, -scrollY);
  DrawDatalogGraphs(p, Frame, State, viewport()->width(), viewport()->height(), scrollY,
                    region.translated(0, scrollY));
  // Current() is taken after the drawing, so it includes the state the drawing ended with.
  if (painted_.Paint(viewport()->rect(), region, Current())) shownRecords_ = Frame.DatalogWriteIndex;
}

// Anything besides the records that changes the picture belongs in here. A setting left out would
// let RecordAdded keep pixels drawn with its old value.
CMsDatalogView::Painted CMsDatalogView::Current() const {
  Painted now;
  now.scrollY = verticalScrollBar()->value();
  now.width = viewport()->width();
  now.height = viewport()->height();
  now.valueOffset = State.ValueOffset;
  now.cursorX = State.CursorX;
  now.titleRight = State.TitleRight;
  now.graphWidth = State.GraphWidth;
  now.recording = Frame.DatalogRecording;
  for (int c = 0; c < kDatalogGraphChannels; ++c) {
    now.shown[static_cast<size_t>(c)] = Frame.DatalogChannelShown[c];
    now.maximum[static_cast<size_t>(c)] = Frame.DatalogChannelMax[c];
  }
  return now;
}

void CMsDatalogView::RecordAdded() {
  const int n = Frame.DatalogWriteIndex;
  const int before = shownRecords_;
  // Moved on before the early returns, because every path below asks for a repaint that covers the
  // records up to n.
  shownRecords_ = n;
  const int graphWidth = static_cast<int>(State.GraphWidth);
  // A partial repaint needs an unchanged picture and a count that grew. After a clear, for
  // instance, n is not above before, and the whole viewport is drawn again.
  if (!painted_.Still(Current()) || !Frame.DatalogRecording || n <= before ||
      graphWidth <= 0) {
    viewport()->update();
    return;
  }
  const int l = kDatalogTrackLeft;
  const int h = viewport()->height();
  constexpr int kStrip = 25;
  // The traces under the title boxes stay; from there to just short of
  // the right end they move on with the records once they fill the width.
  const int titleRight = std::max(State.TitleRight, l + 4);
  common::datalog::TraceRepaintRules rules;
  rules.origin = l;
  rules.bandLeft = titleRight;
  rules.bandRight = l + graphWidth - 3;
  rules.reachBefore = 5;
  rules.reachAfter = 2;
  rules.maxAdded = 64;
  // Gives the first visible record and the end: at a graph width of 800, 790 records give 0 and
  // 790, while 803 give 3 and 803.
  auto at = [graphWidth](int records) {
    return common::datalog::TraceEnd{std::max(0, records - graphWidth), records};
  };
  const common::datalog::TraceRepaint plan = common::datalog::PlanTraceRepaint(at(before), at(n), rules);
  if (plan.whole) {
    viewport()->update();
    return;
  }
  QRegion dirty(0, 0, viewport()->width(), kStrip);
  // The title boxes and the traces' left end under them.
  dirty += QRect(QPoint(l - 2, kStrip), QPoint(titleRight + 2, h - 1));
  // The pixels are moved before update() is called, so the areas in dirty are positions after the
  // move. The strip and the title boxes lie outside the moved rectangle.
  if (plan.scroll > 0)
    viewport()->scroll(-plan.scroll, 0, QRect(QPoint(rules.bandLeft, kStrip), QPoint(rules.bandRight, h - 1)));
  // An empty span (to before from) adds nothing. The corners of the QRect are inclusive, hence h -
  // 1.
  if (plan.to >= plan.from) dirty += QRect(QPoint(plan.from, kStrip), QPoint(plan.to, h - 1));
  viewport()->update(dirty);
}

void CMsDatalogView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  // The track follows the width at once, so that a load right after a
  // resize places the thumb on the new track.
  State.TrackRect = QRect(QPoint(kDatalogTrackLeft, 0),
                          QPoint(viewport()->width() - 10 - 1, viewport()->height() - 1));
  State.ClientRect = State.TrackRect;
  // The graphs show one record per pixel, so this width is also the largest number of records
  // visible at once.
  State.GraphWidth = State.TrackRect.width();
  UpdateScrollRange();
}

// A whole repaint instead of a pixel shift, since the strip keeps its place at the top of the
// viewport while the graphs move.
void CMsDatalogView::scrollContentsBy(int, int) { viewport()->update(); }

void CMsDatalogView::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const int x = static_cast<int>(event->position().x());
  const int y = static_cast<int>(event->position().y());
  const int bottom = State.ThumbRect.top() + State.ThumbRect.height();
  // The marker can be caught up to 5 pixels to either side at the height of the thumb: with
  // MarkerLeft at 100, x from 95 to 105. A press below the thumb drags the cursor, and any other
  // press is ignored.
  if (x >= State.MarkerLeft - 5 && x <= State.MarkerLeft + 5 && y >= State.ThumbRect.top() &&
      y <= bottom)
    DragMarker = true;
  else if (y > bottom)
    DragCursor = true;
  else
    return;
  Dragging = true;
  viewport()->setCursor(Qt::PointingHandCursor);
}

void CMsDatalogView::mouseMoveEvent(QMouseEvent* event) {
  if (!Dragging) return;
  const int x = static_cast<int>(event->position().x());
  const int l = State.TrackLeft(), r = State.TrackRight();
  // Dragging the marker sets the frame's write index, so it is blocked while the capture is
  // recording. It comes before the offset below, which is worked out from the new index.
  if (DragMarker && !Frame.DatalogRecording)
    Frame.DatalogWriteIndex = MarkerDragIndex(x, l, r, Frame.DatalogRecordCount,
                                              State.GraphWidth, &State.MarkerX);
  // std::clamp needs its upper bound not below its lower one; std::max keeps that true on a track
  // too narrow to have any width.
  if (DragCursor && !Frame.DatalogRecording) State.CursorX = std::clamp(x, l, std::max(l, r));
  State.ValueOffset =
      CursorValueOffset(&State.CursorX, Frame.DatalogWriteIndex, l, r, State.GraphWidth);
  viewport()->update();
}

void CMsDatalogView::mouseReleaseEvent(QMouseEvent*) {
  // The button is not checked, so releasing any button ends the drag.
  if (!Dragging) return;
  Dragging = DragMarker = DragCursor = false;
  viewport()->setCursor(Qt::ArrowCursor);
  viewport()->update();
}

// --- window -----------------------------------------------------------------

CMsDatalogWnd::CMsDatalogWnd(FrameModel& frame, QWidget* owner)
    : QMainWindow(owner, platform::OwnedWindowFlags(Qt::WindowMinMaxButtonsHint)), Frame(frame) {
  // The window deletes itself once closed, so pointers held elsewhere must be guarded or cleared
  // through Closed.
  setAttribute(Qt::WA_DeleteOnClose);
}

void CMsDatalogWnd::SetOverlayFiller(std::function<void(FrameModel&)> fill) {
  OverlayFiller() = std::move(fill);
}

void CMsDatalogWnd::CreateFrame() {
  setWindowTitle(QStringLiteral("Data Logger v2.0..."));
  toolBar_ = new QToolBar(this);
  toolBar_->setMovable(false);
  toolBar_->setFixedHeight(25);
  addToolBar(Qt::TopToolBarArea, toolBar_);
  toolBar_->addAction(QStringLiteral("New"), this, &CMsDatalogWnd::OnLogNew);
  toolBar_->addAction(QStringLiteral("Open"), this, &CMsDatalogWnd::OnLogOpen);
  toolBar_->addAction(QStringLiteral("Save As"), this, &CMsDatalogWnd::OnLogSaveAs);
  toolBar_->addSeparator();
  toolBar_->addAction(QStringLiteral("Resume"), this, &CMsDatalogWnd::OnLogResume);
  toolBar_->addAction(QStringLiteral("Stop"), this, &CMsDatalogWnd::OnLogStop);
  toolBar_->addSeparator();
  toolBar_->addAction(QStringLiteral("Setup"), this, &CMsDatalogWnd::OnLogSetup);
  view_ = new CMsDatalogView(Frame, this);
  setCentralWidget(view_);
  view_->OnInitialUpdate();
}

void CMsDatalogWnd::OnLogNew() {
  V9DatalogCommands().Clear(this, Frame);
  ShowLoaded();
}

void CMsDatalogWnd::OnLogOpen() {
  // When Open returns false, the view and the map overlay stay as they are.
  if (!V9DatalogCommands().Open(this, Frame)) return;
  ShowLoaded();
  if (OverlayFiller()) OverlayFiller()(Frame);
}

void CMsDatalogWnd::OnLogSaveAs() { V9DatalogCommands().SaveAs(this, Frame); }

void CMsDatalogWnd::OnLogResume() {
  V9DatalogCommands().Resume(Frame);
  if (view_) view_->viewport()->update();
}

void CMsDatalogWnd::OnLogStop() { V9DatalogCommands().Stop(Frame); }

void CMsDatalogWnd::ShowLoaded() {
  if (!view_) return;
  // Offset 0 reads the newest record, matching the cursor that PlaceAfterLoad puts at the end of
  // the records.
  view_->State.ValueOffset = 0;
  view_->PlaceAfterLoad();
}

void CMsDatalogWnd::OnLogSetup() {
  CMsDatalogDlg dlg(Frame);
  dlg.ViewChanged = [this] {
    if (!view_) return;
    // The scroll height is worked out again first, as the dialog may have changed how many
    // channels are shown.
    view_->OnInitialUpdate();
    view_->PlaceAfterLoad();
  };
  // The ECU's records are shown like a loaded log, from their end.
  dlg.LogRead = [this] {
    ShowLoaded();
    if (OverlayFiller()) OverlayFiller()(Frame);
  };
  platform::RunModal(dlg);
}

void CMsDatalogWnd::closeEvent(QCloseEvent* event) {
  // Cleared before Closed runs, so its handler already finds the window marked as closed. Qt
  // deletes the window only after this event has been handled, so Closed can still be used here.
  Frame.DatalogWndOpen = false;
  QMainWindow::closeEvent(event);
  if (Closed) Closed();
}

void CMsDatalogWnd::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  // A resize can arrive before CreateFrame has made the view.
  if (view_) view_->PlaceAfterLoad();
}

}  // namespace v9
