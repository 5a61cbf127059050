#pragma once
// The graph of the datalogger panes: the traces of the shown channels of
// the PC datalog over the time grid, scrolled by record, with the cursor
// line; its context menu holds the datalogger's commands.
#include <QAbstractScrollArea>
#include <array>

#include "common/datalog/PaintedFrom.h"
#include "common/datalog/TracePlot.h"
#include "common/datalog/TraceRepaint.h"
#include "mini/core/LiveValues.h"
#include "mini/live/DatalogChannels.h"

namespace mini {

class FrameModel;
class CDatalogPanes;

class CdgMainView : public QAbstractScrollArea {
  Q_OBJECT
 public:
  CdgMainView(FrameModel& frame, CDatalogPanes& panes, QWidget* parent);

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
  FrameModel* Frame;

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

}  // namespace mini
