/*
 * Lays out the bootloader dialog and supplies the steps particular to this ECU: showing the
 * identity reply, loading the file and deciding whether the update may start. LoadFile leaves its
 * outcome in fileRead_ and fileMissing_, which MayUpdate reads later. The download button stays
 * disabled until an identity has been shown.
 */
#include "mini/live/CBootLoaderDlg.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPainter>

#include "mini/app/ProgramLook.h"
#include "mini/core/StaticTables.h"
#include "mini/core/TextForms.h"
#include "mini/core/FirmwareFile.h"
#include "mini/core/LiveFrame.h"
#include "common/forms/widgets/EdgedButton.h"
#include "platform/widgets/Dialogs.h"
#include "platform/Gdi.h"

namespace mini {

namespace {

// What the dialog asks the driver to buffer.
constexpr int kInBufferSize = 4095;

const char* const kErrorTitle = "Quelt.Bootloader v1.0 < Bootloader Error >";

common::firmware::BootDialogSetup DialogSetup() {
  common::firmware::BootDialogSetup s;
  s.title = QStringLiteral("Quelt. Bootloader v1.0");
  s.TitleBoxes(QStringLiteral("v1.0"));
  s.fileErrorTitle = QString::fromUtf8(kErrorTitle);
  s.settings.recordCount = kFirmwareRecordCount;
  s.settings.identifyMs = 500;
  s.settings.linkExchange = kLiveExchange;
  s.portNames = BootPortNameTable();
  s.SizeInDlu(380, 215);
  s.fileEdit = common::firmware::BootLoaderDialog::Dlu(74, 35, 304, 14);
  s.PlaceFileButtons(65, 78);
  s.PlaceStatusLine(302);
  s.PlaceLamp(155, 210, 172);
  s.pictureLook = ProgramLook();
  s.picture = common::firmware::BootLoaderDialog::Dlu(27, 64, 231, 108);
  return s;
}

// "Download": red with white text whatever its state, sunken while pressed.
class DownloadButton : public QAbstractButton {
 public:
  explicit DownloadButton(QWidget* parent) : QAbstractButton(parent) { setText(QStringLiteral("Download")); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    common::forms::EdgedLook look{QColor(255, 0, 0)};
    look.dark = QColor(128, 128, 128);
    common::forms::PaintEdgedButton(p, rect(), look, isDown(), text());
  }
};

}  // namespace

CBootLoaderDlg::CBootLoaderDlg(QWidget* parent)
    : BootLoaderDialog(DialogSetup(), parent),
      port_(kInBufferSize, [this](const std::uint8_t* data, std::size_t count) { OnPortBytes(data, count); },
            [this](int id) { OnPortTimer(id); }) {
  // The port and protocol are members, which do not exist yet while the base constructor runs, so
  // they are handed over here.
  Attach(port_, protocol_);
  ModelEdit = AddField(Dlu(74, 7, 304, 14));
  SerialEdit = AddField(Dlu(74, 21, 145, 14));
  FirmwareEdit = AddField(Dlu(307, 21, 70, 14));
  // The member DownloadButton hides the class of the same name inside this constructor; the word
  // class makes the name mean the type.
  DownloadButton = new class DownloadButton(this);
  DownloadButton->setGeometry(Dlu(273, 134, 85, 34));
  DownloadButton->setEnabled(false);
  connect(DownloadButton, &QAbstractButton::clicked, this, &CBootLoaderDlg::OnUpdateFirmware);
  SetUpdateButton(DownloadButton);

  // These rectangles are given as left, top, right and bottom edges, while the fields above are
  // placed in dialog units, so moving a field means adjusting its caption separately.
  AddCaption(QStringLiteral("MODEL : "), platform::EdgeRect(20, 15, 80, 35));
  AddCaption(QStringLiteral("S/N : "), platform::EdgeRect(20, 38, 80, 58));
  AddCaption(QStringLiteral("FILE : "), platform::EdgeRect(20, 60, 80, 80));
  AddCaption(QStringLiteral("Firmware version : "), platform::EdgeRect(340, 38, 460, 56));
}

// This must happen here: once the base destructor runs, port_ is already destroyed and the
// StopPort override is no longer reached.
CBootLoaderDlg::~CBootLoaderDlg() { Shutdown(); }

void CBootLoaderDlg::ShowIdentity(const std::vector<std::uint8_t>& reply) {
  // The reply must hold at least 14 bytes: the model code in byte 1, eleven serial characters in
  // bytes 2 to 12 and the firmware version in byte 13. A model code without a text leaves the
  // model field as it was.
  const QString model = IdentityModelText(reply[1]);
  if (!model.isEmpty()) ModelEdit->setText(model);
  QString serial;
  for (int i = 2; i <= 12; ++i) serial += ByteToSerialChar(reply[static_cast<size_t>(i)]);
  SerialEdit->setText(serial);
  FirmwareEdit->setText(FormatFirmwareVersion(reply[13]));
  DownloadButton->setEnabled(true);
}

void CBootLoaderDlg::LoadFile(const QString& path) {
  const FirmwareFileResult result = ReadFirmwareFile(path, MutableRecords());
  // Leaving here keeps the path shown and both file fields from the previous load.
  if (result.problem == common::firmware::FileProblem::CannotOpen) return;
  FileEdit->setText(path);
  fileRead_ = result.problem == common::firmware::FileProblem::None ||
              result.problem == common::firmware::FileProblem::MissingRecords;
  fileMissing_ = result.missingRecord;
  // A short file is told about when Download is pressed; a broken or an
  // over-long one now.
  if (!fileRead_)
    platform::MessageBox(this, FirmwareFileProblemText(result), QString::fromUtf8(kErrorTitle),
                         platform::BoxButtons::Ok, platform::BoxIcon::Warning);
}

bool CBootLoaderDlg::MayUpdate() {
  // Without a device in the Found phase the request is refused silently; the message box below is
  // for file problems.
  if (!Sequence().DeviceFound() || Sequence().Phase() != common::firmware::BootPhase::Found) return false;
  if (fileRead_ && fileMissing_ < 0) return true;
  // The result of LoadFile is not kept, so one is rebuilt from the two fields to get the message.
  // If record 4200 was the first one lacking, fileRead_ is true and fileMissing_ is 4200, which
  // gives MissingRecords with that number.
  FirmwareFileResult r;
  r.problem = fileRead_ ? common::firmware::FileProblem::MissingRecords : common::firmware::FileProblem::None;
  r.missingRecord = fileMissing_;
  platform::MessageBox(this, FirmwareFileProblemText(r), QString::fromUtf8(kErrorTitle), platform::BoxButtons::Ok,
                       platform::BoxIcon::Warning);
  return false;
}

}  // namespace mini
