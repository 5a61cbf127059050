#include "v9/pages/CMsMap5View.h"


#include "platform/widgets/Dialogs.h"
#include "v9/core/FrameModel.h"
#include "v9/grids/CTB2Wnd.h"
#include "v9/grids/TableMenu.h"
#include "v9/pages/CMsMapView.h"
#include "v9/pages/EnrichmentExchange.h"

namespace v9 {

namespace {
constexpr int kPage = 5;
}  // namespace

CMsMap5View::CMsMap5View(FrameModel& frame, QWidget* parent) : GridPageView(parent), MainFrame(&frame) {
  Grid = new CTB2Wnd(this);
  AdoptGrid(Grid);
  ConfigureEnrichmentGrid(*Grid);
  GridReady = true;
}

CMsMap5View::~CMsMap5View() = default;

void CMsMap5View::OnTableCommand(int id) {
  CommitPendingEdit();
  OnCommand(id);
}

QString CMsMap5View::TitleText() const { return CMsMapView::TitleText(kPage, *MainFrame); }

void CMsMap5View::OnInitialUpdate() {
  Grid->AttachMainFrame(*MainFrame);
  LoadTables();
}

QWidget* CMsMap5View::ViewWidget() { return Grid; }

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

void CMsMap5View::CommitPendingEdit() { Grid->CommitPendingEdit(); }

bool CMsMap5View::OnCommand(int id) {
  switch (id) {
    case ID_TABLE_INTERPOLATE: OnInterpolate(); return true;
    case ID_TABLE_INCREASE: OnIncrease(); return true;
    case ID_TABLE_DECREASE: OnDecrease(); return true;
    case ID_TABLE_SETUP_INCDEC: OnSetupIncDec(); return true;
    case ID_TABLE_CLEAR_AFR: return true;  // the page has no AFR texts
    case ID_TABLE_COPY_TO_OTHER_MAP: OnCopyToAnotherMap(); return true;
    default: return false;
  }
}

void CMsMap5View::OnInterpolate() {
  if (!InterpolateEnrichment(*Grid)) return;
  Grid->update();
  StoreTables();
}

void CMsMap5View::StepSelection(double delta) {
  if (Grid->ActiveBlock == 0 || Grid->ActiveBlock == 1) Grid->StepSelection(delta);
  Grid->update();
  StoreTables();
}

void CMsMap5View::OnIncrease() { StepSelection(static_cast<double>(MainFrame->MapIncDecStep)); }

void CMsMap5View::OnDecrease() { StepSelection(-static_cast<double>(MainFrame->MapIncDecStep)); }

void CMsMap5View::OnSetupIncDec() { SetupIncDecStep(*MainFrame, this); }

void CMsMap5View::OnCopyToAnotherMap() {
  const int answer = platform::MessageBox(
      this, QStringLiteral("Are you sure to copy all data to another map...."),
      QStringLiteral("QueltECM v9 < Copy data >"), platform::BoxButtons::YesNo,
      platform::BoxIcon::Question);
  if (answer != platform::IDYES) return;
  CopyEnrichmentToOtherSet(*MainFrame, MainFrame->MapSet);
}

CMsMap5Dlg::CMsMap5Dlg(FrameModel& frame, QWidget* parent) : CPageDialog(parent) {
  PageView = new CMsMap5View(frame, this);
  common::shell::HostPageView(*this, *PageView);
  PageView->OnInitialUpdate();
}

CMsMap5Dlg::~CMsMap5Dlg() = default;

}  // namespace v9
