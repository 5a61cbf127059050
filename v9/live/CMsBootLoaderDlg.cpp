#include "v9/live/CMsBootLoaderDlg.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>

#include "platform/Dialogs.h"
#include "platform/Gdi.h"
#include "platform/NumberText.h"
#include "v9/core/FrameModel.h"
#include "v9/core/LinkEngine.h"
#include "v9/core/LinkFrame.h"
#include "v9/core/TextForms.h"
#include "v9/live/FirmwareFile.h"

namespace v9 {

namespace {

constexpr int kInBufferSize = 4095;
constexpr int kPortNames = 40;
constexpr int kBootModePane = 1;
constexpr platform::COLORREF kRed = platform::RGB(255, 0, 0);
constexpr platform::COLORREF kGreen = platform::RGB(0, 255, 0);

const char* const kNotBootloaderText =
    "Ecm is not run in bootloader mode!..., Please switch to bootloader mode and try again...";
const char* const kBootloaderErrorTitle = "Quelt.Bootloader v2 < Bootloader Error >";
const char* const kConfirmText =
    "Are you sure, Please stop engine, System will be to reset Ecm, And replace new firmware....";
const char* const kConfirmTitle = "Quelt.Bootloader v2 < Prepare to update firmware >";
const char* const kSuccessText =
    "New frimware download success...., Please turn off and turn on switch again for reset "
    "system...";
const char* const kSuccessTitle = "Quelt. Bootloader v2 < New frimware update. >";
const char* const kFileErrorTitle = "TORQUILL v9 < Bootloader error >";
const char* const kNoAnswerText = "No response from hardware, Please retry again.";

// Dialog units of the template (font "MS Shell Dlg" 8) in pixels.
QRect Dlu(int x, int y, int w, int h) { return {x * 3 / 2, y * 13 / 8, w * 3 / 2, h * 13 / 8}; }

firmware::BootSettings Settings() {
  firmware::BootSettings s;
  s.recordCount = kFirmwareRecordCount;
  s.identifyMs = 100;
  return s;
}

firmware::BootTexts Texts() {
  return {QStringLiteral("Ready...."),
          QStringLiteral("Found device..."),
          QStringLiteral("Erase flash memory..."),
          QStringLiteral("Erase flash memory start..."),
          QStringLiteral("Erase flash memory success..."),
          "Flash programming sector %d......... %d %%, Do not turn off switch !!!"};
}

// A lamp of one mode bit: green when the bit is set, red otherwise, the
// caption in white on one line, a sunken edge.
class LampButton : public QAbstractButton {
 public:
  LampButton(const QString& text, QWidget* parent) : QAbstractButton(parent) { setText(text); }
  bool on = false;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const QColor fill = on ? QColor(0, 255, 0) : QColor(255, 0, 0);
    p.fillRect(rect(), fill);
    p.setPen(QColor(128, 128, 128));
    p.drawLine(0, 0, width() - 1, 0);
    p.drawLine(0, 0, 0, height() - 1);
    p.setPen(QColor(255, 255, 255));
    p.drawLine(0, height() - 1, width() - 1, height() - 1);
    p.drawLine(width() - 1, 0, width() - 1, height() - 1);
    p.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, text());
  }
};

}  // namespace

