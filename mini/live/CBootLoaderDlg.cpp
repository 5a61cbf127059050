#include "mini/live/CBootLoaderDlg.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>

#include "mini/core/StaticTables.h"
#include "mini/core/TextForms.h"
#include "mini/live/FirmwareFile.h"
#include "platform/Dialogs.h"
#include "platform/Gdi.h"
#include "platform/NumberText.h"

namespace mini {

namespace {

// What the dialog asks the driver to buffer.
constexpr int kInBufferSize = 4095;

const char* const kConfirmText =
    "Are you sure, Please stop engine, System will be to reset Ecm, And replace new firmware....";
const char* const kConfirmTitle = "Quelt.Bootloader v1.0 < Prepare to update firmware >";
const char* const kSuccessText =
    "New frimware download success...., Please turn off and turn on switch again for reset "
    "system...";
const char* const kSuccessTitle = "Quelt. Bootloader v1.0 < New frimware update. >";
const char* const kErrorTitle = "Quelt.Bootloader v1.0 < Bootloader Error >";
const char* const kNoAnswerText = "No response from hardware, Please retry again.";
const char* const kNoFileText = "No firmware file!..., Please open a firmware file and try again...";

// Dialog units of the template (font "MS Shell Dlg" 8) in pixels.
QRect Dlu(int x, int y, int w, int h) { return {x * 3 / 2, y * 13 / 8, w * 3 / 2, h * 13 / 8}; }

firmware::BootSettings Settings() {
  firmware::BootSettings s;
  s.recordCount = kFirmwareRecordCount;
  s.identifyMs = 500;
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

QString FileProblemText(const FirmwareFileResult& r) {
  using firmware::FileProblem;
  switch (r.problem) {
    case FileProblem::BrokenRecord:
      return QStringLiteral("Can not open firmware file!..., The file holds a broken firmware record...");
    case FileProblem::TooManyRecords:
      return QStringLiteral("Can not open firmware file!..., The file has more than 6000 lines...");
    case FileProblem::MissingRecords:
      return platform::QFormat(
          "Firmware file is short!..., Firmware record %d is missing, Please open a complete file...",
          r.missingRecord);
    default:
      return QString::fromUtf8(kNoFileText);
  }
}

// "Download": red with white text whatever its state, sunken while pressed.
class DownloadButton : public QAbstractButton {
 public:
  explicit DownloadButton(QWidget* parent) : QAbstractButton(parent) { setText(QStringLiteral("Download")); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), QColor(255, 0, 0));
    const QColor light(255, 255, 255), dark(128, 128, 128);
    p.setPen(isDown() ? dark : light);
    p.drawLine(0, 0, width() - 1, 0);
    p.drawLine(0, 0, 0, height() - 1);
    p.setPen(isDown() ? light : dark);
    p.drawLine(0, height() - 1, width() - 1, height() - 1);
    p.drawLine(width() - 1, 0, width() - 1, height() - 1);
    p.setPen(QColor(255, 255, 255));
    p.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, text());
  }
};

}  // namespace

CBootLoaderDlg::CBootLoaderDlg(QWidget* parent)
    : QDialog(parent),
      port_(
          kInBufferSize,
          [this](const std::uint8_t* data, std::size_t count) {
            if (!sequence_ || ended_) return;
            sequence_->OnBytes(data, count);
            AfterEvent();
          },
          [this](int id) {
            if (!sequence_ || ended_) return;
            sequence_->OnTimer(id);
            AfterEvent();
          }) {
  sequence_ = std::make_unique<firmware::BootSequence>(port_, protocol_, records_, Settings(), Texts());
  setWindowTitle(QStringLiteral("Quelt. Bootloader v1.0"));
  setFixedSize(Dlu(0, 0, 380, 215).size());
  setModal(true);

  StatusFont = platform::MakeFont("Tahoma", 14, 700);
  StatusFont.setStyleHint(QFont::SansSerif);
  auto edit = [this](QRect r) {
    auto* e = new QLineEdit(this);
    e->setGeometry(r);
    e->setFont(StatusFont);
    e->setReadOnly(true);
    e->setEnabled(false);
    return e;
  };
  ModelEdit = edit(Dlu(74, 7, 304, 14));
  SerialEdit = edit(Dlu(74, 21, 145, 14));
  FirmwareEdit = edit(Dlu(307, 21, 70, 14));
  FileEdit = edit(Dlu(74, 35, 304, 14));
  OpenFileButton = new QPushButton(QStringLiteral("Open File"), this);
  OpenFileButton->setGeometry(Dlu(273, 65, 85, 12));
  connect(OpenFileButton, &QPushButton::clicked, this, &CBootLoaderDlg::OnOpenFile);
  PortCombo = new QComboBox(this);
  PortCombo->setGeometry(Dlu(273, 78, 85, 12));
  PortCombo->setEditable(true);
  PortCombo->setEnabled(false);
  DownloadButton = new class DownloadButton(this);
  DownloadButton->setGeometry(Dlu(273, 134, 85, 34));
  DownloadButton->setEnabled(false);
  connect(DownloadButton, &QAbstractButton::clicked, this, &CBootLoaderDlg::OnUpdateFirmware);
  Progress = new QProgressBar(this);
  Progress->setGeometry(Dlu(0, 201, 380, 14));
  Progress->setRange(0, kFirmwareRecordCount);
  Progress->setValue(0);
  Progress->setTextVisible(false);

  auto label = [this](const char* text, int l, int t, int r, int b) {
    auto* s = new QLabel(QString::fromUtf8(text), this);
    s->setFont(StatusFont);
    s->setGeometry(platform::EdgeRect(l, t, r, b));
    return s;
  };
  label("MODEL : ", 20, 15, 80, 35);
  label("S/N : ", 20, 38, 80, 58);
  label("FILE : ", 20, 60, 80, 80);
  StatusLine = label("Ready....", 15, 302, 550, 322);
  label("Firmware version : ", 340, 38, 460, 56);

  QStringList names = BootPortNameTable();
  std::sort(names.begin(), names.end());
  PortCombo->addItems(names);
  ShowPort();
}

