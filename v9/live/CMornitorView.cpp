#include "v9/live/CMornitorView.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "v9/app/CMainFrame.h"
#include "v9/core/FrameModel.h"
#include "v9/res/Resources.h"
#include "platform/Gdi.h"
#include "platform/widgets/Repaint.h"

namespace v9 {

namespace {
std::vector<common::gauges::BarMeter*> BarPointers(std::array<CInfoMeterWnd, kBarCount>& bars) {
  std::vector<common::gauges::BarMeter*> pointers;
  for (CInfoMeterWnd& bar : bars) pointers.push_back(&bar);
  return pointers;
}
}  // namespace

CMornitorView::CMornitorView(FrameModel& frame, QWidget* parent)
    : StripLiveView(parent, MonitorRowShape(), RpmDial, AfrDial, BarPointers(Bars), StatusPanel,
                    [this] { SetInstruments(); }),
      Frame(&frame) {
  PreferredWidth = MonitorWidth;
  Strip().PutDialsOnLiveScales();
  for (int bar = 0; bar < kBarCount; ++bar) {
    const BarSettings& s = MonitorBarSettings(bar);
    Bars[bar].SetUp(QString::fromLatin1(s.caption), s.fullScale, s.unitKind, s.colour);
    Bars[bar].Mode = bar == kTableBar ? 1 : 0;
  }
  Bars[kTableBar].Offset = 150;
}

void CMornitorView::SetFaceCaching(bool on) {
  RpmDial.Face.Enabled = on;
  AfrDial.Face.Enabled = on;
  for (CInfoMeterWnd& m : Bars) m.Face[0].Enabled = m.Face[1].Enabled = on;
  StatusPanel.Face.Enabled = on;
}

void CMornitorView::SetInstruments() {
  const bool ready = LiveEnabled;
  const MonitorReadings r = ReadMonitor(*Frame, ready);
  RpmDial.Value = r.rpm;
  AfrDial.Value = r.afr;
  for (int bar = 0; bar < kBarCount; ++bar) {
    Bars[bar].Value = r.values[bar];
    Bars[bar].Alert = r.alerts[bar];
  }
  FeedStatusPanel(StatusPanel, *Frame, ready);
}

int CMornitorView::MarkerAt(QPoint p) const { return StatusPanel.MarkerAt(p); }

void CMornitorView::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    const int marker = MarkerAt(event->position().toPoint());
    if (marker >= 0) {
      DragActive = true;
      DragMarker = marker;
      setCursor(Qt::PointingHandCursor);
    }
    update();
  }
  CLiveViewBase::mousePressEvent(event);
}

void CMornitorView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && DragActive) {
    DragActive = false;
    unsetCursor();
    update();
    Frame->CommitPendingEdit();  // into the set it was typed for
    Frame->MapSet = DragMarker;
    Frame->ShowCurrentPage();
    return;
  }
  CLiveViewBase::mouseReleaseEvent(event);
}

QMenu* CMornitorView::CreateContextMenu() {
  auto* menu = new QMenu(QStringLiteral("View"), this);
  const struct {
    int id;
    const char* text;
    bool checked;
  } items[] = {
      {v9res::ID_AFR_METER_INTERNAL, "AFR Meter used internal sensor....", !Frame->AfrMeterSource},
      {v9res::ID_AFR_METER_WIDEBAND, "AFR Meter used wideband sensor...", Frame->AfrMeterSource},
  };
  for (const auto& item : items) {
    QAction* a = menu->addAction(QString::fromLatin1(item.text));
    a->setData(item.id);
    a->setCheckable(true);
    a->setChecked(item.checked);
    const int id = item.id;
    connect(a, &QAction::triggered, this, [this, id] { SendCommand(id); });
  }
  return menu;
}

void CMornitorView::SendCommand(int commandId) {
  if (auto* main = dynamic_cast<CMainFrame*>(Frame)) {
    main->OnCommand(commandId);
    return;
  }
  if (commandId == v9res::ID_AFR_METER_INTERNAL) Frame->AfrMeterSource = false;
  if (commandId == v9res::ID_AFR_METER_WIDEBAND) Frame->AfrMeterSource = true;
}

void CMornitorView::contextMenuEvent(QContextMenuEvent* event) {
  setFocus();
  QMenu* menu = CreateContextMenu();
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
}

CLiveViewBase* CreateMonitorView(FrameModel& frame, QWidget* parent) {
  return new CMornitorView(frame, parent);
}

}  // namespace v9
