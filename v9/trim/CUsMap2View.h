#pragma once
// The trim tuning page ("[TRIM] tunning"): the injection and
// ignition trim maps of the current map set in the two-block grid CTB5Wnd,
// the live operating point with the live AFR on both blocks, the table-menu
// commands on the block of the last click and the copy to the other set.
// While the 3D window is open every store shows the block being edited.
#include "v9/grids/CTB5Wnd.h"
#include "v9/pages/GridPage.h"

namespace v9 {

class CUsMap2View : public GridPage<CTB5Wnd> {
  Q_OBJECT
 public:
  CUsMap2View(FrameModel& frame, QWidget* parent);
  ~CUsMap2View() override;

  void LoadTables() override;
  void StoreTables() override;
  bool TrackLiveCell() override;
  bool OnCommand(int commandId) override;
  bool Fill3DData(SurfaceData& surface) override;

  void OnClearAfrDisplay();
  void OnCopyToAnotherMap();

 protected:
  bool InterpolateGrid() override;
  void StepGrid(double delta) override;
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
