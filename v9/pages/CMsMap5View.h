#pragma once
// The enrichment correction page: the engine-temperature and
// intake-air corrections of the current map set in the two-block grid
// CTB2Wnd, with live temperature markers, the ECU's corrections in the
// value panes and the table-menu commands on the block of the last click.
#include "common/shell/PageViewHost.h"
#include "v9/app/PageInterface.h"

namespace v9 {

class CTB2Wnd;
class FrameModel;

class CMsMap5View : public common::shell::GridPageView, public PageView {
  Q_OBJECT
 public:
  CMsMap5View(FrameModel& frame, QWidget* parent);
  ~CMsMap5View() override;

  // Binds the grid to the frame and loads the tables.
  void OnInitialUpdate();

  void LoadTables() override;
  void StoreTables() override;
  void CommitPendingEdit() override;
  bool TrackLiveCell() override;
  void Relabel(int mapSet) override;
  bool OnCommand(int commandId) override;
  QWidget* ViewWidget() override;

  void OnInterpolate();
  void OnIncrease();
  void OnDecrease();
  void OnSetupIncDec();
  void OnCopyToAnotherMap();

  FrameModel* MainFrame = nullptr;
  CTB2Wnd* Grid = nullptr;

 protected:
  void OnTableCommand(int commandId) override;
  QString TitleText() const override;

 private:
  void StepSelection(double delta);
};

// The page dialog of the enrichment tab: hosts the view over its whole client area.
class CMsMap5Dlg : public CPageDialog {
  Q_OBJECT
 public:
  CMsMap5Dlg(FrameModel& frame, QWidget* parent);
  ~CMsMap5Dlg() override;
  v9::PageView* View() override { return PageView; }

  CMsMap5View* PageView = nullptr;
};

}  // namespace v9
