#pragma once
// The trim tuning page ("[TRIM] tunning"): the injection and
// ignition trim maps of the current map set in the two-block grid CTB5Wnd,
// the live operating point with the live AFR on both blocks, the table-menu
// commands on the block of the last click and the copy to the other set.
// While the 3D window is open every store shows the block being edited.
#include "common/shell/PageViewHost.h"
#include "v9/app/PageInterface.h"

namespace v9 {

class CTB5Wnd;
class FrameModel;

class CUsMap2View : public common::shell::GridPageView, public PageView {
  Q_OBJECT
 public:
  CUsMap2View(FrameModel& frame, QWidget* parent);
  ~CUsMap2View() override;

  // Binds the grid to the frame and loads the tables.
  void OnInitialUpdate();

  void LoadTables() override;
  void StoreTables() override;
  void CommitPendingEdit() override;
  bool TrackLiveCell() override;
  bool OnCommand(int commandId) override;
  bool Fill3DData(SurfaceData& surface) override;
  QWidget* ViewWidget() override;

  void OnInterpolate();
  void OnIncrease();
  void OnDecrease();
  void OnSetupIncDec();
  void OnClearAfrDisplay();
  void OnCopyToAnotherMap();

  FrameModel* MainFrame = nullptr;
  CTB5Wnd* Grid = nullptr;

 protected:
  void OnTableCommand(int commandId) override;
  QString TitleText() const override;

 private:
  void StepSelection(double delta);
};

// The page dialog of the trim tuning tab: hosts the view over its whole client area.
class CUsMap2Dlg : public CPageDialog {
  Q_OBJECT
 public:
  CUsMap2Dlg(FrameModel& frame, QWidget* parent);
  ~CUsMap2Dlg() override;
  v9::PageView* View() override { return PageView; }

  CUsMap2View* PageView = nullptr;
};

}  // namespace v9
