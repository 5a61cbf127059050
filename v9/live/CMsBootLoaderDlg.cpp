/*
 * Fits the shared bootloader dialog to this ECU. DialogSetup supplies the texts, timings and
 * places; the constructor attaches the port and the protocol and adds the identity fields, the
 * mode lamps and the update button. An identify reply sets modeBits_ and a firmware file sets
 * fileLoaded_. The two can come in either order, and an update needs both.
 */
#include "v9/live/CMsBootLoaderDlg.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include "common/forms/widgets/EdgedButton.h"
#include "platform/widgets/Dialogs.h"
#include "platform/Gdi.h"
#include "v9/app/ProgramLook.h"
#include "v9/core/FrameModel.h"
#include "v9/core/LinkEngine.h"
#include "v9/core/LinkFrame.h"
#include "v9/core/StaticTexts.h"
#include "v9/core/TextForms.h"
#include "v9/core/FirmwareFile.h"

namespace v9 {

namespace {

constexpr int kInBufferSize = 4095;

const char* const kNotBootloaderText =
    "Ecm is not run in bootloader mode!..., Please switch to bootloader mode and try again...";
const char* const kBootloaderErrorTitle = "Quelt.Bootloader v2 < Bootloader Error >";
const char* const kFileErrorTitle = "TORQUILL v9 < Bootloader error >";

// A free function, because the base constructor takes the setup before the dialog's own members
// exist.
common::firmware::BootDialogSetup DialogSetup() {
  common::firmware::BootDialogSetup s;
  s.title = QStringLiteral("Bootloader v2");
  s.TitleBoxes(QStringLiteral("v2"));
  s.fileErrorTitle = QString::fromUtf8(kFileErrorTitle);
  s.settings.recordCount = kFirmwareRecordCount;
  s.settings.identifyMs = 100;
  s.settings.linkExchange = LinkEngine::kFrameExchange;
  s.portNames = BootPortNameTable();
  s.SizeInDlu(381, 265);
  s.fileEdit = common::firmware::BootLoaderDialog::Dlu(116, 103, 265, 14);
  s.PlaceFileButtons(129, 143);
  s.PlaceStatusLine(385);
  s.PlaceLamp(265, 310, 280);
  s.pictureLook = ProgramLook();
  s.picture = common::firmware::BootLoaderDialog::Dlu(25, 124, 225, 105);
  return s;
}

// A lamp of one mode bit: green when the bit is set, red otherwise, the
// caption in white on one line, a sunken edge.
class LampButton : public QAbstractButton {
 public:
  LampButton(const QString& text, QWidget* parent) : QAbstractButton(parent) { setText(text); }
  // A plain field: whoever changes it has to call update() to make the lamp show it.
  bool on = false;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    common::forms::EdgedLook look{on ? QColor(0, 255, 0) : QColor(255, 0, 0)};
    look.dark = QColor(128, 128, 128);
    common::forms::PaintEdgedButton(p, rect(), look, true, text());
  }
};

}  // namespace

// The port's callbacks lead to the byte and timer handlers inherited from the base. Attach waits
// for the constructor's body, when both port_ and protocol_ have been built.
CMsBootLoaderDlg::CMsBootLoaderDlg(FrameModel& frame, LinkEngine& link, QWidget* parent)
    : BootLoaderDialog(DialogSetup(), parent),
      frame_(frame),
      link_(link),
      port_(
          kInBufferSize,
          [this](const std::uint8_t* data, std::size_t count) { OnPortBytes(data, count); },
          [this](int id) { OnPortTimer(id); }) {
  Attach(port_, protocol_);
  ModelEdit = AddField(Dlu(116, 7, 265, 14));
  SerialEdit = AddField(Dlu(116, 21, 265, 14));
  FirmwareEdit = AddField(Dlu(116, 35, 265, 14));
  HardwareEdit = AddField(Dlu(116, 49, 265, 14));
  const char* lampTexts[3] = {"Bootloader Mode", "Engine is not start", "Flash main memory"};
  // Lamp i stands for bit i of modeBits_, so the order of the texts has to match the bits that
  // ShowIdentity shifts out.
  for (int i = 0; i < 3; ++i) {
    ModeLamps[i] = new LampButton(QString::fromUtf8(lampTexts[i]), this);
    ModeLamps[i]->setGeometry(Dlu(129 * i, 76, 123, 14));
  }
  UpdateButton = new QPushButton(QStringLiteral("Update Fw."), this);
  UpdateButton->setGeometry(Dlu(273, 200, 85, 23));
  // Stays disabled until a usable file is loaded; LoadFile and ShowIdentity enable it.
  UpdateButton->setEnabled(false);
  connect(UpdateButton, &QPushButton::clicked, this, &CMsBootLoaderDlg::OnUpdateFirmware);
  SetUpdateButton(UpdateButton);

  AddCaption(QStringLiteral("MODEL : "), platform::EdgeRect(20, 15, 80, 35));
  AddCaption(QStringLiteral("S/N : "), platform::EdgeRect(20, 38, 80, 58));
  AddCaption(QStringLiteral("Firmware version : "), platform::EdgeRect(20, 62, 150, 82));
  AddCaption(QStringLiteral("Hardware version : "), platform::EdgeRect(20, 85, 150, 105));
  AddCaption(QStringLiteral("FILE : "), platform::EdgeRect(20, 170, 150, 190));
}

