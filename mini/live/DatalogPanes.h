#pragma once
// The datalogger panes of the "[TRIM] DATALOGGER" tab: the graph of the PC
// datalog (CdgMainView), the time strip with the cursor handle above it
// (CdgTopView), the legend of the fifteen scales on its left (CdgLeftView)
// and the values at the cursor on its right (CdgRightView). The panes keep
// no data of their own: they read the frame's DatalogStore and its
// datalogger settings.
#include <QAbstractScrollArea>
#include <QFont>
#include <QRect>
#include <QWidget>
#include <array>
#include <vector>

#include "common/datalog/PaintedFrom.h"
#include "common/datalog/TracePlot.h"
#include "common/datalog/TraceRepaint.h"
#include "mini/live/DatalogChannels.h"
#include "mini/core/DatalogPanesHost.h"
#include "mini/core/LiveValues.h"

namespace mini {

class CMainFrame;
class CDatalogPanes;

class CdgMainView : public QAbstractScrollArea {
  Q_OBJECT
 public:
  CdgMainView(CMainFrame& frame, CDatalogPanes& panes, QWidget* parent);

  // Plot height and graph width from the client area, into the store.
  void Relayout();
  // Scroll width of `records` records.
  void SetScrollWidth(int records);
  void ScrollTo(int record);
  // Paints the graph of the visible records into `p` (viewport
  // coordinates), of the pixel columns x0..x1 (all when x1 < x0).
  void DrawGraph(QPainter& p, int x0 = 0, int x1 = -1);
  // A record is being added: the scroll to it waits for RepaintRecords.
  void BeginRecord() { recordPending_ = true; }
  bool RecordPending() const { return recordPending_; }
  // Repaints what the records added since the last paint changed: the
  // picture moved on with the scroll and the new end, nothing else; the
  // whole graph when more than records changed.
  void RepaintRecords();

  // The datalogger's commands (the menu's ids), run by the panes.
  void OnCommand(int id);
  void OnLogSetup();
  void OnLogResume();
  void OnLogStop();
  void OnLogClear();
  void OnLogSaveAs();
  void OnLogOpen();

  int GraphPainted = 0;
  CMainFrame* Frame;

 protected:
  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent*) override;
  void contextMenuEvent(QContextMenuEvent* e) override;
  void scrollContentsBy(int, int) override;

 private:
  // What a whole paint drew from, besides the records and the scroll.
  struct Painted {
    int width = 0, height = 0, cursor = 0;
    float plot = 0, timeStep = 0;
    std::array<bool, DatalogStore::kChannels> shown{};
    std::array<float, DatalogStore::kChannels> maximum{};
    std::array<std::int32_t, DatalogStore::kChannels> atCursor{};
    bool operator==(const Painted&) const = default;
  };
  Painted Current() const;
  common::datalog::TraceEnd CurrentEnd() const;

  CDatalogPanes& panes_;
  // Each channel's trace and the time grid, kept between paints.
  std::array<common::datalog::TracePlot, DatalogStore::kChannels> traces_;
  DatalogTimeGridLines timeGrid_;
  bool recordPending_ = false;
  common::datalog::PaintedFrom<Painted> painted_;
  // The scroll and the records the screen shows (outside what waits for a
  // paint).
  common::datalog::TraceEnd shownEnd_;
};

class CdgTopView : public QWidget {
  Q_OBJECT
 public:
  CdgTopView(CMainFrame& frame, CDatalogPanes& panes, QWidget* parent);
  // The legend, graph and value panes' rectangles in this strip's x.
  std::array<QRect, 3> PaneRects{};
  QPoint HandleCenter;
  int GraphPaneWidth = 0;
  int HandleDragging = 0;
  CMainFrame* Frame;
  // Repaints what changed since the last paint: the handle's old and new
  // place when only the handle moved, nothing when nothing changed.
  void Refresh();

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  struct Painted {
    int width = 0, height = 0, cursor = 0;
    float timeStep = 0;
    std::array<QRect, 3> panes{};
    bool operator==(const Painted&) const = default;
  };
  Painted Current() const;
  int CurrentHandleX() const;
  QRect HandleRect(int x) const;

  CDatalogPanes& panes_;
  common::datalog::PaintedFrom<Painted> painted_;
  int shownHandleX_ = 0;
};

class CdgLeftView : public QAbstractScrollArea {
  Q_OBJECT
 public:
  CdgLeftView(CMainFrame& frame, QWidget* parent);
  float LegendWidth = 625;
  CMainFrame* Frame;
  // Repaints only when what the legend shows changed since its last paint.
  void Refresh();

 protected:
  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent*) override;
  void scrollContentsBy(int, int) override { viewport()->update(); }

 private:
  struct Painted {
    int width = 0, height = 0, scroll = 0;
    float plot = 0;
    std::array<float, DatalogStore::kChannels> maximum{};
    bool operator==(const Painted&) const = default;
  };
  Painted Current() const;
  common::datalog::PaintedFrom<Painted> painted_;
};

class CdgRightView : public QWidget {
  Q_OBJECT
 public:
  CdgRightView(CMainFrame& frame, QWidget* parent);
  CMainFrame* Frame;
  // Repaints the lines whose values changed since they were painted.
  void Refresh();

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  struct Layout {
    int width = 0, height = 0, index = 0;
    std::array<bool, DatalogStore::kChannels> shown{};
    bool operator==(const Layout&) const = default;
  };
  // The values of the lines: the ECU's record count, then each channel's.
  using Values = std::array<std::int32_t, DatalogStore::kChannels + 1>;
  Layout CurrentLayout() const;
  Values CurrentValues() const;
  // The record count's line and one line for each shown channel.
  int ShownValueLines() const;
  common::datalog::PaintedFrom<Layout> painted_;
  // What the screen shows once the asked-for repaints are done.
  Values shownValues_{};
  int lineSpacing_ = 0;
};

// The four panes as the tab page holds them; the frame reaches them
// through this while they exist.
class CDatalogPanes : public QObject, public DatalogPanesHost {
 public:
  // Creates the panes as children of `page` and registers with the frame.
  CDatalogPanes(CMainFrame& frame, QWidget* page);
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

  CMainFrame& Frame;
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

// The font of the value pane's `lines` lines: bold "CordiaNew" of 14-pixel
// cells, smaller where a pane `paneHeight` pixels high could not show the
// last line whole (down to 9-pixel cells).
QFont ValueFont(int paneHeight, int lines);

}  // namespace mini
