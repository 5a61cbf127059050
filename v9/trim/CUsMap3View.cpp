#include "v9/trim/CUsMap3View.h"

#include "v9/core/FrameModel.h"
#include "v9/grids/GridWindow.h"
#include "v9/grids/MapGrid.h"
#include "v9/pages/LiveCell.h"
#include "v9/pages/PageExchange.h"

namespace v9 {

const MapPageInfo& QuickShifterPage() {
  using P = ParameterImage;
  // Vehicle-speed rows and values as the table's ranges give them, the
  // caption "Tps10-A" until the frame first shows the page.
  static constexpr MapPageInfo kPage = WithRanges({
      .tab = kTabQuickShifter,
      .captionAtCreation = "Tps10-A", .captionA = "Speed-10A", .captionB = "Speed-10B",
      .headerAtCreation = 2, .headerA = 7, .headerB = 8,
      .columns = 15, .rows = 11,
      .tableA = &P::QuickShifterMapA, .tableB = &P::QuickShifterMapB,
      .loadIsMap = false, .afrAnalyze = false, .showsLogAfr = false,
      .storedZ = StoredZRule::MinToMax});
  return kPage;
}

CUsMap3View::CUsMap3View(FrameModel& frame, QWidget* parent)
    : CMsMapView(QuickShifterPage(), frame, parent) {}

void CUsMap3View::StoreTables() {
  if (MapTable* table = Table()) {
    const ColourRange range = StoreGridIntoTable(*Grid, *table, Page.rowAxisLimit);
    Grid->ColourMin = ColourMin = range.min;
    Grid->ColourMax = ColourMax = range.max;
  }
  MainFrame->RefreshPageViews();
}

bool CUsMap3View::TrackLiveCell() {
  const FrameModel& f = *MainFrame;
  // Before the first paint the cells have no size yet: take the layout the
  // paint will give.
  if (Grid->ColumnWidth <= 0) Grid->LayoutCells(GridWnd->rect());
  if (const MapTable* table = Table(); table && f.LiveValid)
    PlaceLiveCell(*Grid, *table, f.LiveRpm, f.LiveSpeed, f.LiveAfr, Grid->ColumnWidth, Grid->RowHeight);
  return LiveChanged(f.LiveValid);
}

}  // namespace v9
