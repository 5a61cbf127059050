#pragma once
// What the frame model asks of the page views on the main form's tabs: the
// labels of a page and the view's data exchange. The widgets that host the
// views are in mini/app/PageInterface.h.
#include <QString>
#include <vector>

namespace mini {

// The labels of a page for one table set.
struct PageLabel {
  std::vector<QString> captions;  // header caption(s); empty: none
  int gridValue = 0;              // PageCode or HeaderSet of the grid
  int selector = -1;              // LiveViewSelector; -1 leaves it
  QString status;                 // status pane 1 text (without blanks)
};

// The page interface every page view offers.
class PageView {
 public:
  virtual ~PageView() = default;
  // Frame tables into the grid, as a page is shown afresh (first shown, or
  // shown after another tab): a selected range is dropped.
  virtual void LoadTables() {}
  // Frame tables into the grid of the page on show again (after a transfer,
  // a paste, a file or a map-set change): a selected range, settled before
  // by CommitPendingEdit, stays selected.
  virtual void ReloadTables() { LoadTables(); }
  // Grid into the frame tables.
  virtual void StoreTables() {}
  // Moves the live operating point on the grid and returns; true when the
  // view changed, for the frame to repaint it (once per live frame).
  virtual bool TrackLiveCell() { return false; }
  // Header caption(s) and the grid value of the set shown.
  virtual void Relabel(const PageLabel& /*label*/) {}
  // Commits a pending typed value or range selection and clears the range
  // selection (before a page is sent).
  virtual void CommitSelection() {}
  // Ends a value being typed into one cell of the grid as a click on
  // another cell would: the grid's own commit clamps it to its row's or
  // page's range, rewrites the text and stores the page. A value typed
  // into a selected range is settled the same way, and the range stays
  // selected.
  virtual void CommitPendingEdit() {}
  // The grid's active table (the trim tuning page's two tables).
  virtual int ActiveTable() const { return 0; }
  // The throttle calibration edits of the trim setup page.
  virtual void ShowTpsCalibration() {}
  virtual void StoreTpsCalibration() {}
  // A table-menu or accelerator command for the page (Interpolate,
  // Increase, Decrease ...); false when the page does not take it.
  virtual bool OnCommand(int /*commandId*/) { return false; }
  // Repaints the view; a view that knows what it painted repaints only what
  // changed since. Each view repaints its own widgets: this interface knows
  // no widgets.
  virtual void Repaint() = 0;
};

}  // namespace mini
