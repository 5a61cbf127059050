/*
 * Creates the four datalogger panes, places them in the tab page and routes the frame's repaint
 * calls and the menu commands to them. The frame reaches the panes through the host pointer, which
 * the constructor sets and the destructor clears. A new record goes through RecordAdded first, and
 * RepaintGraphAndLegend then limits itself to what changed; commands that replace the records end
 * in ShowWhole.
 */
#include "mini/live/DatalogPanes.h"

#include <QKeyEvent>

#include "mini/core/FrameModel.h"
#include "mini/app/DatalogCommands.h"
#include "mini/live/CSetupDataloggerDlg.h"
#include "mini/res/Resources.h"
#include "platform/widgets/Dialogs.h"

namespace mini {

namespace {

constexpr int kStripHeight = 17;

}  // namespace

DatalogPaneRects PlaceDatalogPanes(int w, int h, int g) {
  const int b = w / 6;
  // For w 600, b is 100 and s is 500 + 40 = 540: legend 0 to 99, graph 100 to 539, values 540 to
  // 599. The QPoint corners are inclusive, hence the - 1.
  const int s = static_cast<int>(5 * b + b / 2.5);
  DatalogPaneRects r;
  r.strip = QRect(0, g, w, kStripHeight);
  r.graph = QRect(QPoint(b, g + kStripHeight), QPoint(s - 1, h - 1));
  r.legend = QRect(QPoint(0, g + kStripHeight), QPoint(b - 1, h - 1));
  r.values = QRect(QPoint(s, g + kStripHeight), QPoint(w - 1, h - 1));
  return r;
}

CDatalogPanes::CDatalogPanes(FrameModel& frame, DatalogPanesHost*& host, QWidget* page)
    : Frame(frame),
      Host(host),
      TopView(new CdgTopView(frame, *this, page)),
      MainView(new CdgMainView(frame, *this, page)),
      LeftView(new CdgLeftView(frame, page)),
      RightView(new CdgRightView(frame, page)) {
  for (QWidget* w : {static_cast<QWidget*>(TopView), static_cast<QWidget*>(MainView),
                     static_cast<QWidget*>(LeftView), static_cast<QWidget*>(RightView)}) {
    w->show();
    w->installEventFilter(this);
  }
  // Registered last, when all four panes exist, because the frame may call through this pointer
  // from then on.
  host = this;
}

CDatalogPanes::~CDatalogPanes() {
  // Another set of panes may have registered in the meantime; its pointer must not be cleared.
  if (Host == this) Host = nullptr;
}

void CDatalogPanes::Place(int w, int h, int g) {
  const DatalogPaneRects r = PlaceDatalogPanes(w, h, g);
  TopView->setGeometry(r.strip);
  MainView->setGeometry(r.graph);
  LeftView->setGeometry(r.legend);
  RightView->setGeometry(r.values);
  // The strip starts at x 0 of the page, so each pane's left edge holds in the strip's own
  // coordinates and only the top becomes 0.
  auto strip = [](const QRect& pane) { return QRect(pane.left(), 0, pane.width(), kStripHeight); };
  TopView->PaneRects = {strip(r.legend), strip(r.graph), strip(r.values)};
  TopView->update();
  MainView->Relayout();
  MainView->viewport()->update();
}

void CDatalogPanes::RecordAdded(int n) {
  // RepaintGraphAndLegend asks RecordPending to choose between the partial repaint and the full
  // one.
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
  // A scroll area paints on its viewport, so the update goes there and not to the view itself.
  MainView->viewport()->update();
  LeftView->viewport()->update();
  TopView->update();
}

void CDatalogPanes::RepaintValues() { RightView->Refresh(); }

void CDatalogPanes::ShowWhole() {
  MainView->Relayout();
  // The scroll width follows the clamped record count, since the command before may have changed
  // it.
  MainView->SetScrollWidth(DatalogRecordsShown(Frame.Datalog));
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
        // The old scroll position belonged to the records just erased, so it goes back to the
        // start before the panes are laid out again.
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
      // Qt sends ShortcutOverride first; accepting it makes the key arrive as an ordinary KeyPress
      // instead of firing a shortcut. The command runs on the KeyPress alone, so one stroke opens
      // one dialog.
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
