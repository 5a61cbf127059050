#include "v9/trim/CUsMap2View.h"

#include "v9/trim/TrimTuningExchange.h"

namespace v9 {

namespace {
constexpr int kTitlePage = 9;  // a page whose title has no blank after the colons
}  // namespace

CUsMap2View::CUsMap2View(FrameModel& frame, QWidget* parent)
    : GridPage(frame, parent, kTitlePage, &ConfigureTrimTuningGrid) {}

CUsMap2View::~CUsMap2View() = default;

void CUsMap2View::LoadTables() {
  LoadTrimTuning(TrimTuningTablesOf(*MainFrame, MainFrame->MapSet), *Grid);
  Grid->RangeSelected = false;
  MainFrame->RefreshPageViews();
}

void CUsMap2View::StoreTables() {
  StoreTrimTuning(*Grid, TrimTuningTablesOf(*MainFrame, MainFrame->MapSet));
  if (MainFrame->Page3DWndOpen && MainFrame->Page3DSurface && Fill3DData(*MainFrame->Page3DSurface))
    MainFrame->Invalidate3DView();
  MainFrame->RefreshPageViews();
}

bool CUsMap2View::Fill3DData(SurfaceData& surface) {
  const TrimTuningTables tables = TrimTuningTablesOf(*MainFrame, MainFrame->MapSet);
  if (!tables.Valid()) return false;
  FillTrimTuningSurface(surface, tables, Grid->ActiveBlock);
  return true;
}

bool CUsMap2View::TrackLiveCell() {
  const FrameModel& f = *MainFrame;
  if (Grid->ColumnWidth <= 0) Grid->LayoutCells(Grid->rect());
  if (f.LiveValid)
    TrackTrimTuningLive(*Grid, TrimTuningTablesOf(*MainFrame, f.MapSet), f.LiveRpm, f.LiveTps,
                        f.LiveAfr);
  return LiveChanged(f.LiveValid);
}

bool CUsMap2View::OnCommand(int id) {
  switch (id) {
    case ID_TABLE_CLEAR_AFR: OnClearAfrDisplay(); return true;
    case ID_TABLE_COPY_TO_OTHER_MAP: OnCopyToAnotherMap(); return true;
    default: return GridPage::OnCommand(id);
  }
}

bool CUsMap2View::InterpolateGrid() { return InterpolateTrimTuning(*Grid); }

void CUsMap2View::StepGrid(double delta) { StepTrimTuning(*Grid, delta); }

void CUsMap2View::OnClearAfrDisplay() {
  if (MainFrame->MapSet == 0 || MainFrame->MapSet == 1) ClearTrimTuningAfr(*Grid);
}

void CUsMap2View::OnCopyToAnotherMap() {
  if (AskCopyToAnotherMap(this)) CopyTrimTuningToOtherSet(*MainFrame, MainFrame->MapSet);
}

CUsMap2Dlg::CUsMap2Dlg(FrameModel& frame, QWidget* parent) : CPageDialog(parent) {
  PageView = new CUsMap2View(frame, this);
  common::shell::HostPageView(*this, *PageView);
  PageView->OnInitialUpdate();
}

CUsMap2Dlg::~CUsMap2Dlg() = default;

}  // namespace v9
