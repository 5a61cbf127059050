#pragma once
// The trim parameter page ("[TRIM] parameter"): the cold-start,
// idle-start and wideband-AFR tables in the three-block grid CTB4Wnd, the
// live engine temperature on the first two blocks, Interpolate, Increase,
// Decrease and the step dialog on the block of the last click, and a band
// of four buttons that open the setup dialogs.
#include "common/shell/PageViewHost.h"
#include "v9/grids/CTB4Wnd.h"
#include "v9/pages/ExchangeGridPage.h"

class QPushButton;

namespace v9 {

class CUsMap1View : public ExchangeGridPage<CTB4Wnd> {
  Q_OBJECT
 public:
  CUsMap1View(FrameModel& frame, QWidget* parent);
  ~CUsMap1View() override;

  bool TrackLiveCell() override;
  // No AFR texts and no second set on this page: the grid commands only.

 protected:
  void LoadGrid() override;
  void StoreGrid() override;
  bool InterpolateGrid() override;
  void StepGrid(double delta) override;
};

// The page dialog of the trim parameter tab: the button band over the top 30 pixels, the
// view below it.
class CUsMap1Dlg : public common::shell::ViewHostDialog<CPageDialog, CUsMap1View> {
  Q_OBJECT
 public:
  static constexpr int kBandHeight = 30;

  CUsMap1Dlg(FrameModel& frame, QWidget* parent);
  ~CUsMap1Dlg() override;
  // Buttons 1..4 at [0..3].
  QPushButton* Buttons[4] = {};

 private:
  FrameModel& frame_;
};

// Runs the setup dialog of a button of the band (1..4) modally; nothing
// for any other number. The program registers it as the trim setup runner.
void RunTrimSetupOfButton(int button, FrameModel& frame, QWidget* parent);

}  // namespace v9
