#include "v9/pages/CMsMap5View.h"

#include "v9/pages/EnrichmentExchange.h"

namespace v9 {

namespace {
constexpr int kPage = 5;
}  // namespace

CMsMap5View::CMsMap5View(FrameModel& frame, QWidget* parent)
    : GridPage(frame, parent, kPage, &ConfigureEnrichmentGrid) {}

CMsMap5View::~CMsMap5View() = default;

void CMsMap5View::LoadTables() {
  LoadEnrichment(EnrichmentTablesOf(*MainFrame, MainFrame->MapSet), *Grid);
  Grid->RangeSelected = false;
  MainFrame->RefreshPageViews();
}

void CMsMap5View::StoreTables() {
  StoreEnrichment(*Grid, EnrichmentTablesOf(*MainFrame, MainFrame->MapSet));
  MainFrame->RefreshPageViews();
}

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

void CMsMap5View::OnCopyToAnotherMap() {
  if (AskCopyToAnotherMap(this)) CopyEnrichmentToOtherSet(*MainFrame, MainFrame->MapSet);
}

CMsMap5Dlg::CMsMap5Dlg(FrameModel& frame, QWidget* parent) : CPageDialog(parent) {
  PageView = new CMsMap5View(frame, this);
  common::shell::HostPageView(*this, *PageView);
  PageView->OnInitialUpdate();
}

CMsMap5Dlg::~CMsMap5Dlg() = default;

}  // namespace v9
