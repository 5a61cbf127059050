/*
 * Builds the parameter dialog and moves its values between the frame and the edit fields. Both tab
 * pages are created at once and filled from the frame, and the hidden one is loaded and stored
 * along with the visible one. Read starts a transfer and a timer, and the timer reloads the pages
 * when the frame's done flag is set. Send and OK first store both pages into the frame; Send then
 * starts its transfer, and OK closes the dialog.
 */
#include "mini/trim/CSetupMainDlg.h"

#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QStyle>
#include <QTabBar>

#include "common/forms/widgets/SetupDialogFrame.h"
#include "mini/core/FrameModel.h"
#include "platform/Gdi.h"
#include "mini/trim/SetupMainFields.h"

namespace mini {

namespace {

constexpr int kReloadTimer = 0;
constexpr int kReloadDelayMs = 100;

QString U(const char* text) { return QString::fromUtf8(text); }

// Tabs of a fixed 120 x 20 pixels.
class FixedTabBar : public QTabBar {
 public:
  using QTabBar::QTabBar;
  // The size ignores text and font, so the tabs fit the 20-pixel bar that SetRectangle lays out.
  QSize tabSizeHint(int) const override { return {120, 20}; }
  // The same size as minimum keeps the bar from squeezing tabs when space is short.
  QSize minimumTabSizeHint(int i) const override { return tabSizeHint(i); }
};

}  // namespace

// ---- Page "Main parameter" ------------------------------------------------

CSetupMain1Dlg::CSetupMain1Dlg(FrameModel& frame, QWidget* parent) : SetupMainPage(frame, parent) {
  GroupFont = common::forms::TahomaFont(13, 700);
  LabelFont = common::forms::TahomaFont(14, 400);
  common::forms::SetupControls& c = Controls;
  const common::forms::SetupFonts fonts{GroupFont, LabelFont, GroupFont};
  common::forms::AddEngineStartGroups(c, 500, fonts);
  c.Group(15, U("Injection auto control idle setup"), 5, 190, 500, 255, GroupFont);
  common::forms::AddParameterRow(c, 16, U("Auto add injection time when rpm below [rpm]"), 210, 17, fonts);
  common::forms::AddParameterRow(c, 18, U("Injection time to add [ms.]"), 230, 19, fonts);
  common::forms::AddOtherParameterGroup(c, 260, 500, 325, fonts);
  common::forms::AddStartModeTable(c, 25, QStringLiteral("Injection time start setup [ Mode 1 ]"), 330, 500, 418,
                                   fonts);
  common::forms::AddStartModeTable(c, 46, QStringLiteral("Injection time start setup [ Mode 2 ]"), 420, 500, 500,
                                   fonts);
  // This comes last because LoadControls looks up each edit by its id and uses the result
  // unchecked.
  LoadControls();
}

// Texts and edits run in parallel: texts[i] belongs to the control edits[i].editId. StoreControls
// relies on the same order.
void CSetupMain1Dlg::LoadControls() {
  const MainParamTexts texts = LoadMainParamTexts(*MainFrame);
  const auto edits = MainParamEdits();
  for (std::size_t i = 0; i < edits.size(); ++i) Controls.EditAt(edits[i].editId)->setText(texts[i]);
}

void CSetupMain1Dlg::StoreControls() {
  MainParamTexts texts;
  const auto edits = MainParamEdits();
  for (std::size_t i = 0; i < edits.size(); ++i) texts[i] = Controls.EditAt(edits[i].editId)->text();
  StoreMainParamTexts(texts, *MainFrame);
}

// ---- Page "Acceleration" ----------------------------------------------------

CSetupMain2Dlg::CSetupMain2Dlg(FrameModel& frame, QWidget* parent) : SetupMainPage(frame, parent) {
  GroupFont = common::forms::TahomaFont(13, 700);
  LabelFont = common::forms::TahomaFont(13, 400);
  Controls.Group(1, U("Acceleration setup..."), 5, 10, 350, 110, GroupFont);
  Controls.Label(2, U("Number of needle acceleration [ 0=Min / 50=Max ]"), 20, 40, 290, 60, LabelFont);
  // LoadControls and StoreControls find this edit by its id, 3.
  Controls.Edit(3, 295, 37, 335, 55, GroupFont);
  LoadControls();
}

void CSetupMain2Dlg::LoadControls() { Controls.EditAt(3)->setText(LoadAccelerationText(*MainFrame)); }

void CSetupMain2Dlg::StoreControls() { StoreAccelerationText(Controls.EditAt(3)->text(), *MainFrame); }

// ---- The tab control --------------------------------------------------------

CTabCtrlSetup::CTabCtrlSetup(FrameModel& frame, QWidget* parent) : QWidget(parent) {
  Font = platform::MakeFont(QStringLiteral("Tahoma"), 13, 400);
  bar_ = new FixedTabBar(this);
  bar_->setFont(Font);
  bar_->setExpanding(false);
  bar_->addTab(QStringLiteral("Main parameter"));
  bar_->addTab(QStringLiteral("Acceleration"));
  Page1 = new CSetupMain1Dlg(frame, this);
  Page2 = new CSetupMain2Dlg(frame, this);
  // Page1 stays visible, which matches the initial CurrentPage of 0.
  Page2->hide();
  // Connected after the tabs are added, so the index change caused by the first addTab can't reach
  // SelectPage before the pages exist.
  connect(bar_, &QTabBar::currentChanged, this, &CTabCtrlSetup::SelectPage);
  SetRectangle();
}

// The cast gives both branches a common type, as the two page classes don't convert to each other.
QWidget* CTabCtrlSetup::PageAt(int index) const { return index == 1 ? static_cast<QWidget*>(Page2) : Page1; }

void CTabCtrlSetup::SelectPage(int index) {
  if (index < 0 || index >= PageCount || index == CurrentPage) return;
  PageAt(CurrentPage)->hide();
  // Set before the bar is moved: setCurrentIndex signals back into this method, and that inner
  // call then returns at the equality test above.
  CurrentPage = index;
  if (bar_->currentIndex() != index) bar_->setCurrentIndex(index);
  QWidget* page = PageAt(CurrentPage);
  page->show();
  page->setFocus();
}

void CTabCtrlSetup::SetRectangle() {
  bar_->setGeometry(0, 0, width(), 20);
  // QRect::bottom() is top + height - 1. For a first tab at 0,0 that is 19, so a page starts at y
  // 21 with height() - 22 rows and leaves one pixel free at the bottom, as it does at the right.
  const QRect item = bar_->tabRect(0);
  for (int i = 0; i < PageCount; ++i) {
    // The hidden page is sized too, so it already fits when its tab is chosen.
    QWidget* page = PageAt(i);
    page->setGeometry(item.left(), item.bottom() + 2, width() - item.left() - 1, height() - item.bottom() - 3);
    page->raise();
  }
}

void CTabCtrlSetup::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  SetRectangle();
}

