#pragma once
// What the main frame needs of the pages on the main form's tabs: a dialog
// that hosts the page's view, and the view's data exchange.
#include <QString>
#include "common/shell/PageView.h"
#include <vector>

namespace mini {

class FrameModel;

// The labels of a page for one table set.
struct PageLabel {
  std::vector<QString> captions;  // header caption(s); empty: none
  int gridValue = 0;              // PageCode or HeaderSet of the grid
  int selector = -1;              // LiveViewSelector; -1 leaves it
  QString status;                 // status pane 1 text (without blanks)
};

// The page interface every page view offers.
class PageView : public common::shell::PageView {
 public:
  // Header caption(s) and the grid value of the set shown.
  virtual void Relabel(const PageLabel& label) {}
  // Commits a pending typed value or range selection and clears the range
  // selection (before a page is sent).
  virtual void CommitSelection() {}
  // The grid's active table (the trim tuning page's two tables).
  virtual int ActiveTable() const { return 0; }
  // The throttle calibration edits of the trim setup page.
  virtual void ShowTpsCalibration() {}
  virtual void StoreTpsCalibration() {}
};

// A page dialog: the widget on a tab; it owns its view.
class CPageDialog : public common::shell::PageDialog {
  Q_OBJECT
 public:
  using PageDialog::PageDialog;
  PageView* View() override { return nullptr; }
};

// Builds the page dialog of a tab (0..7); the program registers the real
// pages, a blank page stands in otherwise.
using PageFactory = CPageDialog* (*)(int tab, FrameModel& frame, QWidget* parent);
void SetPageFactory(PageFactory factory);
CPageDialog* CreatePageDialog(int tab, FrameModel& frame, QWidget* parent);

}  // namespace mini
