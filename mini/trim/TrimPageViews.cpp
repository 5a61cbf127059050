/*
 * Builds the windows of the three trim pages: each view owns a grid and a page object that works
 * on it, and a dialog hosts the view. The setup dialog adds a strip of throttle voltage fields
 * above its grid, tied to the view by two callbacks so that table loads and stores can include
 * them. The datalogger dialog shares its area between the grid and the datalog panes, which are
 * attached later, once the main view and its tabs exist.
 */
#include "mini/trim/TrimPageViews.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QShowEvent>
#include <algorithm>

#include "common/forms/FieldRules.h"
#include "common/forms/widgets/SetupControls.h"
#include "mini/app/CMainFormDlg.h"
#include "mini/app/CMainFrame.h"
#include "mini/app/CTabCtrlEx.h"
#include "mini/core/FrameModel.h"
#include "mini/core/Tabs.h"
#include "mini/core/ValueRanges.h"
#include "mini/live/DatalogPanes.h"
#include "platform/Gdi.h"
#include "platform/NumberText.h"

namespace mini {

namespace {

constexpr int kStripHeight = 90;
constexpr int kLiveTimer = 1;

}  // namespace

// ---- Views -------------------------------------------------------------------

CpgMap11View::CpgMap11View(FrameModel& frame, QWidget* parent) : MapGridView(frame, parent) {
  // The grid comes first because the page object is built on it, and ServePage then needs both.
  // The other two views follow the same order.
  Grid = new CTableU1Wnd(this);
  AdoptGrid(Grid);
  Page = std::make_unique<TrimSetupPage>(frame, *Grid);
  ServePage(*Page, *Grid);
}

void CpgMap11View::LoadTables() {
  // The voltage edits are refreshed along with the table, so a load never leaves them showing
  // older limits.
  MapGridView::LoadTables();
  ShowTpsCalibration();
}

void CpgMap11View::CommitSelection() {
  Grid->CommitSelection(true);
  Grid->RangeSelected = false;
}

void CpgMap11View::ShowTpsCalibration() {
  // Empty until the dialog sets it, so a load that comes earlier skips the edits.
  if (ShowCalibration) ShowCalibration();
}

void CpgMap11View::StoreTpsCalibration() {
  if (StoreCalibration) StoreCalibration();
}

CpgMap12View::CpgMap12View(FrameModel& frame, QWidget* parent) : MapGridView(frame, parent) {
  Grid = new CTableU2Wnd(this);
  AdoptGrid(Grid);
  Page = std::make_unique<TrimTuningPage>(frame, *Grid);
  ServePage(*Page, *Grid);
}

// Unlike the setup view, this one does not clear RangeSelected itself after the commit.
void CpgMap12View::CommitSelection() { Grid->CommitSelection(true); }

CpgMap13View::CpgMap13View(FrameModel& frame, QWidget* parent) : MapGridView(frame, parent) {
  Grid = new CTableU3Wnd(this);
  AdoptGrid(Grid);
  Page = std::make_unique<TrimDatalogPage>(frame, *Grid);
  ServePage(*Page, *Grid);
}

// ---- Trim setup dialog -------------------------------------------------------

int TpsCalibrationValue(const QString& text) {
  // The result is in hundredths of a volt: "1.25" gives 125. The range passed along is that of the
  // throttle voltage.
  return common::forms::FieldValue({common::forms::FieldForm::Hundredths, kTpsVoltRange.min, kTpsVoltRange.max}, text);
}

QString LiveVoltText(float volts) { return platform::CutTwoDecimals(static_cast<double>(volts), platform::Cut::Fixed); }

CpgMap11Dlg::CpgMap11Dlg(FrameModel& frame, QWidget* parent)
    : ViewHostDialog(parent), MainFrame(&frame), Timers([this](int id) { OnTimer(id); }, this) {
  CreatePageView<CpgMap11View>(frame, kStripHeight);
  // These are set after the view is made, so a load during CreatePageView does not reach the
  // edits, which do not exist yet. The explicit ShowTpsCalibration at the end of the constructor
  // fills them the first time.
  PageView->ShowCalibration = [this] { ShowTpsCalibration(); };
  PageView->StoreCalibration = [this] { StoreTpsCalibration(); };

  const QFont f1 = common::forms::TahomaFont(13, 400), f2 = common::forms::TahomaFont(13, 700);
  auto* strip = new common::forms::SetupControls(this);
  strip->Group(1, QStringLiteral("Voltage input setup [%]"), 5, 10, 450, 80, f2);
  strip->Group(2, QStringLiteral("now [v.]"), 140, 25, 200, 80, f2);
  strip->Group(3, QStringLiteral("min [v.]"), 210, 25, 270, 80, f2);
  strip->Group(4, QStringLiteral("max [v.]"), 280, 25, 340, 80, f2);
  strip->Label(5, QStringLiteral("Throttle [Tps]"), 15, 48, 140, 66, f1);
  LiveVolt = strip->ValueBox(6, QStringLiteral("0.00"), 150, 46, 190, 63, f2);
  TpsMinEdit = strip->Edit(7, 220, 46, 260, 63, f2);
  TpsMaxEdit = strip->Edit(8, 290, 46, 330, 63, f2);
  auto* reset = new QPushButton(QStringLiteral("FACTORY RESET"), this);
  reset->setGeometry(platform::EdgeRect(456, 28, 570, 68));
  reset->setFont(f2);
  reset->setDefault(true);
  reset->setEnabled(false);  // nothing enables it
  // textChanged also fires for setText, not just for typing, so showing a new value writes the
  // parsed text back to the frame. While the user types, each change reaches the frame without
  // waiting for a store.
  connect(TpsMinEdit, &QLineEdit::textChanged, this,
          [this](const QString& t) { MainFrame->TpsVoltMin = TpsCalibrationValue(t); });
  connect(TpsMaxEdit, &QLineEdit::textChanged, this,
          [this](const QString& t) { MainFrame->TpsVoltMax = TpsCalibrationValue(t); });
  ShowTpsCalibration();
  Timers.SetTimer(kLiveTimer, 100);
}

void CpgMap11Dlg::ShowTpsCalibration() {
  TpsMinEdit->setText(common::forms::FormatHundredths(MainFrame->TpsVoltMin));
  TpsMaxEdit->setText(common::forms::FormatHundredths(MainFrame->TpsVoltMax));
}

void CpgMap11Dlg::StoreTpsCalibration() {
  // Reads both edits again, so the frame matches the shown texts at the moment of a store.
  MainFrame->TpsVoltMin = TpsCalibrationValue(TpsMinEdit->text());
  MainFrame->TpsVoltMax = TpsCalibrationValue(TpsMaxEdit->text());
}

void CpgMap11Dlg::OnTimer(int id) {
  if (id == kLiveTimer) ShowLiveVolt();
}

void CpgMap11Dlg::ShowLiveVolt() {
  // The timer keeps running while another tab is shown; a hidden page skips the work and showEvent
  // brings the value up to date.
  if (!isVisible()) return;
  const QString text = LiveVoltText(MainFrame->LiveTpsVolt);
  // Ten ticks a second mostly bring the same text, and the test spares the label those updates.
  if (LiveVolt->text() != text) LiveVolt->setText(text);
}

void CpgMap11Dlg::showEvent(QShowEvent* event) {
  CPageDialog::showEvent(event);
  ShowLiveVolt();
}

void CpgMap11Dlg::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // Only the strip is filled here; the area below it belongs to the view.
  p.fillRect(QRect(0, 0, width(), kStripHeight), palette().color(QPalette::Window));
}