CMsBootLoaderDlg::CMsBootLoaderDlg(FrameModel& frame, LinkStatusPanes* panes, QWidget* parent)
    : QDialog(parent),
      frame_(frame),
      panes_(panes),
      port_(
          kInBufferSize,
          [this](const std::uint8_t* data, std::size_t count) {
            if (!sequence_ || ended_) return;
            // Each byte through its binary text, as the receiving dialogs
            // rebuild it.
            std::vector<std::uint8_t> bytes(data, data + count);
            for (auto& b : bytes)
              b = static_cast<std::uint8_t>(BinaryTextToInt(QString::number(b, 2)));
            sequence_->OnBytes(bytes.data(), bytes.size());
            AfterEvent();
          },
          [this](int id) {
            if (!sequence_ || ended_) return;
            sequence_->OnTimer(id);
            AfterEvent();
          }) {
  sequence_ = std::make_unique<firmware::BootSequence>(port_, protocol_, records_, Settings(), Texts());
  setWindowTitle(QStringLiteral("Bootloader v2"));
  setFixedSize(Dlu(0, 0, 381, 265).size());
  setModal(true);

  CaptionFont = platform::MakeFont("Tahoma", 14, 700);
  CaptionFont.setStyleHint(QFont::SansSerif);
  auto edit = [this](int y) {
    auto* e = new QLineEdit(this);
    e->setGeometry(Dlu(116, y, 265, 14));
    e->setFont(CaptionFont);
    e->setReadOnly(true);
    e->setEnabled(false);
    return e;
  };
  ModelEdit = edit(7);
  SerialEdit = edit(21);
  FirmwareEdit = edit(35);
  HardwareEdit = edit(49);
  FileEdit = edit(103);
  const char* lampTexts[3] = {"Bootloader Mode", "Engine is not start", "Flash main memory"};
  for (int i = 0; i < 3; ++i) {
    ModeLamps[i] = new LampButton(QString::fromUtf8(lampTexts[i]), this);
    ModeLamps[i]->setGeometry(Dlu(129 * i, 76, 123, 14));
  }
  OpenFileButton = new QPushButton(QStringLiteral("Open File"), this);
  OpenFileButton->setGeometry(Dlu(273, 129, 85, 12));
  connect(OpenFileButton, &QPushButton::clicked, this, &CMsBootLoaderDlg::OnOpenFile);
  PortCombo = new QComboBox(this);
  PortCombo->setGeometry(Dlu(273, 143, 85, 12));
  PortCombo->setEditable(true);
  PortCombo->setEnabled(false);
  UpdateButton = new QPushButton(QStringLiteral("Update Fw."), this);
  UpdateButton->setGeometry(Dlu(273, 200, 85, 23));
  UpdateButton->setEnabled(false);
  connect(UpdateButton, &QPushButton::clicked, this, &CMsBootLoaderDlg::OnUpdateFirmware);
  Progress = new QProgressBar(this);
  Progress->setGeometry(Dlu(0, 251, 381, 14));
  Progress->setRange(0, kFirmwareRecordCount);
  Progress->setValue(0);
  Progress->setTextVisible(false);

  auto label = [this](const char* text, int l, int t, int r, int b) {
    auto* s = new QLabel(QString::fromUtf8(text), this);
    s->setFont(CaptionFont);
    s->setGeometry(platform::EdgeRect(l, t, r, b));
    return s;
  };
  label("MODEL : ", 20, 15, 80, 35);
  label("S/N : ", 20, 38, 80, 58);
  label("Firmware version : ", 20, 62, 150, 82);
  label("Hardware version : ", 20, 85, 150, 105);
  label("FILE : ", 20, 170, 150, 190);
  StatusLine = label("Ready....", 15, 385, 550, 405);

  // The port names, sorted as the list shows them.
  QStringList names;
  for (int i = 1; i <= kPortNames; ++i) names << platform::QFormat("Com %d ", i);
  std::sort(names.begin(), names.end());
  PortCombo->addItems(names);
  ShowPort();
}

CMsBootLoaderDlg::~CMsBootLoaderDlg() {
  if (sequence_) sequence_->Cancel();
  port_.Stop();
}

void CMsBootLoaderDlg::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (begun_) return;
  begun_ = true;
  // The frame asks the ECU for its link again once the dialog is over.
  frame_.EcuConnected = false;
  sequence_->Begin();
}

void CMsBootLoaderDlg::ShowPort() {
  const int port = sequence_->PortNumber();
  if (port == shownPort_) return;
  shownPort_ = port;
  const QString name = platform::QFormat("Com %d ", port);
  // Ports above 40 have no name in the list: the edit shows one of the
  // same form.
  const int index = port <= kPortNames ? PortCombo->findText(name) : -1;
  PortCombo->setCurrentIndex(index);
  if (index < 0) PortCombo->setEditText(name);
}

void CMsBootLoaderDlg::ShowIdentity() {
  identityShown_ = true;
  const std::vector<std::uint8_t>& reply = sequence_->Identity();
  const LinkReply r = DecodeLinkReply(reply.data());
  frame_.EcuModelText = ModelName(r.modelCode);
  frame_.EcuSerialText = r.serial;
  frame_.EcuFirmwareText = r.firmware;
  frame_.EcuHardwareText = r.hardware;
  ModelEdit->setText(frame_.EcuModelText);
  SerialEdit->setText(frame_.EcuSerialText);
  FirmwareEdit->setText(frame_.EcuFirmwareText);
  HardwareEdit->setText(frame_.EcuHardwareText);

  modeBits_ = reply[wire::kReplyFlags] & (kModeBootloader | kModeEngineStopped | kModeFlashMain);
  const bool bootloader = (modeBits_ & kModeBootloader) != 0;
  frame_.EcuModeFlag = bootloader;
  frame_.BootModeStatusText = bootloader ? BootModeOnText() : BootModeOffText();
  if (panes_) panes_->SetPaneColour(kBootModePane, bootloader ? kGreen : kRed);
  for (int i = 0; i < 3; ++i) {
    static_cast<LampButton*>(ModeLamps[i])->on = (modeBits_ >> i) & 1;
    ModeLamps[i]->update();
  }
  // A file read before the ECU answered can go out now.
  if (fileLoaded_ && bootloader) UpdateButton->setEnabled(true);
  update();
}

