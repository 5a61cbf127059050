// The firmware update dialog against the ECU emulator's bootloader on a
// pseudo-terminal, through the same serial control a real port uses.
// Every wait has a generous deadline and nothing is timed.
#include <QAbstractButton>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "FirmwareUpdateFixture.h"
#include "TestSupport.h"
#include "mini/live/CBootLoaderDlg.h"
#include "platform/widgets/Dialogs.h"
#include "ModalLoop.h"
#include "OfferedPorts.h"
#include "tools/emulink/EmulatorProcess.h"

namespace mini {
namespace {

// The tests compare these titles and the text below character for character with what the dialog
// shows, so spelling and spacing must match the dialog's own strings.
const char* const kSuccessTitle = "Quelt. Bootloader v1.0 < New frimware update. >";
const char* const kErrorTitle = "Quelt.Bootloader v1.0 < Bootloader Error >";
const char* const kConfirmTitle = "Quelt.Bootloader v1.0 < Prepare to update firmware >";
const char* const kNoAnswer = "No response from hardware, Please retry again.";

// The default constructor supplies the program path, so the fixture takes this type as its
// template argument without being told where the emulator lies.
struct Emulator : emulink::EmulatorProcess {
  Emulator() : emulink::EmulatorProcess(ECU8EMU_PATH) {}
};

// 64 bytes become 128 upper-case hex digits. Record 1 starts with 29, 32, 35, that is "1D2023".
// The start byte moves by 29 per record, so neighbours differ and a lost or swapped record shows
// up; the text repeats after 256 records.
QByteArray RecordText(int n) {
  QByteArray r;
  for (int i = 0; i < 64; ++i) r += static_cast<char>((n * 29 + i * 3) & 0xFF);
  return r.toHex().toUpper();
}

class MiniFirmwareUpdate : public testsupport::FirmwareUpdateFixture<Emulator> {
 protected:
  // The record count is part of the name, so a 5000 and a 4990 record file can stand side by side
  // in the directory. EXPECT is used because ASSERT cannot return from a function with a result.
  QString Firmware(int records) {
    const QString path = dir.filePath(QStringLiteral("fw%1.bin").arg(records));
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    for (int n = 0; n < records; ++n) f.write(RecordText(n) + "\n");
    return path;
  }
};

TEST_F(MiniFirmwareUpdate, TheEcuStoresEveryRecordOfTheFileAndTheDialogEndsWithSuccess) {
  StartEcu({"--model=3", "--serial=QTE12345678", "--firmware=88"});
  CBootLoaderDlg dlg;
  // The steps are arranged before RunModal, which does not return until the dialog has closed.
  UpdateOnceFound(dlg, Firmware(5000));
  EXPECT_EQ(platform::RunModal(dlg), QDialog::Accepted);
  EXPECT_FALSE(modal.timedOut);
  QFile flash(FlashFile());
  ASSERT_TRUE(flash.open(QIODevice::ReadOnly));
  const QList<QByteArray> stored = flash.readAll().split('\n');
  // Splitting at newlines leaves an empty last element when the file ends with one, hence "at
  // least". ASSERT protects the indexing in the loop below.
  ASSERT_GE(stored.size(), 5000);
  for (int n = 0; n < 5000; ++n) ASSERT_EQ(stored[n], RecordText(n)) << n;
  ASSERT_EQ(boxes.boxes.size(), 2u);
  EXPECT_EQ(boxes.boxes[0].title, kConfirmTitle);
  EXPECT_EQ(boxes.boxes[1].title, kSuccessTitle);
  // Progress counts records from 0, so the last of 5000 is 4999.
  EXPECT_EQ(dlg.Progress->value(), 4999);
  EXPECT_EQ(dlg.SerialEdit->text(), "QTE12345678");
  // The 88 given on the emulator's command line is shown as "8.8".
  EXPECT_EQ(dlg.FirmwareEdit->text(), "8.8");
  // The dialog object still exists here, so the port must have been closed by the end of the
  // update and not by the destructor.
  EXPECT_FALSE(dlg.Port().Comm().PortOpen());
}

struct MiniFailure {
  const char* fail;
  const char* text;  // the error box's
};
// GoogleTest finds this through the namespace of MiniFailure and prints the failure mode instead
// of the struct's raw bytes.
void PrintTo(const MiniFailure& f, std::ostream* os) { *os << f.fail; }

class MiniBootloaderFailure : public MiniFirmwareUpdate, public ::testing::WithParamInterface<MiniFailure> {};

TEST_P(MiniBootloaderFailure, EndsWithTheErrorBoxAndNeverWithSuccess) {
  StartEcu({QString("--fail=") + GetParam().fail});
  CBootLoaderDlg dlg;
  UpdateOnceFound(dlg, Firmware(5000));
  EXPECT_EQ(platform::RunModal(dlg), QDialog::Rejected);
  EXPECT_FALSE(modal.timedOut);
  // The erase did happen, so each mode fails after the point where the old firmware is gone.
  EXPECT_EQ(emu.Count("erased"), 1);
  EXPECT_EQ(emu.Count("flashed"), 0);
  EXPECT_EQ(BoxesTitled(kSuccessTitle), 0);
  // ASSERT, because back() on an empty list would be undefined.
  ASSERT_EQ(BoxesTitled(kErrorTitle), 1);
  EXPECT_EQ(boxes.boxes.back().text, GetParam().text);
  EXPECT_FALSE(dlg.Port().Comm().PortOpen());
}

INSTANTIATE_TEST_SUITE_P(
    EveryFailureMode, MiniBootloaderFailure,
    ::testing::Values(MiniFailure{"boot-silent-after-erase", kNoAnswer},
                      // The bootloader answered: the box names the record and its code.
                      MiniFailure{"boot-refuse-record:3",
                                  "The bootloader refused firmware record 3 with code 13, Please retry again."},
                      MiniFailure{"boot-silent-mid-records:40", kNoAnswer}),
    [](const ::testing::TestParamInfo<MiniFailure>& info) {
      // GoogleTest accepts just letters, digits and underscores in these names:
      // "boot-refuse-record:3" becomes "bootrefuserecord3". The results must stay unique.
      std::string name = info.param.fail;
      std::erase_if(name, [](char c) { return c == '-' || c == ':'; });
      return name;
    });

TEST_F(MiniFirmwareUpdate, DownloadPressedOnALineThatStartedToJabberEndsInTheBusyLineBoxWithNothingErased) {
  StartEcu({});
  CBootLoaderDlg dlg;
  ExpectAnUpdateOnABusyLineToEndInTheBusyLineBox(dlg, Firmware(5000), kErrorTitle);
}

TEST_F(MiniFirmwareUpdate, DownloadWithoutAFileOrWithAShortOneIsRefusedAndNothingIsErased) {
  StartEcu({});
  CBootLoaderDlg dlg;
  // The watch returns early until the device is found. It sets started before calling the
  // handlers, so a call arriving while they run does nothing.
  modal.watch = [&](QDialog& d) {
    if (started || !dlg.Sequence().DeviceFound()) return;
    started = true;
    EXPECT_TRUE(dlg.DownloadButton->isEnabled());
    dlg.OnUpdateFirmware();  // no file yet
    chosenFile = Firmware(5000);
    dlg.OnOpenFile();
    chosenFile = Firmware(4990);  // the first file's records do not fill the gap
    dlg.OnOpenFile();
    dlg.OnUpdateFirmware();
    d.reject();
  };
  EXPECT_EQ(platform::RunModal(dlg), QDialog::Rejected);
  ASSERT_EQ(boxes.boxes.size(), 2u);
  EXPECT_EQ(boxes.boxes[0].title, kErrorTitle);
  EXPECT_EQ(boxes.boxes[1].title, kErrorTitle);
  // The two refusals share a title, so the differing texts show that a missing file and a short
  // one are told apart.
  EXPECT_NE(boxes.boxes[0].text, boxes.boxes[1].text);
  EXPECT_EQ(emu.Count("prepared"), 0);
  EXPECT_EQ(emu.Count("erased"), 0);
}

TEST(MiniBootloaderDialog, WithoutAnEcuDownloadStaysDisabledAndTheDeviceIsNotFound) {
  testsupport::OfferedPorts ports;
  // The ports are offered before the dialog is constructed, so it never sees another list.
  ports.Offer("/nonexistent/quelt-a:/nonexistent/quelt-b");
  CBootLoaderDlg dlg;
  testsupport::ModalLoop modal(1000);
  platform::RunModal(dlg);
  EXPECT_FALSE(dlg.Sequence().DeviceFound());
  EXPECT_FALSE(dlg.DownloadButton->isEnabled());
  EXPECT_EQ(dlg.StatusLine->text(), "Ready....");
}

}  // namespace
}  // namespace mini
