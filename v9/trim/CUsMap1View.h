#pragma once
// The trim parameter page ("[TRIM] parameter"): the cold-start,
// idle-start and wideband-AFR tables in the three-block grid CTB4Wnd, the
// live engine temperature on the first two blocks, Interpolate, Increase,
// Decrease and the step dialog on the block of the last click, and a band
// of four buttons that open the setup dialogs.
#include "v9/grids/CTB4Wnd.h"
#include "v9/pages/GridPage.h"

class QPushButton;

namespace v9 {

class CUsMap1View : public GridPage<CTB4Wnd> {
  Q_OBJECT
 public:
  CUsMap1View(FrameModel& frame, QWidget* parent);
  ~CUsMap1View() override;

  void LoadTables() override;
  void StoreTables() override;
  bool TrackLiveCell() override;
  // No AFR texts and no second set on this page: the grid commands only.

 protected:
  bool InterpolateGrid() override;
  void StepGrid(double delta) override;
};

// The page dialog of the trim parameter tab: the button band over the top 30 pixels, the
// view below it.
class CUsMap1Dlg : public CPageDialog {
  Q_OBJECT
 public:
  static constexpr int kBandHeight = 30;

  CUsMap1Dlg(FrameModel& frame, QWidget* parent);
  ~CUsMap1Dlg() override;
  v9::PageView* View() override { return PageView; }

  CUsMap1View* PageView = nullptr;
  // Buttons 1..4 at [0..3].
  QPushButton* Buttons[4] = {};

 private:
  FrameModel& frame_;
};

}  // namespace v9
