#pragma once
// What the page views over one grid window of blocks share: the main frame
// and the grid the view owns, the page's title, the first load of the
// tables, the typed value committed before a table command and the table
// commands Interpolate, Increase, Decrease and "Setup Increase/Decrease....",
// each followed by a store of the page. A page adds its own exchange, its
// live markers and the commands only it answers.
#include "common/shell/PageViewHost.h"
#include "v9/app/PageInterface.h"
#include "v9/core/FrameModel.h"
#include "v9/grids/TableMenu.h"
#include "v9/pages/CMsMapView.h"

namespace v9 {

template <class GridWnd>
class GridPage : public common::shell::GridPageView, public PageView {
 public:
  // Binds the grid to the frame and loads the tables.
  void OnInitialUpdate() {
    Grid->AttachMainFrame(*MainFrame);
    LoadTables();
  }

  void CommitPendingEdit() override { Grid->CommitPendingEdit(); }
  QWidget* ViewWidget() override { return Grid; }
  bool OnCommand(int id) override {
    switch (id) {
      case ID_TABLE_INTERPOLATE: OnInterpolate(); return true;
      case ID_TABLE_INCREASE: OnIncrease(); return true;
      case ID_TABLE_DECREASE: OnDecrease(); return true;
      case ID_TABLE_SETUP_INCDEC: OnSetupIncDec(); return true;
      default: return false;
    }
  }

  void OnInterpolate() {
    if (!InterpolateGrid()) return;
    Grid->update();
    StoreTables();
  }
  void OnIncrease() { StepSelection(static_cast<double>(MainFrame->MapIncDecStep)); }
  void OnDecrease() { StepSelection(-static_cast<double>(MainFrame->MapIncDecStep)); }
  void OnSetupIncDec() { SetupIncDecStep(*MainFrame, this); }

  FrameModel* MainFrame = nullptr;
  GridWnd* Grid = nullptr;

 protected:
  // The grid is made, adopted and set up by `configure(grid)`; the title is
  // that of page `titlePage`.
  template <class Configure>
  GridPage(FrameModel& frame, QWidget* parent, int titlePage, Configure configure)
      : GridPageView(parent), MainFrame(&frame), titlePage_(titlePage) {
    Grid = new GridWnd(this);
    AdoptGrid(Grid);
    configure(*Grid);
    GridReady = true;
  }

  // The page's Interpolate on the grid's texts; false when there was no
  // range to fill.
  virtual bool InterpolateGrid() = 0;
  // The page's Increase (delta > 0) or Decrease on the grid's texts.
  virtual void StepGrid(double delta) = 0;

  void OnTableCommand(int id) override {
    CommitPendingEdit();
    OnCommand(id);
  }
  QString TitleText() const override { return CMsMapView::TitleText(titlePage_, *MainFrame); }

 private:
  void StepSelection(double delta) {
    StepGrid(delta);
    Grid->update();
    StoreTables();
  }

  int titlePage_;
};

}  // namespace v9
