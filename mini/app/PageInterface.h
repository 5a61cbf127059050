#pragma once
// What the main frame needs of the pages on the main form's tabs: a dialog
// that hosts the page's view, and the view's data exchange.
#include <QWidget>

#include "mini/core/PageView.h"

namespace mini {

class FrameModel;

// A page dialog: the widget on a tab; it owns its view.
class CPageDialog : public QWidget {
  Q_OBJECT
 public:
  using QWidget::QWidget;
  // The hosted view, or null for a page without one.
  virtual PageView* View() { return nullptr; }
};

// Builds the page dialog of a tab (0..7); the program registers the real
// pages, a blank page stands in otherwise.
using PageFactory = CPageDialog* (*)(int tab, FrameModel& frame, QWidget* parent);
void SetPageFactory(PageFactory factory);
CPageDialog* CreatePageDialog(int tab, FrameModel& frame, QWidget* parent);

}  // namespace mini
