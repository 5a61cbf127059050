#include "mini/pages/MapPage.h"

#include "mini/core/FrameModel.h"
#include "mini/core/TableSet.h"
#include "mini/pages/MapLiveCursor.h"
#include "mini/pages/MapPageCommands.h"
#include "mini/res/Resources.h"

namespace mini {

using namespace minires;

MapPage::MapPage(const MapPageRules& rules, FrameModel& frame, MapPageGrid& grid)
    : TablePage(frame, true), Rules(rules), Grid(grid) {}

void MapPage::SetUpGrid() {
  Grid.SetCounts(Rules.columns, Rules.rows);
  Grid.SetCellLimits(Rules.cellMin, Rules.cellMax);
  Grid.SetHeader(QString::fromLatin1(Rules.caption), Rules.headerColourCode);
}

MapTable* MapPage::Table() { return PageTable(Frame, Rules, Frame.MapSet); }

void MapPage::LoadTables() {
  ColourRange colours = EmptyColourRange(Rules);
  if (MapTable* table = Table()) {
    // The AFR monitor's axes follow the "INJ VE [Tps]" table of its set.
    if (IsAfrMonitor())
      CopyAfrAxes(*PickBySet(Frame.MapSet, Frame.InjectionTpsMapA, Frame.InjectionTpsMapB), *table);
    const LoadedPage loaded = LoadPageTexts(*table, Grid.Texts(), Rules);
    Grid.SetCounts(loaded.columns, loaded.rows);
    colours = loaded.colours;
  }
  Grid.SetColourRange(colours.low, colours.high);
  Grid.RangeSelected() = false;
  Frame.RefreshPageViews();
}

void MapPage::StoreTables() {
  ColourRange colours = EmptyColourRange(Rules);
  MapTable* table = Table();
  if (table) colours = StorePageTexts(Grid.Texts(), Grid.Columns(), Grid.Rows(), *table, Rules);
  Grid.SetColourRange(colours.low, colours.high);
  if (table && Rules.tab >= 0) Frame.Update3DData(Rules.tab);
  Frame.RefreshPageViews();
}

void MapPage::TrackLiveCell() {
  if (!Frame.LiveValid) return;
  MapTable* table = Table();
  if (!table) return;
  const float load = Rules.loadIsMap ? Frame.LiveMap : Frame.LiveTps;
  const LiveCellPlace place =
      LocateLiveCell(*table, Frame.LiveRpm, load, Grid.ColumnWidth(), Grid.RowHeight());
  if (!place.found) return;
  if (IsAfrMonitor()) {
    // The frame has stored the measured AFR into the cell of the live
    // point (none after a link loss): the cell shows what it holds, as a
    // load of the page writes it.
    ShowLiveAfrCell(*table, Frame.LiveRpm, Frame.LiveTps, Grid.Rows(), Grid.Columns(), Grid.Texts());
  } else if (common::mapedit::GridTexts* afr = Grid.AfrTexts(); afr && Frame.EcuConnected) {
    // Only a frame that came is a reading: the values cleared after a link
    // loss (the live flag stays set) would show an AFR of 0 where the
    // engine never was.
    (*afr)[place.row][place.column] = afrText_.Of(Frame.LiveAfr, &AfrOverlayText);
  }
  Grid.SetLiveMarker(place.left, place.bottom);
}

bool MapPage::TakesCommand(int id) const {
  if (IsAfrMonitor()) return id == ID_CLEAR_AFR_DISPLAY;
  return TablePage::TakesCommand(id);
}

void MapPage::OnInterpolate() {
  if (!InterpolatePage(Grid.Texts(), Grid.Corners(), Grid.RangeSelected(), Rules)) return;
  StoreTables();
}

void MapPage::StepCells(double delta) {
  StepPage(Grid.Texts(), Grid.Corners(), Grid.RangeSelected(), delta, Rules);
  StoreTables();
}

void MapPage::OnClearAfrDisplay() {
  if (IsAfrMonitor()) {
    // The AFR table of the current set back to its default, then reloaded.
    Frame.OnFileNew();
    return;
  }
  if (common::mapedit::GridTexts* afr = Grid.AfrTexts()) ClearAfrTexts(*afr);
}

}  // namespace mini