CBootLoaderDlg::~CBootLoaderDlg() {
  if (sequence_) sequence_->Cancel();
  port_.Stop();
}

void CBootLoaderDlg::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (begun_) return;
  begun_ = true;
  sequence_->Begin();
}

void CBootLoaderDlg::ShowPort() {
  const int port = sequence_->PortNumber();
  if (port == shownPort_) return;
  shownPort_ = port;
  // Ports above 40 have no name in the list: the edit shows one of the
  // same form.
  const QStringList& names = BootPortNameTable();
  const QString name = port >= 1 && port <= names.size() ? names[port - 1]
                                                          : platform::QFormat("Com %d ", port);
  const int index = PortCombo->findText(name);
  PortCombo->setCurrentIndex(index);
  if (index < 0) PortCombo->setEditText(name);
}

void CBootLoaderDlg::ShowIdentity() {
  identityShown_ = true;
  const std::vector<std::uint8_t>& reply = sequence_->Identity();
  const QString model = IdentityModelText(reply[1]);
  if (!model.isEmpty()) ModelEdit->setText(model);
  QString serial;
  for (int i = 2; i <= 12; ++i) serial += ByteToSerialChar(reply[static_cast<size_t>(i)]);
  SerialEdit->setText(serial);
  FirmwareEdit->setText(FormatFirmwareVersion(reply[13]));
  DownloadButton->setEnabled(true);
  update();
}

void CBootLoaderDlg::AfterEvent() {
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
    platform::MessageBox(this, QString::fromUtf8(kNoAnswerText), QString::fromUtf8(kErrorTitle),
                         platform::BoxButtons::Ok, platform::BoxIcon::Warning);
  done(QDialog::Rejected);
}

void CBootLoaderDlg::OnOpenFile() {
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
  fileRead_ = result.problem == firmware::FileProblem::None ||
              result.problem == firmware::FileProblem::MissingRecords;
  fileMissing_ = result.missingRecord;
  // A short file is told about when Download is pressed; a broken or an
  // over-long one now.
  if (!fileRead_)
    platform::MessageBox(this, FileProblemText(result), QString::fromUtf8(kErrorTitle),
                         platform::BoxButtons::Ok, platform::BoxIcon::Warning);
}

void CBootLoaderDlg::OnUpdateFirmware() {
  if (ended_ || !sequence_->DeviceFound() || sequence_->Phase() != firmware::BootPhase::Found) return;
  if (!fileRead_ || fileMissing_ >= 0) {
    FirmwareFileResult r;
    r.problem = fileRead_ ? firmware::FileProblem::MissingRecords : firmware::FileProblem::None;
    r.missingRecord = fileMissing_;
    platform::MessageBox(this, fileRead_ ? FileProblemText(r) : QString::fromUtf8(kNoFileText),
                         QString::fromUtf8(kErrorTitle), platform::BoxButtons::Ok,
                         platform::BoxIcon::Warning);
    return;
  }
  if (platform::MessageBox(this, QString::fromUtf8(kConfirmText), QString::fromUtf8(kConfirmTitle),
                           platform::BoxButtons::YesNo,
                           platform::BoxIcon::Question) != platform::IDYES)
    return;
  if (!sequence_->StartUpdate()) return;
  DownloadButton->setEnabled(false);
  OpenFileButton->setEnabled(false);
  AfterEvent();
}

void CBootLoaderDlg::reject() {
  if (!ended_) {
    ended_ = true;
    sequence_->Cancel();
    port_.Stop();
  }
  QDialog::reject();
}

void CBootLoaderDlg::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  QPainter p(this);
  const bool found = sequence_->DeviceFound();
  const QColor colour = found ? QColor(0, 255, 0) : QColor(255, 0, 0);
  p.setPen(colour);
  p.setBrush(colour);
  p.drawRect(platform::EdgeRect(412, 155, 537, 210).adjusted(0, 0, -1, -1));
  p.setPen(Qt::black);
  const int baseline = 172 + p.fontMetrics().ascent();
  p.drawText(QPoint(found ? 430 : 440, baseline),
             found ? QStringLiteral("Found Device") : QStringLiteral("No Device"));
}

}  // namespace mini
