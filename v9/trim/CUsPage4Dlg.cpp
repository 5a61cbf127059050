/*
 * Edits the choice of the mode switch and four numeric settings, with a SwitchModeForm carrying
 * ticks and texts between controls and frame. LoadControls fills the controls and also decides
 * whether they can be edited; Form reads them back. The dialog stores only from accept, so Cancel
 * leaves the frame as it was.
 */
#include "v9/trim/CUsPage4Dlg.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "common/forms/widgets/SetupDialogFrame.h"
#include "v9/core/FrameModel.h"

namespace v9 {

CUsPage4Dlg::CUsPage4Dlg(FrameModel& frame, QWidget* parent) : QDialog(parent), MainFrame(&frame) {
  common::forms::FixDialogFrame(*this, QStringLiteral("Sw-Mode Setup"), 309, 238, false);
  common::forms::AddOkCancelButtons(*this, 199, 252, 217);
  OnInitDialog();
}

CUsPage4Dlg::~CUsPage4Dlg() = default;

void CUsPage4Dlg::OnInitDialog() {
  NormalFont = common::forms::TahomaFont(13, 400);
  BoldFont = common::forms::TahomaFont(13, 700);
  common::forms::SetupControls& c = Controls;
  c.Group(1, QStringLiteral("Sw-Mode Select"), 5, 10, 459, 90, BoldFont);
  c.Radio(kMapSwitchRadio, QStringLiteral("Sw-Mode select to Map1 and Map2"), 20, 30, 400, 50, NormalFont);
  c.Radio(3, QStringLiteral("Sw-Mode select to Launch control and Pit lane"), 20, 50, 400, 70, NormalFont);
  c.Group(4, QStringLiteral("Lanuch control Setup"), 5, 95, 459, 150, BoldFont);
  // The ranges named in this and the later labels are display text only; Form passes on what was
  // typed, and any limits are applied outside this dialog.
  c.Label(5, QStringLiteral("Engine Rpm Max ( Min = 3000, Max = 13,000 )"), 20, 120, 380, 140, NormalFont);
  c.Edit(6, 390, 118, 440, 135, BoldFont);
  c.Group(7, QStringLiteral("Pit lane Setup"), 5, 155, 459, 210, BoldFont);
  c.Label(8, QStringLiteral("Speed Max ( Min = 30 km/hr, Max = 100 km/hr )"), 20, 175, 380, 195, NormalFont);
  c.Edit(9, 390, 173, 440, 190, BoldFont);
  c.Group(10, QStringLiteral("Shift Light Setup"), 5, 215, 459, 270, BoldFont);
  c.Label(11, QStringLiteral("Turn on led at rpm above. ( Min = 2,000 rpm, Max = 18,000 rpm )"), 20, 235, 380, 255,
          NormalFont);
  c.Edit(12, 390, 232, 440, 250, BoldFont);
  c.Group(13, QStringLiteral("VVA Control Setup"), 5, 275, 459, 330, BoldFont);
  c.Label(14, QStringLiteral("Turn on VVA at rpm above. ( Min = 2,000 rpm, Max = 18,000 rpm )"), 20, 295, 380, 315,
          NormalFont);
  c.Edit(15, 390, 293, 440, 310, BoldFont);
  // The controls must all exist before the connections and the load below, which look them up by
  // id.
  connect(MapRadio(), &QRadioButton::clicked, this, &CUsPage4Dlg::OnSelectMapSwitchMode);
  connect(LaunchRadio(), &QRadioButton::clicked, this, &CUsPage4Dlg::OnSelectLaunchPitLaneMode);
  LoadControls();
}

// The texts follow the order of kEditIds: 0 is the launch control rpm, 1 the pit lane speed, 2 the
// shift light rpm and 3 the VVA rpm. A new order there changes what each index means to the load
// and store functions.
SwitchModeForm CUsPage4Dlg::Form() const {
  SwitchModeForm form;
  form.mapTicked = MapRadio()->isChecked();
  form.launchTicked = LaunchRadio()->isChecked();
  for (int i = 0; i < kSwitchEditCount; ++i) form.texts[i] = EditAt(i)->text();
  return form;
}

void CUsPage4Dlg::LoadControls() {
  // The present state of the controls goes in along with the frame, so Form has to work even
  // before the first load.
  const SwitchModeForm form = LoadSwitchModeForm(*MainFrame, Form());
  MapRadio()->setChecked(form.mapTicked);
  LaunchRadio()->setChecked(form.launchTicked);
  for (int i = 0; i < kSwitchEditCount; ++i) EditAt(i)->setText(form.texts[i]);
  // Read once per load: if the flag changes while the dialog is open, the controls follow only at
  // the next LoadControls. The values are filled in either way, so they can be read while locked.
  const bool editable = MainFrame->SystemWorkFlag;
  MapRadio()->setEnabled(editable);
  LaunchRadio()->setEnabled(editable);
  for (int i = 0; i < kSwitchEditCount; ++i) EditAt(i)->setEnabled(editable);
}

void CUsPage4Dlg::StoreControls() { StoreSwitchModeForm(Form(), *MainFrame); }

// Sets both radios, so the pair ends with one choice.
void CUsPage4Dlg::OnSelectMapSwitchMode() {
  MapRadio()->setChecked(true);
  LaunchRadio()->setChecked(false);
}

void CUsPage4Dlg::OnSelectLaunchPitLaneMode() {
  MapRadio()->setChecked(false);
  LaunchRadio()->setChecked(true);
}

void CUsPage4Dlg::accept() {
  StoreControls();
  QDialog::accept();
}

}  // namespace v9
