#pragma once
// The trim tuning page ("[TRIM] tunning"): the injection and
// ignition trim maps of the current map set in the two-block grid CTB5Wnd,
// the live operating point with the live AFR on both blocks, the table-menu
// commands on the block of the last click and the copy to the other set.
// While the 3D window is open every store shows the block being edited.
#include "common/shell/PageViewHost.h"
#include "v9/grids/CTB5Wnd.h"
#include "v9/pages/ExchangeGridPage.h"

namespace v9 {

class CUsMap2View : public ExchangeGridPage<CTB5Wnd> {
  Q_OBJECT
 public:
  CUsMap2View(FrameModel& frame, QWidget* parent);
  ~CUsMap2View() override;

  bool TrackLiveCell() override;
  bool OnCommand(int commandId) override;
  bool Fill3DData(SurfaceData& surface) override;

  void OnClearAfrDisplay();
  void OnCopyToAnotherMap();

 protected:
  void LoadGrid() override;
  // While the 3D window is open the store also shows the block being
  // edited there.
  void StoreGrid() override;
  bool InterpolateGrid() override;
  void StepGrid(double delta) override;
};

// The page dialog of the trim tuning tab: hosts the view over its whole client area.
using CUsMap2Dlg = common::shell::OneViewDialog<CPageDialog, CUsMap2View>;

}  // namespace v9