// ---- The dialog --------------------------------------------------------------

CSetupMainDlg::CSetupMainDlg(FrameModel& frame, std::function<void()> readPage0,
                             std::function<void()> sendPage0, QWidget* parent)
    : QDialog(parent),
      MainFrame(&frame),
      Timers([this](int id) { OnTimer(id); }, this),
      readPage0_(std::move(readPage0)),
      sendPage0_(std::move(sendPage0)) {
  common::forms::FixDialogFrame(*this, QStringLiteral("Parameter setup..."), 441, 356);
  TabControl = new CTabCtrlSetup(frame, this);
  TabControl->setGeometry(0, common::forms::DluY(2), common::forms::DluX(441), common::forms::DluY(335));
  SendButton = common::forms::TemplateButton(this, QStringLiteral("Send"), 0, 340, 50, 14);
  ReadButton = common::forms::TemplateButton(this, QStringLiteral("Read"), 195, 340, 50, 14);
  OkButton = common::forms::TemplateButton(this, QStringLiteral("OK"), 391, 340, 50, 14, true);
  connect(SendButton, &QPushButton::clicked, this, &CSetupMainDlg::OnSendParameters);
  connect(ReadButton, &QPushButton::clicked, this, &CSetupMainDlg::OnReadParameters);
  connect(OkButton, &QPushButton::clicked, this, &CSetupMainDlg::accept);
}

void CSetupMainDlg::OnReadParameters() {
  // Cleared before the transfer starts, so a flag left from an earlier read can't pass for this
  // one.
  MainFrame->EnginePageReadDone = 0;
  if (readPage0_) readPage0_();
  Timers.SetTimer(kReloadTimer, kReloadDelayMs);
}

void CSetupMainDlg::OnTimer(int id) {
  // A tick that comes before the read is done changes nothing and leaves the timer running.
  if (id != kReloadTimer || !MainFrame->EnginePageReadDone) return;
  // Taking the flag back and stopping the timer makes one read reload the pages once.
  MainFrame->EnginePageReadDone = 0;
  Timers.KillTimer(kReloadTimer);
  // The reload replaces whatever was typed in the edits and not yet stored.
  TabControl->Page1->LoadControls();
  TabControl->Page2->LoadControls();
}

void CSetupMainDlg::OnSendParameters() {
  // Both pages are stored before the transfer starts, so that it finds the typed values in the
  // frame.
  TabControl->Page1->StoreControls();
  TabControl->Page2->StoreControls();
  if (sendPage0_) sendPage0_();
}

void CSetupMainDlg::accept() {
  // Stored before the base call ends the dialog, so the frame holds the values when the caller
  // resumes.
  TabControl->Page1->StoreControls();
  TabControl->Page2->StoreControls();
  QDialog::accept();
}

}  // namespace mini