// ---- Trim datalogger dialog ----------------------------------------------------

DatalogPaneLayout LayOutDatalogPanes(int w, int h, int g) {
  const DatalogPaneRects r = PlaceDatalogPanes(w, h, g);
  return {QRect(0, 0, w, g), r.strip, r.graph, r.legend, r.values};
}

CpgMap13Dlg::CpgMap13Dlg(FrameModel& frame, QWidget* parent) : CPageDialog(parent) {
  PageView = new CpgMap13View(frame, this);
  PageView->setGeometry(rect());
  PageView->show();
  PageView->OnInitialUpdate();
  // Set after OnInitialUpdate, so the first load does not call back into the dialog; later changes
  // of the grid's layout do.
  PageView->Grid->RelayoutPanes = [this] { RelayoutPanes(); };
}

CpgMap13Dlg::~CpgMap13Dlg() = default;

void CpgMap13Dlg::HostDatalogPanes(CMainFrame& frame) {
  // A frame has one set of panes: a repeated call, or a second page when the frame already has
  // them, changes nothing.
  if (Panes || frame.DatalogPanes) return;
  Panes = std::make_unique<CDatalogPanes>(frame, frame.DatalogPanes, this);
  RelayoutPanes();
}

void CpgMap13Dlg::RelayoutPanes() {
  // The table height is used only once the grid is ready; a resize before that leaves the view as
  // it was.
  if (!PageView || !PageView->GridReady) return;
  const int g = PageView->Grid->GetTableHeight();
  // The view takes the full width and just the height g of its table. With a dialog 600 high and g
  // at 250, the panes are placed with 250 as their upper bound.
  PageView->setGeometry(QRect(0, 0, width(), g));
  if (Panes) Panes->Place(width(), height(), g);
}

void CpgMap13Dlg::resizeEvent(QResizeEvent* event) {
  CPageDialog::resizeEvent(event);
  RelayoutPanes();
}

void AttachDatalogPanes(CMainFrame& frame) {
  // Without the main view or its tabs there are no pages to search, so this must run after they
  // are built.
  if (!frame.MainView || !frame.MainView->PageTabs) return;
  // The cast gives null for pages of other classes, and the tab's datalogPanes flag must also be
  // set before a page gets the panes.
  for (const TabInfo& t : kTabs)
    if (auto* page = dynamic_cast<CpgMap13Dlg*>(frame.MainView->PageTabs->Pages[t.tab]); page && t.datalogPanes)
      page->HostDatalogPanes(frame);
}

}  // namespace mini
