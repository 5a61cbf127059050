#pragma once
// What the frame asks of the datalogger's panes (the graph, its legend,
// its value pane and the time strip) while it records and shows pages.
namespace mini {

class DatalogPanesHost {
 public:
  virtual ~DatalogPanesHost() = default;
  // The graph after a record was written at index n.
  virtual void RecordAdded(int n) = 0;
  // The graph scrolls to record n.
  virtual void ScrollTo(int n) = 0;
  // The graph lays itself out again.
  virtual void Relayout() = 0;
  // The graph and the legend repaint.
  virtual void RepaintGraphAndLegend() = 0;
  // The value pane repaints.
  virtual void RepaintValues() = 0;
  // All four panes repaint.
  virtual void RepaintAll() = 0;
};

}  // namespace mini
