#include "v9/trim/CUsMap2View.h"


#include "platform/widgets/Dialogs.h"
#include "v9/core/FrameModel.h"
#include "v9/grids/CTB5Wnd.h"
#include "v9/grids/TableMenu.h"
#include "v9/pages/CMsMapView.h"
#include "v9/trim/TrimTuningExchange.h"

namespace v9 {

namespace {
constexpr int kTitlePage = 9;  // a page whose title has no blank after the colons
}  // namespace

CUsMap2View::CUsMap2View(FrameModel& frame, QWidget* parent) : GridPageView(parent), MainFrame(&frame) {
  Grid = new CTB5Wnd(this);
  AdoptGrid(Grid);
  ConfigureTrimTuningGrid(*Grid);
  GridReady = true;
}

CUsMap2View::~CUsMap2View() = default;

void CUsMap2View::OnTableCommand(int id) {
  CommitPendingEdit();
  OnCommand(id);
}

QString CUsMap2View::TitleText() const { return CMsMapView::TitleText(kTitlePage, *MainFrame); }

void CUsMap2View::OnInitialUpdate() {
  Grid->AttachMainFrame(*MainFrame);
  LoadTables();
}

QWidget* CUsMap2View::ViewWidget() { return Grid; }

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

void CUsMap2View::CommitPendingEdit() { Grid->CommitPendingEdit(); }

bool CUsMap2View::OnCommand(int id) {
  switch (id) {
    case ID_TABLE_INTERPOLATE: OnInterpolate(); return true;
    case ID_TABLE_INCREASE: OnIncrease(); return true;
    case ID_TABLE_DECREASE: OnDecrease(); return true;
    case ID_TABLE_SETUP_INCDEC: OnSetupIncDec(); return true;
    case ID_TABLE_CLEAR_AFR: OnClearAfrDisplay(); return true;
    case ID_TABLE_COPY_TO_OTHER_MAP: OnCopyToAnotherMap(); return true;
    default: return false;
  }
}

void CUsMap2View::OnInterpolate() {
  if (!InterpolateTrimTuning(*Grid)) return;
  Grid->update();
  StoreTables();
}

void CUsMap2View::StepSelection(double delta) {
  StepTrimTuning(*Grid, delta);
  Grid->update();
  StoreTables();
}

void CUsMap2View::OnIncrease() { StepSelection(static_cast<double>(MainFrame->MapIncDecStep)); }

void CUsMap2View::OnDecrease() { StepSelection(-static_cast<double>(MainFrame->MapIncDecStep)); }

void CUsMap2View::OnSetupIncDec() { SetupIncDecStep(*MainFrame, this); }

void CUsMap2View::OnClearAfrDisplay() {
  if (MainFrame->MapSet == 0 || MainFrame->MapSet == 1) ClearTrimTuningAfr(*Grid);
}

void CUsMap2View::OnCopyToAnotherMap() {
  const int answer = platform::MessageBox(
      this, QStringLiteral("Are you sure to copy all data to another map...."),
      QStringLiteral("QueltECM v9 < Copy data >"), platform::BoxButtons::YesNo,
      platform::BoxIcon::Question);
  if (answer != platform::IDYES) return;
  CopyTrimTuningToOtherSet(*MainFrame, MainFrame->MapSet);
}

CUsMap2Dlg::CUsMap2Dlg(FrameModel& frame, QWidget* parent) : CPageDialog(parent) {
  PageView = new CUsMap2View(frame, this);
  common::shell::HostPageView(*this, *PageView);
  PageView->OnInitialUpdate();
}

CUsMap2Dlg::~CUsMap2Dlg() = default;

}  // namespace v9
