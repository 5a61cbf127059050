#include "v9/trim/CUsMap3View.h"

#include "v9/core/FrameModel.h"
#include "v9/grids/GridWindow.h"
#include "v9/grids/MapGrid.h"
#include "v9/pages/LiveCell.h"
#include "v9/pages/PageExchange.h"

namespace v9 {

const MapPageInfo& QuickShifterPage() {
  using P = ParameterImage;
  // Vehicle speed rows up to 200 km/h, values 0 to 130, caption "Tps10-A"
  // until the frame first shows the page.
  static const MapPageInfo kPage = {
      kTabQuickShifter, "Tps10-A", "Speed-10A", "Speed-10B", 2, 7, 8, 15, 11, 0, 130, 200,
      &P::QuickShifterMapA, &P::QuickShifterMapB, false, false, false, 0, 130,
      StoredZRule::MinToMax};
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
    PlaceLiveCell(*Grid, *table, f.LiveRpm, f.LiveSpeed, f.LiveAfr, Grid->ColumnWidth, Grid->RowHeight,
                  false);
  return LiveChanged(f.LiveValid);
}

}  // namespace v9
