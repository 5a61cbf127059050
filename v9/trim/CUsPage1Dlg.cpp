/*
 * Edits four voltage limits that live in the frame, beside two live readings refreshed by a timer.
 * The edits write through: each change of text runs OnChangeVoltage, which stores it into the
 * frame at once, so the dialog holds no pending copy. The way back is a snapshot of the frame's
 * values, which reject restores, while accept stores all four edits once more and closes.
 */
#include "v9/trim/CUsPage1Dlg.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/forms/widgets/SetupDialogFrame.h"
#include "platform/NumberText.h"
#include "v9/core/FrameModel.h"
#include "v9/trim/SetupForms.h"

namespace v9 {

namespace {
constexpr int kLiveTimer = 0;
// Ten refreshes of the live voltages a second.
constexpr int kLivePeriodMs = 100;
}  // namespace

CUsPage1Dlg::CUsPage1Dlg(FrameModel& frame, QWidget* parent)
    : QDialog(parent), MainFrame(&frame), Timers([this](int id) { OnTimer(id); }, this) {
  common::forms::FixDialogFrame(*this, QStringLiteral("Voltage Input Setup"), 279, 120);
  common::forms::AddOkCancelButtons(*this, 177, 229, 106);
  OnInitDialog();
}

CUsPage1Dlg::~CUsPage1Dlg() = default;

QLineEdit* CUsPage1Dlg::VoltageEdit(int index) const { return Controls.EditAt(kVoltageEditIds[index]); }

void CUsPage1Dlg::OnInitDialog() {
  LabelFont = common::forms::TahomaFont(13, 400);
  GroupFont = common::forms::TahomaFont(13, 700);
  EditFont = common::forms::TahomaFont(13, 700);
  // The snapshot must come before LoadControls, whose writes to the edits can already clamp the
  // frame's values; taken later, Cancel would bring back the clamped ones.
  for (int i = 0; i < kVoltageEditCount; ++i) opened_[i] = VoltageField(*MainFrame, i);

  common::forms::SetupControls& c = Controls;
  c.Group(1, QStringLiteral("Voltage input setup [%]"), 5, 10, 410, 100, GroupFont);
  c.Group(2, QStringLiteral("now [v.]"), 140, 25, 200, 100, GroupFont);
  c.Group(3, QStringLiteral("min [v.]"), 210, 25, 270, 100, GroupFont);
  c.Group(4, QStringLiteral("max [v.]"), 280, 25, 340, 100, GroupFont);
  c.Label(5, QStringLiteral("Throttle [Tps]"), 15, 48, 140, 66, LabelFont);
  c.ValueBox(6, QStringLiteral("0.00"), 150, 46, 190, 63, EditFont);
  c.Edit(7, 220, 46, 260, 63, EditFont);
  c.Edit(8, 290, 46, 330, 63, EditFont);
  c.Label(9, QStringLiteral("Sub-Throttle [S-Tps]"), 15, 68, 140, 86, LabelFont);
  c.ValueBox(10, QStringLiteral("0.00"), 150, 66, 190, 83, EditFont);
  c.Edit(11, 220, 66, 260, 83, EditFont);
  c.Edit(12, 290, 66, 330, 83, EditFont);
  // Connected before the first load, so the opening values pass through the same store as typed
  // ones.
  for (int i = 0; i < kVoltageEditCount; ++i)
    connect(VoltageEdit(i), &QLineEdit::textChanged, this, [this, i] { OnChangeVoltage(i); });

  LoadControls();
  // Started last, because each tick writes to value boxes that must exist by then.
  Timers.SetTimer(kLiveTimer, kLivePeriodMs);
}

void CUsPage1Dlg::LoadControls() {
  // Writing an edit stores it back at once, clamped, like typing does.
  for (int i = 0; i < kVoltageEditCount; ++i) VoltageEdit(i)->setText(VoltageText(*MainFrame, i));
}

void CUsPage1Dlg::StoreControls() {
  for (int i = 0; i < kVoltageEditCount; ++i) OnChangeVoltage(i);
}

void CUsPage1Dlg::OnChangeVoltage(int index) {
  StoreVoltageText(*MainFrame, index, VoltageEdit(index)->text());
}

void CUsPage1Dlg::OnTimer(int id) {
  if (id != kLiveTimer) return;
  TpsNow()->setText(platform::CutTwoDecimals(MainFrame->LiveTpsVolt, platform::Cut::Fixed));
  SubTpsNow()->setText(platform::CutTwoDecimals(MainFrame->LiveSubTpsVolt, platform::Cut::Fixed));
}

void CUsPage1Dlg::accept() {
  StoreControls();
  QDialog::accept();
}

void CUsPage1Dlg::reject() {
  // Writes the frame's fields directly rather than through the edits, so the old values return
  // without being turned into text or clamped.
  for (int i = 0; i < kVoltageEditCount; ++i) VoltageField(*MainFrame, i) = opened_[i];
  QDialog::reject();
}

}  // namespace v9
