/*
 * Edits the settings of two acceleration modes that exclude each other, with an AccelForm of ticks
 * and texts as the go-between. LoadControls shows the form that LoadAccelForm makes from the
 * frame, and StoreControls passes the one read by Form to StoreAccelForm. The dialog stores only
 * from accept, so Cancel leaves the frame untouched. ShowMode keeps ticks and enabled edits in
 * step, both on loading and on a click.
 */
#include "v9/trim/CUsPage2Dlg.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "common/forms/widgets/SetupDialogFrame.h"
#include "platform/NumberText.h"
#include "v9/core/FrameModel.h"

namespace v9 {

namespace {
// The injection edits take consecutive ids from 20. Their group boxes count up from 13, so seven
// columns fit before the two runs would meet.
constexpr int kRatioEdit = 5, kTimebaseEdit = 9, kGapEdit = 11, kFirstInjectionEdit = 20;
}

CUsPage2Dlg::CUsPage2Dlg(FrameModel& frame, QWidget* parent) : QDialog(parent), MainFrame(&frame) {
  common::forms::FixDialogFrame(*this, QStringLiteral("Acceleration Setup"), 451, 167);
  common::forms::AddOkCancelButtons(*this, 349, 401, 150);
  OnInitDialog();
}

CUsPage2Dlg::~CUsPage2Dlg() = default;

void CUsPage2Dlg::OnInitDialog() {
  NormalFont = common::forms::TahomaFont(13, 400);
  BoldFont = common::forms::TahomaFont(13, 700);
  common::forms::SetupControls& c = Controls;
  c.Group(1, QStringLiteral("Acceleration setup..."), 5, 10, 670, 235, BoldFont);
  c.Group(2, QStringLiteral("Mode1 : Injection Acceleration Main Pulse..."), 5, 30, 670, 100, BoldFont);
  c.Check(3, QStringLiteral("Enable Mode"), 30, 50, 400, 70, NormalFont);
  c.Label(4, QStringLiteral("Acceleration timebase pulse main ratio adjust..."), 30, 70, 400, 90, NormalFont);
  c.Edit(kRatioEdit, 405, 67, 455, 85, BoldFont);
  c.Group(6, QStringLiteral("Mode2 : Injection Acceleration Add Other Pulse..."), 5, 105, 670, 235, BoldFont);
  c.Check(7, QStringLiteral("Enable Mode"), 30, 125, 400, 145, NormalFont);
  c.Label(8, QStringLiteral("Acceleration timebase setup [%]"), 30, 145, 400, 165, NormalFont);
  c.Edit(kTimebaseEdit, 405, 142, 455, 160, BoldFont);
  c.Label(10, QStringLiteral("Gap time between injection acceleration pulse [us]"), 30, 165, 400, 185, NormalFont);
  c.Edit(kGapEdit, 405, 162, 455, 180, BoldFont);
  c.Label(12, QStringLiteral("Injection time [ms]"), 30, 205, 290, 225, NormalFont);
  // Columns are 70 wide at a pitch of 75. For k = 1 the box is titled 4000rpm and spans 215 to
  // 285, and its edit spans 225 to 275.
  for (int k = 0; k < kAccelInjectionCount; ++k)
    c.Group(13 + k, platform::QFormat("%drpm", 2000 * (k + 1)), 140 + 75 * k, 185, 210 + 75 * k, 235, BoldFont);
  for (int k = 0; k < kAccelInjectionCount; ++k)
    c.Edit(kFirstInjectionEdit + k, 150 + 75 * k, 205, 200 + 75 * k, 223, BoldFont);
  // The clicked signal comes from the user only, not from setChecked, so ShowMode can set both
  // boxes without calling itself again.
  connect(Mode1Box(), &QCheckBox::clicked, this, &CUsPage2Dlg::OnSelectMode1);
  connect(Mode2Box(), &QCheckBox::clicked, this, &CUsPage2Dlg::OnSelectMode2);
  LoadControls();
}

// Sets both boxes outright, so one is always ticked: a click on the box already ticked first
// clears it, and this ticks it again. Disabled edits keep their text.
void CUsPage2Dlg::ShowMode(bool mode1) {
  Mode1Box()->setChecked(mode1);
  Mode2Box()->setChecked(!mode1);
  EditFor(kRatioEdit)->setEnabled(mode1);
  EditFor(kTimebaseEdit)->setEnabled(!mode1);
  EditFor(kGapEdit)->setEnabled(!mode1);
  for (int k = 0; k < kAccelInjectionCount; ++k) EditFor(kFirstInjectionEdit + k)->setEnabled(!mode1);
}

void CUsPage2Dlg::LoadControls() {
  const AccelForm form = LoadAccelForm(*MainFrame);
  // The Mode1 tick alone decides; the second box gets its opposite, whatever mode2Ticked says.
  ShowMode(form.mode1Ticked);
  EditFor(kRatioEdit)->setText(form.mainRatio);
  EditFor(kTimebaseEdit)->setText(form.timebase);
  EditFor(kGapEdit)->setText(form.gapTime);
  for (int k = 0; k < kAccelInjectionCount; ++k) EditFor(kFirstInjectionEdit + k)->setText(form.injection[k]);
}

// Reads the disabled edits too, so the settings of the mode not selected also reach
// StoreAccelForm. The texts are handed on as typed, without parsing.
AccelForm CUsPage2Dlg::Form() const {
  AccelForm form;
  form.mode1Ticked = Mode1Box()->isChecked();
  form.mode2Ticked = Mode2Box()->isChecked();
  form.mainRatio = EditFor(kRatioEdit)->text();
  form.timebase = EditFor(kTimebaseEdit)->text();
  form.gapTime = EditFor(kGapEdit)->text();
  for (int k = 0; k < kAccelInjectionCount; ++k) form.injection[k] = EditFor(kFirstInjectionEdit + k)->text();
  return form;
}

void CUsPage2Dlg::StoreControls() { StoreAccelForm(Form(), *MainFrame); }

void CUsPage2Dlg::OnSelectMode1() { ShowMode(true); }
void CUsPage2Dlg::OnSelectMode2() { ShowMode(false); }

void CUsPage2Dlg::accept() {
  StoreControls();
  QDialog::accept();
}

}  // namespace v9
