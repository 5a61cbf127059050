#include "mini/live/DatalogPanes.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "mini/app/CMainFormDlg.h"
#include "mini/app/CMainFrame.h"
#include "mini/app/CTabCtrlEx.h"
#include "mini/live/CSetupDataloggerDlg.h"
#include "mini/live/DatalogChannels.h"
#include "mini/app/DatalogCommands.h"
#include "mini/res/Resources.h"
#include "platform/widgets/Dialogs.h"
#include "platform/NumberText.h"

namespace mini {

namespace {

constexpr int kStripHeight = 17;

int Count(const DatalogStore& d) {
  return std::clamp(static_cast<int>(d.RecordCount), 0, DatalogStore::kSamples);
}

double PlotHeightOf(const DatalogStore& d) { return d.GraphHeight > 0 ? d.GraphHeight : 200.0; }

// The sample at the top of channel k's widest range, whose texts are the
// widest its live values show.
std::int32_t WidestSample(int k) { return DatalogChannel(k).maxHigh * (k == 0 ? 1 : 100); }

// Text written upward from (x, y), the top-left of its cell before the
// turn.
void UpwardText(QPainter& p, int x, int y, const QString& text, platform::COLORREF colour) {
  p.save();
  p.translate(x, y);
  p.rotate(-90);
  platform::TextOut(p, 0, 0, text, colour);
  p.restore();
}

}  // namespace

QFont ValueFont(int paneHeight, int lines) {
  constexpr int kLargestCell = 14, kSmallestCell = 9;
  for (int cell = kLargestCell;; --cell) {
    QFont font = platform::MakeFont(QStringLiteral("CordiaNew"), cell, 700);
    const QFontMetrics metrics(font);
    if (cell == kSmallestCell || (lines - 1) * metrics.lineSpacing() + metrics.height() <= paneHeight) return font;
  }
}

DatalogPaneRects PlaceDatalogPanes(int w, int h, int g) {
  const int b = w / 6;
  const int s = static_cast<int>(5 * b + b / 2.5);
  DatalogPaneRects r;
  r.strip = QRect(0, g, w, kStripHeight);
  r.graph = QRect(QPoint(b, g + kStripHeight), QPoint(s - 1, h - 1));
  r.legend = QRect(QPoint(0, g + kStripHeight), QPoint(b - 1, h - 1));
  r.values = QRect(QPoint(s, g + kStripHeight), QPoint(w - 1, h - 1));
  return r;
}

// --- The graph.

CdgMainView::CdgMainView(CMainFrame& frame, CDatalogPanes& panes, QWidget* parent)
    : QAbstractScrollArea(parent), Frame(&frame), panes_(panes) {
  setFrameShape(QFrame::NoFrame);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  SetScrollWidth(Count(frame.Datalog));
}

void CdgMainView::Relayout() {
  DatalogStore& d = Frame->Datalog;
  d.GraphHeight = static_cast<float>(viewport()->height() - 16);
  d.RecordsFitting = static_cast<float>(viewport()->width());
}

void CdgMainView::SetScrollWidth(int records) {
  horizontalScrollBar()->setPageStep(std::max(viewport()->width(), 1));
  horizontalScrollBar()->setRange(0, std::max(records - viewport()->width(), 0));
}

void CdgMainView::ScrollTo(int record) { horizontalScrollBar()->setValue(record); }

void CdgMainView::resizeEvent(QResizeEvent* e) {
  QAbstractScrollArea::resizeEvent(e);
  SetScrollWidth(Count(Frame->Datalog));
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
  now.plot = static_cast<float>(PlotHeightOf(d));
  now.timeStep = d.TimeStep;
  const int index = DatalogValueIndex(d.Cursor);
  for (int k = 0; k < DatalogStore::kChannels; ++k) {
    const size_t i = static_cast<size_t>(k);
    now.shown[i] = Frame->DatalogChannelShown[k] != 0;
    now.maximum[i] = Frame->DatalogChannelMax[k];
    now.atCursor[i] = d.Sample(k, index);
  }
  return now;
}

common::datalog::TraceEnd CdgMainView::CurrentEnd() const {
  return {horizontalScrollBar()->value(), Count(Frame->Datalog)};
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
  const int count = Count(d);
  const double plot = PlotHeightOf(d);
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
  const int first = std::clamp(off - 1, 0, std::max(last, 0));
  const int n = last - first + 1;
  if (count >= 3 && n >= 2) {
    const int columns = std::max(w + 3, 2);
    for (int k = 0; k < DatalogStore::kChannels; ++k) {
      if (!Frame->DatalogChannelShown[k]) continue;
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

// --- The time strip.

CdgTopView::CdgTopView(CMainFrame& frame, CDatalogPanes& panes, QWidget* parent)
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
  for (QRect& r : now.panes) {
    r.setTop(0);
    r.setBottom(height() - 1);
  }
  return now;
}

int CdgTopView::CurrentHandleX() const {
  const QRect& graph = PaneRects[1];
  return DatalogHandleX(graph.left(), graph.width(), Frame->Datalog.Cursor, Count(Frame->Datalog));
}

QRect CdgTopView::HandleRect(int x) const {
  const int h = height();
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
  if (platform::FixedTextWatched())
    platform::ReportFixedText(
        platform::QFormat("Time = %.2f sec.", (DatalogStore::kSamples - 1) * static_cast<double>(d.TimeStep)),
        p.font(), values.width() - 10);
  GraphPaneWidth = graph.width();
  HandleCenter = QPoint(DatalogHandleX(graph.left(), GraphPaneWidth, d.Cursor, Count(d)), h / 2);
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
                             graph.left() + graph.width(), Count(d));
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

// --- The legend.

CdgLeftView::CdgLeftView(CMainFrame& frame, QWidget* parent)
    : QAbstractScrollArea(parent), Frame(&frame) {
  setFrameShape(QFrame::NoFrame);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void CdgLeftView::resizeEvent(QResizeEvent* e) {
  QAbstractScrollArea::resizeEvent(e);
  horizontalScrollBar()->setPageStep(std::max(viewport()->width(), 1));
  horizontalScrollBar()->setRange(0, std::max(static_cast<int>(LegendWidth) - viewport()->width(), 0));
}

CdgLeftView::Painted CdgLeftView::Current() const {
  Painted now;
  now.width = viewport()->width();
  now.height = viewport()->height();
  now.scroll = horizontalScrollBar()->value();
  now.plot = static_cast<float>(PlotHeightOf(Frame->Datalog));
  for (int k = 0; k < DatalogStore::kChannels; ++k)
    now.maximum[static_cast<size_t>(k)] = Frame->DatalogChannelMax[k];
  return now;
}

void CdgLeftView::Refresh() {
  if (!painted_.Still(Current())) viewport()->update();
}

void CdgLeftView::paintEvent(QPaintEvent* event) {
  painted_.Paint(viewport()->rect(), event->region(), Current());
  QPainter p(viewport());
  p.fillRect(viewport()->rect(), Qt::white);
  p.translate(-horizontalScrollBar()->value(), 0);
  p.setFont(platform::MakeFont(QStringLiteral("CordiaNew"), 12, 700));
  const double plot = PlotHeightOf(Frame->Datalog);
  const double u = (plot - 5) / 6;
  for (int k = 0; k < DatalogStore::kChannels; ++k) {
    const DatalogChannelInfo& info = DatalogChannel(k);
    const int x0 = 42 * k;
    const std::vector<LegendTick> ticks = DatalogLegendTicks(k, Frame->DatalogChannelMax[k]);
    const std::vector<LegendTick> widest =
        platform::FixedTextWatched() ? DatalogLegendTicks(k, info.maxHigh) : std::vector<LegendTick>();
    for (int t = 0; t <= 6; ++t) {
      const int y = static_cast<int>(5 + t * u);
      platform::DrawLine(p, x0 + 24, y, x0 + 29, y, platform::RGB(0, 0, 0));
      UpwardText(p, x0 + 13, y + ticks[t].dy, ticks[t].text, info.colour);
      // Written upward, a label has the rows above its start.
      platform::ReportFixedText(ticks[t].text, p.font(), y + ticks[t].dy);
      if (!widest.empty()) platform::ReportFixedText(widest[t].text, p.font(), y + widest[t].dy);
    }
    UpwardText(p, x0, static_cast<int>(plot - 5), QString::fromUtf8(info.legendCaption), info.colour);
    platform::ReportFixedText(QString::fromUtf8(info.legendCaption), p.font(), static_cast<int>(plot - 5));
  }
}

// --- The values at the cursor.

CdgRightView::CdgRightView(CMainFrame& frame, QWidget* parent) : QWidget(parent), Frame(&frame) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

CdgRightView::Layout CdgRightView::CurrentLayout() const {
  Layout now;
  now.width = width();
  now.height = height();
  now.index = DatalogValueIndex(Frame->Datalog.Cursor);
  for (int k = 0; k < DatalogStore::kChannels; ++k)
    now.shown[static_cast<size_t>(k)] = Frame->DatalogChannelShown[k] != 0;
  return now;
}

CdgRightView::Values CdgRightView::CurrentValues() const {
  Values now{};
  now[0] = Frame->EcuDatalogRecords;
  const int index = DatalogValueIndex(Frame->Datalog.Cursor);
  for (int k = 0; k < DatalogStore::kChannels; ++k)
    if (Frame->DatalogChannelShown[k]) now[static_cast<size_t>(k) + 1] = Frame->Datalog.Sample(k, index);
  return now;
}

int CdgRightView::ShownValueLines() const {
  int lines = 1;
  for (int k = 0; k < DatalogStore::kChannels; ++k) lines += Frame->DatalogChannelShown[k] ? 1 : 0;
  return lines;
}

void CdgRightView::Refresh() {
  const Values now = CurrentValues();
  if (!painted_.Still(CurrentLayout())) {
    update();
    shownValues_ = now;
    return;
  }
  // Line 0 holds the ECU's record count, the next lines the shown channels.
  QRegion dirty;
  int line = 0;
  for (size_t i = 0; i < now.size(); ++i) {
    if (i > 0 && !Frame->DatalogChannelShown[i - 1]) continue;
    if (now[i] != shownValues_[i]) dirty += QRect(0, line * lineSpacing_ - 2, width(), lineSpacing_ + 4);
    ++line;
  }
  shownValues_ = now;
  if (!dirty.isEmpty()) update(dirty);
}

void CdgRightView::paintEvent(QPaintEvent* event) {
  if (painted_.Paint(rect(), event->region(), CurrentLayout())) shownValues_ = CurrentValues();
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  platform::DrawLine(p, 1, 0, 1, height(), platform::RGB(0, 0, 0), 2);
  const QFont font = ValueFont(height(), ShownValueLines());
  p.setFont(font);
  const int line = QFontMetrics(font).lineSpacing();
  lineSpacing_ = line;
  int y = 0;
  const int room = width() - 5;
  const QString records = platform::QFormat("%d [Datalog rec.]", Frame->EcuDatalogRecords);
  platform::TextOut(p, 5, y, records, platform::RGB(0, 0, 0));
  platform::ReportFixedText(records, font, room);
  const DatalogStore& d = Frame->Datalog;
  const int index = DatalogValueIndex(d.Cursor);
  for (int k = 0; k < DatalogStore::kChannels; ++k) {
    if (platform::FixedTextWatched()) platform::ReportFixedText(DatalogValueLine(k, WidestSample(k)), font, room);
    if (!Frame->DatalogChannelShown[k]) continue;
    y += line;
    const QString value = DatalogValueLine(k, d.Sample(k, index));
    platform::TextOut(p, 5, y, value, DatalogChannel(k).colour);
    // A line that runs past the pane's bottom has no room at all.
    platform::ReportFixedText(value, font, y + QFontMetrics(font).height() <= height() ? room : 0);
  }
}

// --- The panes together.

CDatalogPanes::CDatalogPanes(CMainFrame& frame, QWidget* page)
    : Frame(frame),
      TopView(new CdgTopView(frame, *this, page)),
      MainView(new CdgMainView(frame, *this, page)),
      LeftView(new CdgLeftView(frame, page)),
      RightView(new CdgRightView(frame, page)) {
  for (QWidget* w : {static_cast<QWidget*>(TopView), static_cast<QWidget*>(MainView),
                     static_cast<QWidget*>(LeftView), static_cast<QWidget*>(RightView)}) {
    w->show();
    w->installEventFilter(this);
  }
  frame.DatalogPanes = this;
}

CDatalogPanes::~CDatalogPanes() {
  if (Frame.DatalogPanes == this) Frame.DatalogPanes = nullptr;
}

void CDatalogPanes::Place(int w, int h, int g) {
  const DatalogPaneRects r = PlaceDatalogPanes(w, h, g);
  TopView->setGeometry(r.strip);
  MainView->setGeometry(r.graph);
  LeftView->setGeometry(r.legend);
  RightView->setGeometry(r.values);
  auto strip = [](const QRect& pane) { return QRect(pane.left(), 0, pane.width(), kStripHeight); };
  TopView->PaneRects = {strip(r.legend), strip(r.graph), strip(r.values)};
  TopView->update();
  MainView->Relayout();
  MainView->viewport()->update();
}

void CDatalogPanes::RecordAdded(int n) {
  MainView->BeginRecord();
  MainView->Relayout();
  MainView->SetScrollWidth(n);
}

void CDatalogPanes::ScrollTo(int n) { MainView->ScrollTo(n); }

void CDatalogPanes::Relayout() { MainView->Relayout(); }

void CDatalogPanes::RepaintGraphAndLegend() {
  if (MainView->RecordPending()) {
    // A record was added: each pane repaints only what it changed.
    MainView->RepaintRecords();
    LeftView->Refresh();
    TopView->Refresh();
    return;
  }
  MainView->viewport()->update();
  LeftView->viewport()->update();
  TopView->update();
}

void CDatalogPanes::RepaintValues() { RightView->Refresh(); }

void CDatalogPanes::ShowWhole() {
  MainView->Relayout();
  MainView->SetScrollWidth(Count(Frame.Datalog));
  MainView->viewport()->update();
  LeftView->viewport()->update();
  RightView->update();
  TopView->update();
}

void CDatalogPanes::OnCommand(int id) {
  const auto& commands = MiniDatalogCommands();
  QWidget* parent = MainView;
  switch (id) {
    case minires::ID_LOG_SETUP: {
      CSetupDataloggerDlg dlg(Frame, parent);
      platform::RunModal(dlg);
      // A flash datalog read may have replaced the records.
      ShowWhole();
      break;
    }
    case minires::ID_LOG_RESUME:
      commands.Resume(Frame);
      ShowWhole();
      break;
    case minires::ID_LOG_STOP: commands.Stop(Frame); break;
    case minires::ID_LOG_CLEAR:
      if (commands.Clear(parent, Frame)) {
        MainView->ScrollTo(0);
        ShowWhole();
      }
      break;
    case minires::ID_LOG_SAVE_AS: commands.SaveAs(parent, Frame); break;
    case minires::ID_LOG_OPEN:
      if (commands.Open(parent, Frame)) {
        MainView->ScrollTo(0);
        ShowWhole();
      }
      break;
    default: break;
  }
}

bool CDatalogPanes::eventFilter(QObject* watched, QEvent* event) {
  // The menu shows Ctrl+O at Open: while a pane has the focus the key is
  // the pane's, ahead of the main window's Open of a parameter file.
  if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_O)) {
      event->accept();
      if (event->type() == QEvent::KeyPress) OnCommand(minires::ID_LOG_OPEN);
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

void CDatalogPanes::RepaintAll() {
  RepaintGraphAndLegend();
  RepaintValues();
}

}  // namespace mini