void CMsBootLoaderDlg::AfterEvent() {
  const firmware::BootSequence& seq = *sequence_;
  StatusLine->setText(seq.StatusText());
  Progress->setValue(seq.ProgressPosition());
  ShowPort();
  if (seq.DeviceFound() && !identityShown_) ShowIdentity();
  if (ended_ || !seq.Finished()) return;
  ended_ = true;
  port_.Stop();
  if (seq.Phase() == firmware::BootPhase::Succeeded) {
    platform::MessageBox(this, QString::fromUtf8(kSuccessText), QString::fromUtf8(kSuccessTitle),
                         platform::BoxButtons::Ok, platform::BoxIcon::Information);
    done(QDialog::Accepted);
    return;
  }
  if (seq.Phase() == firmware::BootPhase::Failed)
    platform::MessageBox(this, QString::fromUtf8(kNoAnswerText),
                         QString::fromUtf8(kBootloaderErrorTitle), platform::BoxButtons::Ok,
                         platform::BoxIcon::Warning);
  done(QDialog::Rejected);
}

bool CMsBootLoaderDlg::CheckBootloaderMode() {
  if (sequence_->DeviceFound() && (modeBits_ & kModeBootloader)) return true;
  UpdateButton->setEnabled(false);
  platform::MessageBox(this, QString::fromUtf8(kNotBootloaderText),
                       QString::fromUtf8(kBootloaderErrorTitle), platform::BoxButtons::Ok,
                       platform::BoxIcon::Warning);
  return false;
}

void CMsBootLoaderDlg::OnOpenFile() {
  if (ended_ || (sequence_->Phase() != firmware::BootPhase::Search &&
                 sequence_->Phase() != firmware::BootPhase::Found))
    return;  // the records must not change under a running update
  const QString path = platform::GetOpenFileName(this, QStringLiteral("Open"),
                                                 QStringLiteral("File Parameter(*.bin)"),
                                                 QStringLiteral("bin"));
  if (path.isEmpty()) return;
  const FirmwareFileResult result = ReadFirmwareFile(path, records_);
  if (result.problem == firmware::FileProblem::CannotOpen) return;
  FileEdit->setText(path);
  fileLoaded_ = result.problem == firmware::FileProblem::None;
  protocol_.SetEraseParameters(result.erase);
  UpdateButton->setEnabled(fileLoaded_);
  if (!fileLoaded_)
    platform::MessageBox(this, FirmwareFileProblemText(result), QString::fromUtf8(kFileErrorTitle),
                         platform::BoxButtons::Ok, platform::BoxIcon::Warning);
  CheckBootloaderMode();
}

void CMsBootLoaderDlg::OnUpdateFirmware() {
  if (!fileLoaded_ || ended_) return;
  if (!CheckBootloaderMode()) return;
  if (platform::MessageBox(this, QString::fromUtf8(kConfirmText), QString::fromUtf8(kConfirmTitle),
                           platform::BoxButtons::YesNo,
                           platform::BoxIcon::Question) != platform::IDYES)
    return;
  if (!sequence_->StartUpdate()) return;
  UpdateButton->setEnabled(false);
  OpenFileButton->setEnabled(false);
  AfterEvent();
}

void CMsBootLoaderDlg::reject() {
  if (!ended_) {
    ended_ = true;
    sequence_->Cancel();
    port_.Stop();
  }
  QDialog::reject();
}

void CMsBootLoaderDlg::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  QPainter p(this);
  const bool found = sequence_->DeviceFound();
  const QColor colour = found ? QColor(0, 255, 0) : QColor(255, 0, 0);
  const QRect box = platform::EdgeRect(412, 265, 537, 310);
  p.setPen(colour);
  p.setBrush(colour);
  p.drawRect(box.adjusted(0, 0, -1, -1));
  p.setPen(Qt::black);
  p.drawText(found ? QPoint(430, 280 + p.fontMetrics().ascent()) : QPoint(440, 280 + p.fontMetrics().ascent()),
             found ? QStringLiteral("Found Device") : QStringLiteral("No Device"));
}

}  // namespace v9
