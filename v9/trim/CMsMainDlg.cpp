/*
 * Lets the user edit the engine parameters in text fields and tick boxes and moves them between
 * three places: the controls, the frame's image and the ECU. The controls hold a working copy;
 * LoadControls fills it from the image, and StoreControls writes it back through an
 * EngineParamForm. SEND and OK store before they act, while READ lets the transfer change the
 * image and reloads the controls from it a moment later by timer. Closing by Esc or the close box
 * stores nothing.
 */
#include "v9/trim/CMsMainDlg.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "common/forms/widgets/SetupDialogFrame.h"
#include "v9/core/FrameModel.h"

namespace v9 {

namespace {
constexpr int kReloadTimer = 0;
constexpr int kReloadDelayMs = 100;
// The tick boxes take control ids 78 to 87 in flag order; ProcessBox in the header repeats the 78,
// so both must change together.
constexpr int kFirstProcessBox = 78;

// The index ties a caption to its flag: entry i labels box 78 + i and form.ticks[i], so reordering
// the entries would mislabel the switches.
const char* const kProcessCaptions[kProcessFlagCount] = {
    "Enable Process : Injection Pulse Width [Map] Table.",
    "Enable Process : Enrichment Ect Correction Table.",
    "Enable Process : Enrichment Iat Correction Table.",
    "Enable Process : Sub-Throttle Table.",
    "Enable Process : [ Trim ] Parameter Table.",
    "Enable Process : [ Trim ] Tunning Table.",
    "Enable Process : [ Trim ] Quick Shifter Table.",
    "Enable Process : Afr Internal Table.",
    "Enable Process : Data Logger Function.",
    "Enable Process : Manual Adjust Function.",
};

QString U(const char* text) { return QString::fromUtf8(text); }
}  // namespace

CMsMainDlg::CMsMainDlg(FrameModel& frame, std::function<void()> sendPage0, std::function<void()> readPage0,
                       QWidget* parent)
    : QDialog(parent),
      MainFrame(&frame),
      Timers([this](int id) { OnTimer(id); }, this),
      sendPage0_(std::move(sendPage0)),
      readPage0_(std::move(readPage0)) {
  common::forms::FixDialogFrame(*this, QStringLiteral("Parameter setup..."), 523, 297);
  SendButton = common::forms::TemplateButton(this, QStringLiteral("SEND"), 5, 279, 50, 14);
  OkButton = common::forms::TemplateButton(this, QStringLiteral("OK"), 236, 279, 50, 14, true);
  ReadButton = common::forms::TemplateButton(this, QStringLiteral("READ"), 468, 279, 50, 14);
  connect(SendButton, &QPushButton::clicked, this, &CMsMainDlg::OnSendParameters);
  connect(OkButton, &QPushButton::clicked, this, &CMsMainDlg::accept);
  connect(ReadButton, &QPushButton::clicked, this, &CMsMainDlg::OnReadParameters);
  OnInitDialog();
}

CMsMainDlg::~CMsMainDlg() = default;

void CMsMainDlg::OnInitDialog() {
  LabelFont = common::forms::TahomaFont(13, 400);
  GroupFont = common::forms::TahomaFont(13, 700);
  EditFont = common::forms::TahomaFont(13, 700);
  common::forms::SetupControls& c = Controls;

  auto offset = [&](int labelId, const char* text, int top, int editId) {
    common::forms::AddLabelledEdit(c, labelId, U(text), 485, 700, top, editId, 705, 755, LabelFont, EditFont);
  };

  // Engine parameters, start injection, other parameters, and the two
  // start-injection tables by engine temperature.
  const common::forms::SetupFonts fonts{GroupFont, LabelFont, EditFont};
  common::forms::AddEngineStartGroups(c, 460, fonts);
  common::forms::AddOtherParameterGroup(c, 190, 460, 260, fonts);
  common::forms::AddStartModeTable(c, 25, QStringLiteral("Injection time start setup [ Mode 1 ]"), 265, 460, 345,
                                   fonts);
  common::forms::AddStartModeTable(c, 46, QStringLiteral("Injection time start setup [ Mode 2 ]"), 355, 460, 435,
                                   fonts);

  // Offsets.
  c.Group(67, U("Ignition Offset Parameter Setup"), 465, 5, 780, 95, GroupFont);
  offset(68, "Ignition 1 offset [-5 to 5 deg.]", 30, 69);
  offset(70, "Ignition 2 offset [-5 to 5 deg.]", 50, 71);
  c.Group(72, U("Injection Offset Parameter Setup"), 465, 100, 780, 185, GroupFont);
  offset(73, "Injection 1 offset [-5 to 5 ms.]", 120, 74);
  offset(75, "Injection 2 offset [-5 to 5 ms.]", 140, 76);

  // The "Enable Process" switches.
  c.Group(77, U("Enable System Work..."), 465, 190, 780, 440, GroupFont);
  // Rows are 20 units apart: box 0 spans 210 to 230 and box 9 spans 390 to 410, which stays inside
  // the group's bottom at 440.
  for (int i = 0; i < kProcessFlagCount; ++i)
    c.Check(kFirstProcessBox + i, U(kProcessCaptions[i]), 485, 210 + 20 * i, 755, 230 + 20 * i, LabelFont);

  OkButton->setFocus();
  // Runs last because it looks the controls up by id, so all of them must exist by now.
  LoadControls();
}

EngineParamForm CMsMainDlg::Form() const {
  EngineParamForm form;
  const auto& edits = EngineEdits();
  for (int i = 0; i < kEngineEditCount; ++i) form.texts[i] = Controls.EditAt(edits[i].editId)->text();
  for (int i = 0; i < kProcessFlagCount; ++i) form.ticks[i] = ProcessBox(i)->isChecked();
  return form;
}

// Replaces whatever is in the controls, including typed text not yet stored.
void CMsMainDlg::LoadControls() {
  const EngineParamForm form = LoadEngineParamForm(*MainFrame);
  const auto& edits = EngineEdits();
  for (int i = 0; i < kEngineEditCount; ++i) Controls.EditAt(edits[i].editId)->setText(form.texts[i]);
  for (int i = 0; i < kProcessFlagCount; ++i) {
    ProcessBox(i)->setChecked(form.ticks[i]);
    // Disabled without a working ECU; a later reload does not enable them.
    if (!MainFrame->SystemWorkFlag) ProcessBox(i)->setEnabled(false);
  }
}

void CMsMainDlg::StoreControls() { StoreEngineParamForm(Form(), *MainFrame); }

void CMsMainDlg::OnSendParameters() {
  // The transfer works on the frame's image, so typed values must reach it first or the old ones
  // would go out.
  StoreControls();
  if (sendPage0_) sendPage0_();
}

void CMsMainDlg::OnReadParameters() {
  // Returns once the transfer has ended. After a failed read the reload still runs, so the fields
  // go back to the stored values and unsaved typing is dropped.
  if (readPage0_) readPage0_();
  Timers.SetTimer(kReloadTimer, kReloadDelayMs);
}

void CMsMainDlg::OnTimer(int id) {
  if (id != kReloadTimer) return;
  // Stopped at the first tick, so that one READ leads to one reload.
  Timers.KillTimer(kReloadTimer);
  LoadControls();
}

void CMsMainDlg::accept() {
  StoreControls();
  QDialog::accept();
}

}  // namespace v9
