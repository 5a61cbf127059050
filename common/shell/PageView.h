#pragma once
// What a main frame needs of the pages on its form's tabs: a page dialog
// that hosts the page's view, and the view's exchange with the frame's
// tables. Each program's page interface adds what only it asks of a page.
#include <QWidget>

namespace common::shell {

class PageView {
 public:
  virtual ~PageView() = default;
  // Frame tables into the grid.
  virtual void LoadTables() {}
  // Grid into the frame tables.
  virtual void StoreTables() {}
  // Ends a value being typed into one cell of the grid as a click on
  // another cell would: the grid's own commit clamps it to its row's or
  // page's range, rewrites the text and stores the page (nothing when no
  // value is being typed).
  virtual void CommitPendingEdit() {}
  // Moves the live operating point on the grid and returns; true when the
  // view changed, for the frame to repaint it (once per live frame).
  virtual bool TrackLiveCell() { return false; }
  // A table-menu or accelerator command for the page (Interpolate,
  // Increase, Decrease ...); false when the page does not take it.
  virtual bool OnCommand(int /*commandId*/) { return false; }
  // The view widget, repainted by the frame.
  virtual QWidget* ViewWidget() = 0;
  // Repaints the view widget; a view that knows what it painted repaints
  // only what changed since.
  virtual void Repaint() {
    if (QWidget* w = ViewWidget()) w->update();
  }
};

// A page dialog: the widget on a tab; it owns its view.
class PageDialog : public QWidget {
  Q_OBJECT
 public:
  using QWidget::QWidget;
  // The hosted view, or null for a page without one.
  virtual PageView* View() { return nullptr; }
};

}  // namespace common::shell
