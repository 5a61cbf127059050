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

using platform::RGB;

CMornitorView::CMornitorView(FrameModel& frame, QWidget* parent)
    : CLiveViewBase(parent), Frame(&frame) {
  PreferredWidth = MonitorWidth;
  setAttribute(Qt::WA_OpaquePaintEvent);
  RpmDial.Caption = QStringLiteral("RPM x1000");
  RpmDial.Divisions = 15;
  RpmDial.LabelDivisor = 1000;
  RpmDial.ScaleStart = 0;
  RpmDial.ScaleEnd = 15000;
  AfrDial.Caption = QStringLiteral("AFR ratio");
  AfrDial.Divisions = 8;
  AfrDial.LabelDivisor = 1.0f;
  AfrDial.ScaleStart = 10;
  AfrDial.ScaleEnd = 18;
  for (int bar = 0; bar < kBarCount; ++bar) {
    const BarSettings& s = MonitorBarSettings(bar);
    CInfoMeterWnd& m = Bars[bar];
    m.Caption = QString::fromLatin1(s.caption);
    m.FullScale = s.fullScale;
    m.UnitKind = s.unitKind;
    m.Colour = s.colour;
    m.ScaleDivisor = 1.0;
    m.Mode = bar == kTableBar ? 1 : 0;
  }
  Bars[kTableBar].Offset = 150;
}

void CMornitorView::SetFaceCaching(bool on) {
  RpmDial.Face.Enabled = on;
  AfrDial.Face.Enabled = on;
  for (CInfoMeterWnd& m : Bars) m.Face[0].Enabled = m.Face[1].Enabled = on;
  StatusPanel.Face.Enabled = on;
}

std::vector<common::gauges::ShownState> CMornitorView::SetInstruments(const MonitorLayout& m) {
  const bool ready = LiveEnabled;
  const MonitorReadings r = ReadMonitor(*Frame, ready);
  const int D = m.D;
  std::vector<common::gauges::ShownState> shown;
  shown.reserve(kBarCount + 3);
  RpmDial.Value = r.rpm;
  shown.push_back(RpmDial.Shown(m.rpm.left, 0, m.rpm.right, D));
  AfrDial.Value = r.afr;
  shown.push_back(AfrDial.Shown(m.afr.left, 0, m.afr.right, D));
  for (int bar = 0; bar < kBarCount; ++bar) {
    CInfoMeterWnd& meter = Bars[bar];
    meter.Value = r.values[bar];
    meter.Alert = r.alerts[bar];
    shown.push_back(meter.Shown(m.bars[bar].left, 0, m.bars[bar].right, D));
  }
  FeedStatusPanel(StatusPanel, *Frame, ready);
  shown.push_back(StatusPanel.Shown(m.panel.left, 0, m.panel.right, D));
  return shown;
}

void CMornitorView::DrawInstruments(QPainter& p) { DrawInstruments(p, QRegion(rect())); }

void CMornitorView::DrawInstruments(QPainter& p, const QRegion& region) {
  const MonitorLayout m = ComputeMonitorLayout(width(), height());
  const std::vector<common::gauges::ShownState> shown = SetInstruments(m);
  const int D = m.D;
  // Draws instrument `index` when the paint reaches it, and notes what it
  // showed.
  auto reaches = [&](int index) {
    if (!common::gauges::StripRepaint::Reaches(region, shown[index].area)) return false;
    strip_.Painted(index, shown[index]);
    return true;
  };

  if (reaches(0)) RpmDial.Draw(p, m.rpm.left, 0, m.rpm.right, D);
  if (reaches(1)) AfrDial.Draw(p, m.afr.left, 0, m.afr.right, D);
  for (int bar = 0; bar < kBarCount; ++bar) {
    if (!reaches(2 + bar)) continue;
    CInfoMeterWnd& meter = Bars[bar];
    if (meter.Mode == 0)
      meter.DrawBar(p, m.bars[bar].left, 0, m.bars[bar].right, D);
    else
      meter.DrawMarker(p, m.bars[bar].left, 0, m.bars[bar].right, D);
  }
  if (reaches(2 + kBarCount)) StatusPanel.Draw(p, m.panel.left, 0, m.panel.right, D);

  for (int x : m.dividers) platform::DrawLine(p, x, 0, x, D, RGB(128, 0, 255), 2);

  MonitorWidth = m.monitorWidth;
}

QRegion CMornitorView::ChangedRegion() {
  return strip_.Changed(SetInstruments(ComputeMonitorLayout(width(), height())));
}

void CMornitorView::RefreshLive() {
  platform::InvalidateChanged(*this, ChangedRegion());
}

void CMornitorView::paintEvent(QPaintEvent* event) {
  {
    QPainter p(this);
    p.fillRect(event->rect(), Qt::black);
    DrawInstruments(p, event->region());
  }
  if (MonitorWidth != LastMonitorWidth) {
    LastMonitorWidth = MonitorWidth;
    PreferredWidth = MonitorWidth;
    if (Relayout) Relayout();
  }
}

int CMornitorView::MarkerAt(QPoint p) const {
  int hit = -1;
  for (int marker = 0; marker < 2; ++marker) {
    const QPoint c = StatusPanel.MarkerCentre[marker];
    // The square's right and bottom edges are outside it.
    if (p.x() >= c.x() - 18 && p.x() < c.x() + 18 && p.y() >= c.y() - 18 && p.y() < c.y() + 18)
      hit = marker;
  }
  return hit;
}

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
