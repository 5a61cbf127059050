#pragma once
// The enrichment correction page: the engine-temperature and
// intake-air corrections of the current map set in the two-block grid
// CTB2Wnd, with live temperature markers, the ECU's corrections in the
// value panes and the table-menu commands on the block of the last click.
#include "common/shell/PageViewHost.h"
#include "v9/grids/CTB2Wnd.h"
#include "v9/pages/ExchangeGridPage.h"

namespace v9 {

class CMsMap5View : public ExchangeGridPage<CTB2Wnd> {
  Q_OBJECT
 public:
  CMsMap5View(FrameModel& frame, QWidget* parent);
  ~CMsMap5View() override;

  bool TrackLiveCell() override;
  void Relabel(int mapSet) override;
  bool OnCommand(int commandId) override;

  void OnCopyToAnotherMap();

 protected:
  void LoadGrid() override;
  void StoreGrid() override;
  bool InterpolateGrid() override;
  void StepGrid(double delta) override;
};

// The page dialog of the enrichment tab: hosts the view over its whole client area.
using CMsMap5Dlg = common::shell::OneViewDialog<CPageDialog, CMsMap5View>;

}  // namespace v9
