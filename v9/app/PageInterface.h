#pragma once
// What the main frame needs of a page on the main form's tabs: a dialog
// that hosts the page's view, and the view's data exchange.
#include "common/shell/PageView.h"

namespace v9 {

class FrameModel;
struct SurfaceData;

// The page interface every page view offers.
class PageView : public common::shell::PageView {
 public:
  // Caption cell and header style for the map set (a page without A and B
  // tables ignores it).
  virtual void Relabel(int /*mapSet*/) {}
  // The 3D surface of the page's table for the current set; false (and
  // nothing written) for a page without one.
  virtual bool Fill3DData(SurfaceData& /*surface*/) { return false; }
};

// Repaints a page view (nothing for none).
inline void RepaintView(PageView* view) {
  if (view) view->Repaint();
}

// A page dialog: the widget on a tab; it owns its view.
class CPageDialog : public common::shell::PageDialog {
  Q_OBJECT
 public:
  using PageDialog::PageDialog;
  PageView* View() override { return nullptr; }
};

// Builds the page dialog of a tab (0..9) for the frame; the program
// registers the real pages, a blank page stands in otherwise.
using PageFactory = CPageDialog* (*)(int tab, FrameModel& frame, QWidget* parent);
void SetPageFactory(PageFactory factory);
CPageDialog* CreatePageDialog(int tab, FrameModel& frame, QWidget* parent);

}  // namespace v9
