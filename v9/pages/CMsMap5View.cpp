#include "v9/pages/CMsMap5View.h"

#include <QEvent>
#include <QResizeEvent>

#include "platform/widgets/Dialogs.h"
#include "v9/core/FrameModel.h"
#include "v9/grids/CTB2Wnd.h"
#include "v9/grids/TableMenu.h"
#include "v9/pages/CMsMapView.h"
#include "v9/pages/EnrichmentExchange.h"
#include "v9/pages/PendingEdit.h"

namespace v9 {

namespace {
constexpr int kGridId = 2009;
constexpr int kPage = 5;
}  // namespace

CMsMap5View::CMsMap5View(FrameModel& frame, QWidget* parent) : QWidget(parent), MainFrame(&frame) {
  Grid = new CTB2Wnd(this);
  Grid->setObjectName(QStringLiteral("Grid%1").arg(kGridId));
  Grid->setGeometry(rect());
  Grid->setFont(parent ? parent->font() : font());
  Grid->setFocus();
  ConfigureEnrichmentGrid(*Grid);
  Grid->installEventFilter(this);
  connect(Grid, &GridWindow::TableCommand, this, [this](int id) {
    CommitPendingEdit();
    OnCommand(id);
  });
  GridReady = true;
}

CMsMap5View::~CMsMap5View() = default;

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

void CMsMap5View::TrackLiveCell() {
  if (!MainFrame->LiveValid) return;
  const EnrichmentTables tables = EnrichmentTablesOf(*MainFrame, MainFrame->MapSet);
  if (!tables.Valid()) return;
  TrackEnrichmentLive(*Grid, tables, *MainFrame);
  MainFrame->RefreshPageViews();
}

void CMsMap5View::Relabel(int mapSet) { RelabelEnrichmentGrid(*Grid, mapSet); }

void CMsMap5View::CommitPendingEdit() { CommitPendingCell(*Grid); }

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

void CMsMap5View::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (GridReady) Grid->setGeometry(0, 0, event->size().width(), event->size().height());
}

bool CMsMap5View::eventFilter(QObject* watched, QEvent* event) {
  // Every paint of the page puts the connected ECU into the main window's
  // title.
  if (watched == Grid && event->type() == QEvent::Paint) {
    const QString title = CMsMapView::TitleText(kPage, *MainFrame);
    if (QWidget* top = window(); top && top != this && top->windowTitle() != title)
      top->setWindowTitle(title);
  }
  return QWidget::eventFilter(watched, event);
}

CMsMap5Dlg::CMsMap5Dlg(FrameModel& frame, QWidget* parent) : CPageDialog(parent) {
  PageView = new CMsMap5View(frame, this);
  PageView->setGeometry(rect());
  PageView->show();
  PageView->OnInitialUpdate();
}

CMsMap5Dlg::~CMsMap5Dlg() = default;

void CMsMap5Dlg::resizeEvent(QResizeEvent* event) {
  CPageDialog::resizeEvent(event);
  if (PageView) PageView->setGeometry(0, 0, event->size().width(), event->size().height());
}

}  // namespace v9
