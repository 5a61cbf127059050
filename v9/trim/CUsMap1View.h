#pragma once
// The trim parameter page ("[TRIM] parameter"): the cold-start,
// idle-start and wideband-AFR tables in the three-block grid CTB4Wnd, the
// live engine temperature on the first two blocks, Interpolate, Increase,
// Decrease and the step dialog on the block of the last click, and a band
// of four buttons that open the setup dialogs.
#include "common/shell/PageViewHost.h"
#include "v9/app/PageInterface.h"

class QPushButton;

namespace v9 {

class CTB4Wnd;
class FrameModel;

class CUsMap1View : public common::shell::GridPageView, public PageView {
  Q_OBJECT
 public:
  CUsMap1View(FrameModel& frame, QWidget* parent);
  ~CUsMap1View() override;

  // Binds the grid to the frame and loads the tables.
  void OnInitialUpdate();

  void LoadTables() override;
  void StoreTables() override;
  void CommitPendingEdit() override;
  bool TrackLiveCell() override;
  bool OnCommand(int commandId) override;
  QWidget* ViewWidget() override;

  void OnInterpolate();
  void OnIncrease();
  void OnDecrease();
  void OnSetupIncDec();

  FrameModel* MainFrame = nullptr;
  CTB4Wnd* Grid = nullptr;

 protected:
  void OnTableCommand(int commandId) override;
  QString TitleText() const override;

 private:
  void StepSelection(double delta);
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
