#pragma once
// What the main frame needs of a page on the main form's tabs: a dialog
// that hosts the page's view, and the view's data exchange.
#include <QWidget>

namespace v9 {

class FrameModel;
struct SurfaceData;

// The page interface every page view offers.
class PageView {
 public:
  virtual ~PageView() = default;
  // Frame tables into the grid.
  virtual void LoadTables() {}
  // Grid into the frame tables.
  virtual void StoreTables() {}
  // Ends single-cell typing in the page's grid: the typed value is
  // committed with its limits and the page stored (nothing when no value is
  // being typed).
  virtual void CommitPendingEdit() {}
  // The live operating point onto the grid.
  virtual void TrackLiveCell() {}
  // Caption cell and header style for the map set (a page without A and B
  // tables ignores it).
  virtual void Relabel(int mapSet) {}
  // A table-menu or accelerator command routed to the page (Interpolate,
  // Increase, Decrease ...); false when the page does not handle it.
  virtual bool OnCommand(int commandId) { return false; }
  // The 3D surface of the page's table for the current set; false (and
  // nothing written) for a page without one.
  virtual bool Fill3DData(SurfaceData& surface) { return false; }
  // The view widget, repainted by RefreshPageViews.
  virtual QWidget* ViewWidget() = 0;
  // Repaints the view widget; a view that knows what it painted repaints
  // only what changed since.
  virtual void Repaint() {
    if (QWidget* w = ViewWidget()) w->update();
  }
};

// Repaints a page view (nothing for none).
inline void RepaintView(PageView* view) {
  if (view) view->Repaint();
}

// A page dialog: the widget on a tab; it owns its view.
class CPageDialog : public QWidget {
  Q_OBJECT
 public:
  using QWidget::QWidget;
  // The hosted view, or null for a page without one.
  virtual PageView* View() { return nullptr; }
};

// Builds the page dialog of a tab (0..9) for the frame; the program
// registers the real pages, a blank page stands in otherwise.
using PageFactory = CPageDialog* (*)(int tab, FrameModel& frame, QWidget* parent);
void SetPageFactory(PageFactory factory);
CPageDialog* CreatePageDialog(int tab, FrameModel& frame, QWidget* parent);

}  // namespace v9