// Shutdown() is called here while port_ and protocol_ still exist and virtual calls such as
// StopPort still reach this class; in the base destructor neither would hold.
CMsBootLoaderDlg::~CMsBootLoaderDlg() { Shutdown(); }

void CMsBootLoaderDlg::OnBegin() {
  link_.ForgetEcu();
}

// Expects a complete reply, since the decoder gets only a pointer and the flags byte is read by
// its index. The identity is stored in the frame first, because the fields show the frame's texts.
void CMsBootLoaderDlg::ShowIdentity(const std::vector<std::uint8_t>& reply) {
  const LinkReply r = DecodeLinkReply(reply.data());
  StoreEcuIdentity(frame_, r);
  ModelEdit->setText(frame_.EcuModelText);
  SerialEdit->setText(frame_.EcuSerialText);
  FirmwareEdit->setText(frame_.EcuFirmwareText);
  HardwareEdit->setText(frame_.EcuHardwareText);

  // Other bits of the flags byte are dropped: 0x83 becomes 0x03, which turns the first two lamps
  // green and leaves the third red.
  modeBits_ = reply[wire::kReplyFlags] & (kModeBootloader | kModeEngineStopped | kModeFlashMain);
  const bool bootloader = (modeBits_ & kModeBootloader) != 0;
  link_.ShowBootMode(bootloader);
  for (int i = 0; i < 3; ++i) {
    // The cast holds because the constructor puts only LampButton objects into ModeLamps.
    static_cast<LampButton*>(ModeLamps[i])->on = (modeBits_ >> i) & 1;
    ModeLamps[i]->update();
  }
  // A file read before the ECU answered can go out now.
  if (fileLoaded_ && bootloader) UpdateButton->setEnabled(true);
}

// modeBits_ starts at 0 and then keeps the value of the last reply, so the sequence has to confirm
// the device as well. A failed check also disables the update button; a later reply in bootloader
// mode enables it again if a file is loaded.
bool CMsBootLoaderDlg::CheckBootloaderMode() {
  if (Sequence().DeviceFound() && (modeBits_ & kModeBootloader)) return true;
  UpdateButton->setEnabled(false);
  platform::MessageBox(this, QString::fromUtf8(kNotBootloaderText),
                       QString::fromUtf8(kBootloaderErrorTitle), platform::BoxButtons::Ok,
                       platform::BoxIcon::Warning);
  return false;
}

// A file that cannot be opened leaves the shown path, fileLoaded_ and the button as they were.
// With any other problem the new path is shown and fileLoaded_ turns false, so a good file loaded
// before no longer counts.
void CMsBootLoaderDlg::LoadFile(const QString& path) {
  const FirmwareFileResult result = ReadFirmwareFile(path, MutableRecords());
  if (result.problem == common::firmware::FileProblem::CannotOpen) return;
  FileEdit->setText(path);
  fileLoaded_ = result.problem == common::firmware::FileProblem::None;
  protocol_.SetEraseParameters(result.erase);
  // Has to come before CheckBootloaderMode, which disables the button again when the ECU is not in
  // bootloader mode. In the reverse order a good file would leave it enabled in the wrong mode.
  UpdateButton->setEnabled(fileLoaded_);
  if (!fileLoaded_)
    platform::MessageBox(this, FirmwareFileProblemText(result), QString::fromUtf8(kFileErrorTitle),
                         platform::BoxButtons::Ok, platform::BoxIcon::Warning);
  CheckBootloaderMode();
}

// Without a file the answer is no and no box appears. The mode is checked again at this point
// because it can have changed since the file was loaded.
bool CMsBootLoaderDlg::MayUpdate() { return fileLoaded_ && CheckBootloaderMode(); }

}  // namespace v9
