#include "v9/trim/CUsMap1View.h"

#include <QPushButton>

#include "platform/Gdi.h"
#include "v9/core/FrameModel.h"
#include "v9/grids/CTB4Wnd.h"
#include "v9/grids/TableMenu.h"
#include "v9/pages/CMsMapView.h"
#include "v9/trim/TrimParameterExchange.h"
#include "v9/trim/TrimSetupButtons.h"

namespace v9 {

namespace {
constexpr int kTitlePage = 8;  // a page whose title has no blank after the colons
}  // namespace

CUsMap1View::CUsMap1View(FrameModel& frame, QWidget* parent) : GridPageView(parent), MainFrame(&frame) {
  Grid = new CTB4Wnd(this);
  AdoptGrid(Grid);
  ConfigureTrimParameterGrid(*Grid);
  GridReady = true;
}

CUsMap1View::~CUsMap1View() = default;

void CUsMap1View::OnTableCommand(int id) {
  CommitPendingEdit();
  OnCommand(id);
}

QString CUsMap1View::TitleText() const { return CMsMapView::TitleText(kTitlePage, *MainFrame); }

void CUsMap1View::OnInitialUpdate() {
  Grid->AttachMainFrame(*MainFrame);
  LoadTables();
}

QWidget* CUsMap1View::ViewWidget() { return Grid; }

void CUsMap1View::LoadTables() {
  LoadTrimParameters(*MainFrame, *Grid);
  Grid->RangeSelected = false;
  MainFrame->RefreshPageViews();
}

void CUsMap1View::StoreTables() {
  StoreTrimParameters(*Grid, *MainFrame);
  MainFrame->RefreshPageViews();
}

bool CUsMap1View::TrackLiveCell() {
  // Before the first paint the cells have no size yet: take the layout the
  // paint will give.
  if (Grid->ColumnWidth <= 0) Grid->LayoutCells(Grid->rect());
  if (MainFrame->LiveValid) TrackTrimParameterLive(*Grid, *MainFrame, MainFrame->LiveEct);
  return LiveChanged(MainFrame->LiveValid);
}

void CUsMap1View::CommitPendingEdit() { Grid->CommitPendingEdit(); }

bool CUsMap1View::OnCommand(int id) {
  switch (id) {
    case ID_TABLE_INTERPOLATE: OnInterpolate(); return true;
    case ID_TABLE_INCREASE: OnIncrease(); return true;
    case ID_TABLE_DECREASE: OnDecrease(); return true;
    case ID_TABLE_SETUP_INCDEC: OnSetupIncDec(); return true;
    default: return false;  // no AFR texts and no second set on this page
  }
}

void CUsMap1View::OnInterpolate() {
  if (!InterpolateTrimParameters(*Grid)) return;
  Grid->update();
  StoreTables();
}

void CUsMap1View::StepSelection(double delta) {
  StepTrimParameters(*Grid, delta);
  Grid->update();
  StoreTables();
}

void CUsMap1View::OnIncrease() { StepSelection(static_cast<double>(MainFrame->MapIncDecStep)); }

void CUsMap1View::OnDecrease() { StepSelection(-static_cast<double>(MainFrame->MapIncDecStep)); }

void CUsMap1View::OnSetupIncDec() { SetupIncDecStep(*MainFrame, this); }

CUsMap1Dlg::CUsMap1Dlg(FrameModel& frame, QWidget* parent) : CPageDialog(parent), frame_(frame) {
  PageView = new CUsMap1View(frame, this);
  common::shell::HostPageView(*this, *PageView, kBandHeight);
  PageView->OnInitialUpdate();

  struct ButtonSpec {
    const char* text;
    int left, top, right, bottom;
  };
  static const ButtonSpec kButtons[4] = {
      {"Voltage Input Setup.", 10, 2, 150, 28},
      {"Engine Rev Limiter Setup.", 160, 2, 300, 28},
      {"Sw-Mode Setup.", 310, 2, 450, 28},
      {"Acceleration Setup.", 460, 2, 600, 28},
  };
  const QFont font = platform::MakeFont(QStringLiteral("Tahoma"), 13, 400);
  for (int i = 0; i < 4; ++i) {
    const ButtonSpec& b = kButtons[i];
    auto* button = new QPushButton(QString::fromLatin1(b.text), this);
    button->setObjectName(QStringLiteral("Button%1").arg(i + 1));
    button->setGeometry(b.left, b.top, b.right - b.left, b.bottom - b.top);
    button->setFont(font);
    button->setDefault(true);
    button->show();
    const int id = i + 1;
    connect(button, &QPushButton::clicked, this, [this, id] { RunTrimSetupDialog(id, frame_, this); });
    Buttons[i] = button;
  }
}

CUsMap1Dlg::~CUsMap1Dlg() = default;

}  // namespace v9
