#include "mini/trim/TrimDatalogPage.h"

#include "common/exchange/RowTexts.h"
#include "common/exchange/TableTexts.h"
#include "common/mapedit/Interpolation.h"
#include "common/mapedit/LiveCell.h"
#include "common/mapedit/Steps.h"
#include "mini/core/FrameModel.h"
#include "mini/core/TableSet.h"
#include "mini/core/Tabs.h"
#include "mini/pages/MapLiveCursor.h"
#include "mini/pages/MapPageExchange.h"
#include "mini/trim/TrimCells.h"

namespace mini {

using namespace trimcells;

TrimDatalogPage::TrimDatalogPage(FrameModel& frame, TrimDatalogGrid& grid) : TablePage(frame, true), Grid(grid) {}

MapTable* TrimDatalogPage::Table() { return PickBySet(Frame.MapSet, Frame.AfrDatalogTableA, Frame.AfrDatalogTableB); }

void TrimDatalogPage::SetUpGrid() {
  GridBlock& g = Grid.Blocks[0];
  Grid.ColumnCount = 15;
  g.RowCount = 11;
  Grid.ValueMin = 10.0f;
  Grid.ValueMax = 20.0f;
  g.Cell(0, 0) = QStringLiteral("%TPS");
  Grid.Caption = QStringLiteral("AFR datalogger");
}

namespace {
void FillDatalogTexts(const MapTable& t, TrimDatalogGrid& grid) {
  GridBlock& g = grid.Blocks[0];
  const int columns = Fit(t.ColumnCount, g.CountCap()), rows = Fit(t.RowCount, g.CountCap());
  common::exchange::LoadTableTexts(t, g.CellText, rows, columns, {});
  grid.ColumnCount = columns;
  g.RowCount = rows;
}
}  // namespace

void TrimDatalogPage::LoadTables() {
  if (MapTable* t = Table()) {
    // The datalogger table follows the tuning page's axes.
    common::exchange::CopyAfrAxes(*PickBySet(Frame.MapSet, Frame.TrimInjectionMapA, Frame.TrimInjectionMapB), *t);
    FillDatalogTexts(*t, Grid);
  }
  Grid.RangeSelected = false;
  Frame.RefreshPageViews();
}

void TrimDatalogPage::StoreTables() {
  if (const MapTable* t = Table()) FillDatalogTexts(*t, Grid);
  Frame.Update3DData(kTabTrimDatalogger);
  Frame.RefreshPageViews();
}

void TrimDatalogPage::TrackLiveCell() {
  // Without live data the live box goes back to its resting place when the
  // grid paints: the view reports that change.
  if (!Frame.LiveValid) return;
  MapTable* t = Table();
  if (!t) return;
  GridBlock& g = Grid.Blocks[0];
  const int columns = Fit(t->ColumnCount, g.CountCap()), rows = Fit(t->RowCount, g.CountCap());
  const float w = static_cast<float>(Grid.GetColumnWidth()), h = static_cast<float>(Grid.GetRowHeight());
  const common::mapedit::LiveColumn c =
      common::mapedit::FindLiveColumn(Frame.LiveRpm, t->ColumnAxis, columns, w, common::mapedit::MarkerArithmetic::Single);
  const common::mapedit::LiveRow r = common::mapedit::FindLiveRow(Frame.LiveTps, t->RowAxis, rows, h);
  // The frame has stored the measured AFR into the cell of the live point
  // (none after a link loss): the cell shows what it holds.
  ShowLiveAfrCell(*t, Frame.LiveRpm, Frame.LiveTps, rows, columns, g.CellText);
  // No matching cell (axes out of order): the live box stays.
  if (!c.found || !r.found) return;
  g.LiveMarkerX = c.x;
  g.LiveMarkerY = r.y;
}

void TrimDatalogPage::OnClearAfrDisplay() { Frame.OnFileNew(); }

}  // namespace mini
