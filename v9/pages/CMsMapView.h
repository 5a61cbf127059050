#pragma once
// The view of a map page: owns the page's grid window, moves the page's
// table of the current map set into the grid and back, places the live
// operating point and answers the table-menu commands.
#include "common/exchange/BoundGridPage.h"
#include "common/grids/CommitRules.h"
#include "common/mapedit/LiveCell.h"
#include "v9/pages/MapPageTable.h"
#include "v9/pages/TableEditView.h"

namespace v9 {

class FrameModel;
class GridWindow;
class MapGrid;

class CMsMapView : public common::exchange::BoundGridPage<TableEditView> {
  Q_OBJECT
 public:
  CMsMapView(const MapPageInfo& page, FrameModel& frame, QWidget* parent);
  ~CMsMapView() override;

  void LoadTables() override;
  void StoreTables() override;
  bool TrackLiveCell() override;
  void Relabel(int mapSet) override;
  bool OnCommand(int commandId) override;
  bool Fill3DData(SurfaceData& surface) override;
  // Only the cells, marker and trail that changed.
  void Repaint() override;

  // The page's own table-menu commands.
  void OnClearAfrDisplay();
  void OnCopyToAnotherMap();

  const MapPageInfo& Page;
  MapGrid* Grid = nullptr;
  GridWindow* GridWnd = nullptr;
  // The grid's heat-colour range, kept for the 3D view.
  float ColourMin = 0, ColourMax = 0;

 protected:
  bool InterpolateGrid() override;
  void StepGrid(double delta) override;
  // The page's table of the shown set (PageTable).
  MapTable* Table();

 private:
  void SetColourRange(float min, float max);
  // Puts the data cells of the selected block on the page's cell step.
  void SettleOnCellStep(common::grids::StepRounding rounding);
  void Refresh3DView(const MapTable& table);

  // The AFR text of the last live reading.
  common::mapedit::KeptReadingText afrText_;
};
// The question before a page's copy to the other map set; true for Yes.
bool AskCopyToAnotherMap(QWidget* parent);

}  // namespace v9
