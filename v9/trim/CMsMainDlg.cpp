#include "v9/trim/CMsMainDlg.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "v9/core/FrameModel.h"

namespace v9 {

namespace {
constexpr int kReloadTimer = 0;
constexpr int kReloadDelayMs = 100;
constexpr int kFirstProcessBox = 78;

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
const char* const kTemperatures[6] = {"0°c", "10°c", "20°c", "30°c", "40°c", "50°c"};

QString U(const char* text) { return QString::fromUtf8(text); }
}  // namespace

CMsMainDlg::CMsMainDlg(FrameModel& frame, std::function<void()> sendPage0, std::function<void()> readPage0,
                       QWidget* parent)
    : QDialog(parent),
      MainFrame(&frame),
      Timers([this](int id) { OnTimer(id); }, this),
      sendPage0_(std::move(sendPage0)),
      readPage0_(std::move(readPage0)) {
  setWindowTitle(QStringLiteral("Parameter setup..."));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setFixedSize(DluX(523), DluY(297));
  SendButton = TemplateButton(this, QStringLiteral("SEND"), 5, 279, 50, 14);
  OkButton = TemplateButton(this, QStringLiteral("OK"), 236, 279, 50, 14, true);
  ReadButton = TemplateButton(this, QStringLiteral("READ"), 468, 279, 50, 14);
  connect(SendButton, &QPushButton::clicked, this, &CMsMainDlg::OnSendParameters);
  connect(OkButton, &QPushButton::clicked, this, &CMsMainDlg::accept);
  connect(ReadButton, &QPushButton::clicked, this, &CMsMainDlg::OnReadParameters);
  OnInitDialog();
}

CMsMainDlg::~CMsMainDlg() = default;

void CMsMainDlg::OnInitDialog() {
  LabelFont = TahomaFont(13, 400);
  GroupFont = TahomaFont(13, 700);
  EditFont = TahomaFont(13, 700);
  SetupControls& c = Controls;

  // Engine parameters, start injection, other parameters.
  c.Group(1, U("Engine parameter setup"), 5, 5, 460, 95, GroupFont);
  c.Label(2, U("Injection pulse width max [ms.]"), 15, 30, 335, 50, LabelFont);
  c.Edit(3, 340, 28, 390, 45, EditFont);
  c.Label(4, U("Ignition pulse width proportional to battery voltage"), 15, 50, 335, 70, LabelFont);
  c.Edit(5, 340, 48, 390, 65, EditFont);
  c.Label(6, U("Injection pulse width proportional to battery voltage"), 15, 70, 335, 90, LabelFont);
  c.Edit(7, 340, 68, 390, 85, EditFont);
  c.Group(8, U("Injection start initial setup"), 5, 100, 460, 185, GroupFont);
  c.Label(9, U("Injection start pulse width [ms.]"), 15, 120, 335, 140, LabelFont);
  c.Edit(10, 340, 118, 390, 135, EditFont);
  c.Label(11, U("Turn off Injection start at rpm above [rpm]"), 15, 140, 335, 160, LabelFont);
  c.Edit(12, 340, 138, 390, 155, EditFont);
  c.Label(13, U("Turn off Injection start at time above [second]"), 15, 160, 335, 180, LabelFont);
  c.Edit(14, 340, 158, 390, 175, EditFont);
  c.Group(20, U("Other parameter setup"), 5, 190, 460, 260, GroupFont);
  c.Label(21, U("Turn on fan at engine temperature above °c"), 15, 210, 275, 230, LabelFont);
  c.Edit(22, 340, 208, 390, 225, EditFont);
  c.Label(23, U("Turn on lamp coolant at engine temperature above °c"), 15, 230, 335, 250, LabelFont);
  c.Edit(24, 340, 228, 390, 245, EditFont);

  // The two start-injection tables by engine temperature.
  auto modeTable = [&](int groupId, const char* caption, int top) {
    c.Group(groupId, U(caption), 5, top, 460, top + 85, GroupFont);
    for (int k = 0; k < 6; ++k)
      c.Group(groupId + 1 + k, U(kTemperatures[k]), 105 + 60 * k, top + 20, 160 + 60 * k, top + 85, GroupFont);
    c.Label(groupId + 7, U("Time off [Sec]"), 15, top + 40, 105, top + 60, LabelFont);
    for (int k = 0; k < 6; ++k) c.Edit(groupId + 8 + k, 115 + 60 * k, top + 38, 150 + 60 * k, top + 55, EditFont);
    c.Label(groupId + 14, U("Injection [mS]"), 15, top + 60, 105, top + 80, LabelFont);
    for (int k = 0; k < 6; ++k)
      c.Edit(groupId + 15 + k, 115 + 60 * k, top + 58, 150 + 60 * k, top + 75, EditFont);
  };
  modeTable(25, "Injection time start setup [ Mode 1 ]", 265);
  modeTable(46, "Injection time start setup [ Mode 2 ]", 355);

  // Offsets.
  c.Group(67, U("Ignition Offset Parameter Setup"), 465, 5, 780, 95, GroupFont);
  c.Label(68, U("Ignition 1 offset [-5 to 5 deg.]"), 485, 30, 700, 50, LabelFont);
  c.Edit(69, 705, 28, 755, 45, EditFont);
  c.Label(70, U("Ignition 2 offset [-5 to 5 deg.]"), 485, 50, 700, 70, LabelFont);
  c.Edit(71, 705, 48, 755, 65, EditFont);
  c.Group(72, U("Injection Offset Parameter Setup"), 465, 100, 780, 185, GroupFont);
  c.Label(73, U("Injection 1 offset [-5 to 5 ms.]"), 485, 120, 700, 140, LabelFont);
  c.Edit(74, 705, 118, 755, 135, EditFont);
  c.Label(75, U("Injection 2 offset [-5 to 5 ms.]"), 485, 140, 700, 160, LabelFont);
  c.Edit(76, 705, 138, 755, 155, EditFont);

  // The "Enable Process" switches.
  c.Group(77, U("Enable System Work..."), 465, 190, 780, 440, GroupFont);
  for (int i = 0; i < kProcessFlagCount; ++i)
    c.Check(kFirstProcessBox + i, U(kProcessCaptions[i]), 485, 210 + 20 * i, 750, 230 + 20 * i, LabelFont);

  OkButton->setFocus();
  LoadControls();
}

EngineParamForm CMsMainDlg::Form() const {
  EngineParamForm form;
  const auto& edits = EngineEdits();
  for (int i = 0; i < kEngineEditCount; ++i) form.texts[i] = Controls.EditAt(edits[i].editId)->text();
  for (int i = 0; i < kProcessFlagCount; ++i) form.ticks[i] = ProcessBox(i)->isChecked();
  return form;
}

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
  StoreControls();
  if (sendPage0_) sendPage0_();
}

void CMsMainDlg::OnReadParameters() {
  if (readPage0_) readPage0_();
  Timers.SetTimer(kReloadTimer, kReloadDelayMs);
}

void CMsMainDlg::OnTimer(int id) {
  if (id != kReloadTimer) return;
  Timers.KillTimer(kReloadTimer);
  LoadControls();
}

void CMsMainDlg::accept() {
  StoreControls();
  QDialog::accept();
}

}  // namespace v9
