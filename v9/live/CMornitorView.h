#pragma once
// The strip of instruments above the page tabs: the engine-speed and AFR
// dials, nine bar meters and the ECU status panel. It reads the frame's
// live values every time it paints and writes only MapSet: pressing one of
// the panel's two set markers and releasing the mouse selects that table
// set and reloads the current page. Its context menu chooses the oxygen
// sensor that feeds the AFR dial.
#include <QPoint>
#include <array>
#include <functional>
#include <vector>

#include "common/shell/StripLiveView.h"
#include "v9/app/LiveViewBase.h"
#include "v9/live/CInfoMapWnd.h"
#include "v9/live/CInfoMeterWnd.h"
#include "v9/live/DialGauges.h"
#include "v9/live/MonitorLayout.h"

class QMenu;

namespace v9 {

class FrameModel;

class CMornitorView : public common::shell::StripLiveView<CLiveViewBase> {
  Q_OBJECT
 public:
  explicit CMornitorView(FrameModel& frame, QWidget* parent = nullptr);

  // The context menu "View": the two AFR sources, the current one checked.
  // The caller owns the menu.
  QMenu* CreateContextMenu();
  // Sends a command to the frame: the main window's command routing, or,
  // for a frame without a window, the AFR source set directly.
  void SendCommand(int commandId);

  // The marker (0 set A, 1 set B) whose 36 x 36 square holds the point, -1
  // when none; where the squares overlap, marker 1.
  int MarkerAt(QPoint p) const;

  // Keeps the unchanging parts of every instrument as images (on by
  // default).
  void SetFaceCaching(bool on);

  CGaugeRpmWnd RpmDial;
  CGaugeAfrWnd AfrDial;
  std::array<CInfoMeterWnd, kBarCount> Bars;
  CInfoMapWnd StatusPanel;

  FrameModel* Frame = nullptr;
  bool DragActive = false;
  int DragMarker = 0;
  // The width the instruments needed at their last drawing.
  int MonitorWidth = 1000;

 protected:
  void RowMeasured(int width) override { MonitorWidth = width; }

 private:
  // The live values into the instruments; what each then shows, in the
  // order rpm, AFR, the bars, the status panel.
  void SetInstruments();
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
};

// The factory the main form uses for its live view.
CLiveViewBase* CreateMonitorView(FrameModel& frame, QWidget* parent);

}  // namespace v9
