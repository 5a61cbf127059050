/*
 * Walks the tabs and, on each map page that shows logged AFRs, has the overlay texts of its grid
 * filled from the datalog, then repaints it.
 */
#include "v9/pages/LogAfrOverlays.h"

#include "v9/core/DatalogChannels.h"
#include "v9/grids/MapGrid.h"
#include "v9/live/AfrOverlay.h"
#include "v9/pages/CMsMapView.h"

namespace v9 {

namespace {
// The logged channels a page's rows may follow.
constexpr DatalogChannelId kTpsChannel = kDatalogTps, kMapChannel = kDatalogMap;
}  // namespace

void FillLogAfrOverlays(FrameModel& model) {
  for (const TabInfo& tab : kTabs) {
    // A tab without a view, or with a view of another kind, gives null here and is skipped below.
    auto* view = dynamic_cast<CMsMapView*>(model.PageViewOf(tab.tab));
    if (!view || !view->Grid || !view->Page.showsLogAfr) continue;
    MapGrid* grid = view->Grid;
    FillAfrOverlay(model, model.*view->Page.tableA, view->Page.loadIsMap ? kMapChannel : kTpsChannel,
                   [grid](int row, int column, const QString& text) {
                     // Positions outside the overlay array are dropped instead of being written
                     // past its end.
                     if (row >= 0 && row < GridBlock::kCells && column >= 0 && column < GridBlock::kCells)
                       grid->AfrOverlay[row][column] = text;
                   });
    view->update();
    if (QWidget* widget = view->ViewWidget()) widget->update();
  }
}

}  // namespace v9
