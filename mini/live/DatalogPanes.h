#pragma once
// The datalogger panes of the "[TRIM] DATALOGGER" tab: the graph of the PC
// datalog (CdgMainView), the time strip with the cursor handle above it
// (CdgTopView), the legend of the fifteen scales on its left (CdgLeftView)
// and the values at the cursor on its right (CdgRightView). The panes keep
// no data of their own: they read the frame's DatalogStore and its
// datalogger settings.
#include <QObject>
#include <QRect>

#include "mini/core/DatalogPanesHost.h"
#include "mini/live/CdgLeftView.h"
#include "mini/live/CdgMainView.h"
#include "mini/live/CdgRightView.h"
#include "mini/live/CdgTopView.h"

namespace mini {

class FrameModel;

// The four panes as the tab page holds them; the frame reaches them
// through this while they exist.
class CDatalogPanes : public QObject, public DatalogPanesHost {
 public:
  // Creates the panes as children of `page` over the frame's datalog and
  // registers in `host`, where the frame looks for its panes, while they
  // exist.
  CDatalogPanes(FrameModel& frame, DatalogPanesHost*& host, QWidget* page);
  ~CDatalogPanes() override;

  // Places the panes in a page of w x h whose table takes the top g
  // pixels: the strip under it, then the legend in the left sixth, the
  // graph and the value pane.
  void Place(int w, int h, int g);

  void RecordAdded(int n) override;
  void ScrollTo(int n) override;
  void Relayout() override;
  void RepaintGraphAndLegend() override;
  void RepaintValues() override;
  void RepaintAll() override;

  // A command of the datalogger's menu (its id), run on the frame's
  // datalog; the panes then show what it changed.
  void OnCommand(int id);
  // Every pane shows the datalog whole again (after it was replaced).
  void ShowWhole();

  FrameModel& Frame;
  DatalogPanesHost*& Host;
  CdgTopView* TopView;
  CdgMainView* MainView;
  CdgLeftView* LeftView;
  CdgRightView* RightView;

 protected:
  // While a pane has the focus, the key its menu shows for Open opens a
  // datalog.
  bool eventFilter(QObject* watched, QEvent* event) override;
};

// Where Place puts the panes: legend, graph, value pane and the strip.
struct DatalogPaneRects {
  QRect strip, legend, graph, values;
};
DatalogPaneRects PlaceDatalogPanes(int w, int h, int g);

}  // namespace mini
