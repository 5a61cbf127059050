/*
 * Connects the page framework to the enrichment exchange functions, which do the work on the grid
 * and the tables. Loads and stores enter through the base class, which calls LoadGrid or StoreGrid
 * and then refreshes the page views. The tables are picked from the frame's current map set on
 * each call and not kept, so a change of set takes effect at the next call.
 */
#include "v9/pages/CMsMap5View.h"

#include "v9/pages/EnrichmentExchange.h"

namespace v9 {

CMsMap5View::CMsMap5View(FrameModel& frame, QWidget* parent)
    : ExchangeGridPage(frame, parent, kTabEnrichment, &ConfigureEnrichmentGrid) {}

CMsMap5View::~CMsMap5View() = default;

void CMsMap5View::LoadGrid() { LoadEnrichment(EnrichmentTablesOf(*MainFrame, MainFrame->MapSet), *Grid); }

void CMsMap5View::StoreGrid() { StoreEnrichment(*Grid, EnrichmentTablesOf(*MainFrame, MainFrame->MapSet)); }

// Live data without tables for the set returns false before LiveChanged is called; without live
// data the markers stay as they are, but LiveChanged still receives the state.
bool CMsMap5View::TrackLiveCell() {
  if (MainFrame->LiveValid) {
    const EnrichmentTables tables = EnrichmentTablesOf(*MainFrame, MainFrame->MapSet);
    if (!tables.Valid()) return false;
    TrackEnrichmentLive(*Grid, tables, *MainFrame);
  }
  return LiveChanged(MainFrame->LiveValid);
}

void CMsMap5View::Relabel(int mapSet) { RelabelEnrichmentGrid(*Grid, mapSet); }

bool CMsMap5View::OnCommand(int id) {
  switch (id) {
    case ID_TABLE_CLEAR_AFR: return true;  // the page has no AFR texts
    case ID_TABLE_COPY_TO_OTHER_MAP: OnCopyToAnotherMap(); return true;
    default: return GridPage::OnCommand(id);
  }
}

bool CMsMap5View::InterpolateGrid() { return InterpolateEnrichment(*Grid); }

void CMsMap5View::StepGrid(double delta) {
  if (Grid->ActiveBlock == 0 || Grid->ActiveBlock == 1) Grid->StepSelection(delta);
}

void CMsMap5View::OnCopyToAnotherMap() { CopyShownSet(&CopyEnrichmentToOtherSet); }

}  // namespace v9
