// "Upgrade Firmware..." and its dialog against the ECU emulator's
// bootloader on a pseudo-terminal, through the same serial control a real
// port uses. Every wait has a generous deadline and nothing is timed.
#include <QAction>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

#include "FirmwareUpdateFixture.h"
#include "StartedProgram.h"
#include "TestSupport.h"
#include "ModalLoop.h"
#include "platform/widgets/Dialogs.h"
#include "tools/ecu9emu/EmulatorProcess.h"
#include "v9/app/CMainFrame.h"
#include "v9/core/FrameModel.h"
#include "v9/app/PageInterface.h"
#include "v9/core/FakeLink.h"
#include "v9/live/CMsBootLoaderDlg.h"
#include "v9/res/Resources.h"
#include "LinkFlagWriter.h"

namespace v9 {
namespace {

// The tests compare these titles and texts character for character, so a change of wording in the
// dialog must be made here too.
const char* const kSuccessTitle = "Quelt. Bootloader v2 < New frimware update. >";
const char* const kErrorTitle = "Quelt.Bootloader v2 < Bootloader Error >";
const char* const kNoAnswer = "No response from hardware, Please retry again.";
const char* const kConfirmTitle = "Quelt.Bootloader v2 < Prepare to update firmware >";
const char* const kFileErrorTitle = "TORQUILL v9 < Bootloader error >";
const char* const kNotBootloader =
    "Ecm is not run in bootloader mode!..., Please switch to bootloader mode and try again...";

// The hex text of 64 bytes, 128 digits, where byte i of record n is (31 * n + 7 * i) mod 256:
// record 0 begins 00070E, record 1 begins 1F262D. Neighbouring records differ, so a lost, doubled
// or swapped one shows up in the comparison; records 256 apart are equal.
QByteArray RecordText(int n) {
  QByteArray r;
  for (int i = 0; i < 64; ++i) r += static_cast<char>((n * 31 + i * 7) & 0xFF);
  return r.toHex().toUpper();
}

// The emulator with its path built in, so that it can be made without arguments where the fixture
// template takes it as a type.
struct Ecu9Emulator : ecu9emu::EmulatorProcess {
  Ecu9Emulator() : ecu9emu::EmulatorProcess(ECU9EMU_PATH) {}
};

class FirmwareUpdate : public testsupport::FirmwareUpdateFixture<Ecu9Emulator> {
 protected:
  // The base fixture is set up first, then the model gets the first port and the speed for these
  // tests.
  void SetUp() override {
    FirmwareUpdateFixture::SetUp();
    frame.PortIndex = 0;
    frame.BaudRate = 57600;
  }
  // A firmware file of `records` records after its header.
  QString Firmware(int records, const char* name = "fw.bin") {
    const QString path = dir.filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    // The header stands on the same line as record 0, so the file has as many lines as records,
    // and line n + 1 ends with record n.
    for (int n = 0; n < records; ++n)
      f.write((n == 0 ? "3000111122223333444400120034" "0056" "3FFF" + RecordText(0) : RecordText(n)) + "\r\n");
    return path;
  }

  FrameModel frame;
  linktest::RecordingPanes panes;
  // Built from the model and the panes, so it must stay declared after both: members are made in
  // the order of their declaration.
  LinkEngine link{frame, panes};
};

TEST_F(FirmwareUpdate, TheEcuStoresEveryRecordOfTheFileWordForWordAndTheDialogEndsWithSuccess) {
  StartEcu({"--bootloader", "--model=12", "--serial=ABC123XYZ99", "--firmware=2.3.4", "--hardware=5.6.7"});
  // Set beforehand so that the false expected at the end shows a change made by the dialog and not
  // a starting value.
  testsupport::SetLinkFlag(frame.EcuConnected, true);
  CMsBootLoaderDlg dlg(frame, link);
  UpdateOnceFound(dlg, Firmware(4778));
  EXPECT_EQ(platform::RunModal(dlg), QDialog::Accepted);
  EXPECT_FALSE(modal.timedOut);
  QFile flash(FlashFile());
  ASSERT_TRUE(flash.open(QIODevice::ReadOnly));
  const QList<QByteArray> stored = flash.readAll().split('\n');
  // A newline after the last record would leave an empty piece behind it, so the list may be
  // longer than the records.
  ASSERT_GE(stored.size(), 4778);
  for (int n = 0; n < 4778; ++n) ASSERT_EQ(stored[n], RecordText(n)) << n;
  EXPECT_EQ(emu.Count("flashed"), 1);
  ASSERT_EQ(boxes.boxes.size(), 2u);
  EXPECT_EQ(boxes.boxes[0].title, kConfirmTitle);
  EXPECT_EQ(boxes.boxes[1].title, kSuccessTitle);
  EXPECT_EQ(boxes.boxes[1].icon, platform::BoxIcon::Information);
  EXPECT_EQ(dlg.StatusLine->text(),
            "Flash programming sector 4778......... 100 %, Do not turn off switch !!!");
  // The bar holds the index of the last record, counted from 0, while the status line counts from
  // 1 and shows 4778.
  EXPECT_EQ(dlg.Progress->value(), 4777);
  EXPECT_FALSE(dlg.Port().Comm().PortOpen());
  // The identity went to the frame.
  EXPECT_EQ(frame.EcuSerialText, "ABC123XYZ99");
  EXPECT_EQ(frame.EcuFirmwareText, "2.3.4");
  EXPECT_EQ(frame.EcuHardwareText, "5.6.7");
  EXPECT_EQ(dlg.ModelEdit->text(), frame.EcuModelText);
  EXPECT_TRUE(frame.EcuModeFlag);
  EXPECT_EQ(dlg.ModeBits() & 1, 1);
  // The status bar shows the mode, and the link asks for the ECU again.
  EXPECT_EQ(frame.BootModeStatusText, QString(" Bootloader mode is on.") + QString(500, ' '));
  EXPECT_EQ(panes.colour[1], 0x00FF00u);
  EXPECT_FALSE(frame.EcuConnected);
}

// A way for the emulator to fail and the box it must lead to. The name becomes part of the test's
// name, so it may hold letters, digits and underscores but no hyphen or space, unlike the
// emulator's mode.
struct FailureCase {
  const char* name;
  const char* fail;
  const char* text;  // the error box's
};

class BootloaderFailure : public FirmwareUpdate, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(BootloaderFailure, EndsWithTheErrorBoxAndNeverWithSuccess) {
  StartEcu({"--bootloader", QString("--fail=") + GetParam().fail});
  CMsBootLoaderDlg dlg(frame, link);
  UpdateOnceFound(dlg, Firmware(4778));
  EXPECT_EQ(platform::RunModal(dlg), QDialog::Rejected);
  EXPECT_FALSE(modal.timedOut);
  // The modes used here strike after the erase, so the erase is counted once while no finished
  // flash is.
  EXPECT_EQ(emu.Count("erased"), 1);
  EXPECT_EQ(emu.Count("flashed"), 0);
  EXPECT_EQ(BoxesTitled(kSuccessTitle), 0);
  // Stops the test when the box is missing, since back() on an empty list is undefined. The error
  // box must also be the last one shown.
  ASSERT_EQ(BoxesTitled(kErrorTitle), 1);
  EXPECT_EQ(boxes.boxes.back().text, GetParam().text);
  EXPECT_EQ(dlg.Sequence().Phase(), common::firmware::BootPhase::Failed);
  EXPECT_FALSE(dlg.Port().Comm().PortOpen());
}

INSTANTIATE_TEST_SUITE_P(
    EveryFailureMode, BootloaderFailure,
    ::testing::Values(FailureCase{"SilenceAfterTheErase", "boot-silent-after-erase", kNoAnswer},
                      // The bootloader answered: the box names the record and its code.
                      FailureCase{"ARefusedRecord", "boot-refuse-record:3",
                                  "The bootloader refused firmware record 3 with code 11, Please retry again."},
                      FailureCase{"SilenceMidRecords", "boot-silent-mid-records:40", kNoAnswer}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

TEST_F(FirmwareUpdate, UpdatePressedOnALineThatStartedToJabberEndsInTheBusyLineBoxWithNothingErased) {
  StartEcu({"--bootloader"});
  CMsBootLoaderDlg dlg(frame, link);
  ExpectAnUpdateOnABusyLineToEndInTheBusyLineBox(dlg, Firmware(4778), kErrorTitle);
}

TEST_F(FirmwareUpdate, AStrayByteBeforeTheIdentityDoesNotHideTheEcu) {
  StartEcu({"--bootloader", "--fail=garbage-before-identity", "--serial=V9E00000077"});
  CMsBootLoaderDlg dlg(frame, link);
  // Ends the dialog as soon as the ECU is identified; no file is chosen and no update begins.
  modal.closeWhen = [&dlg](QDialog&) { return dlg.Sequence().DeviceFound(); };
  platform::RunModal(dlg);
  EXPECT_FALSE(modal.timedOut);
  EXPECT_EQ(dlg.SerialEdit->text(), "V9E00000077");
}

// The search wraps past the ports the machine has: an ECU whose port does
// not open at first is found on it once it can be, without a round over
// every port number a scan could try.
TEST_F(FirmwareUpdate, TheSearchStaysOnTheMachinesPortsUntilTheEcuComes) {
  // The emulator runs from the start, but the port offered first leads to a device that does not
  // exist; its real link is offered later, from inside the modal loop.
  ASSERT_TRUE(emu.Start({"--bootloader", "--serial=V9E00000042", "--flash=" + FlashFile()}));
  ports.Offer(dir.filePath("no-such-device"));
  CMsBootLoaderDlg dlg(frame, link);
  QElapsedTimer waited;
  waited.start();
  int highestPort = 0;
  bool offered = false;
  modal.watch = [&](QDialog&) {
    // The watch is called again and again; after the swap it must neither offer the link anew nor
    // go on recording port numbers.
    if (offered) return;
    highestPort = std::max(highestPort, dlg.Sequence().PortNumber());
    // Some five tries of the missing device, then the ECU takes its place.
    if (waited.elapsed() >= 500) {
      ports.Offer(emu.Link());
      offered = true;
    }
  };
  modal.closeWhen = [&dlg](QDialog&) { return dlg.Sequence().DeviceFound(); };
  platform::RunModal(dlg);
  EXPECT_FALSE(modal.timedOut);
  // One port is offered, so the search has to come back to number 1 after a failed try instead of
  // counting up.
  EXPECT_EQ(highestPort, 1);
  EXPECT_EQ(dlg.SerialEdit->text(), "V9E00000042");
}

TEST_F(FirmwareUpdate, AShortFileIsRefusedAndNothingIsErased) {
  StartEcu({"--bootloader"});
  CMsBootLoaderDlg dlg(frame, link);
  const QString full = Firmware(4778, "full.bin");
  // 78 records short of the full file.
  const QString shorter = Firmware(4700, "short.bin");
  modal.watch = [&](QDialog& d) {
    // The steps below run once, and not before the ECU is found.
    if (started || !dlg.Sequence().DeviceFound()) return;
    started = true;
    chosenFile = full;
    dlg.OnOpenFile();
    EXPECT_TRUE(dlg.UpdateButton->isEnabled());
    chosenFile = shorter;  // the records of the first file do not fill the gap
    dlg.OnOpenFile();
    EXPECT_FALSE(dlg.UpdateButton->isEnabled());
    // Called directly because a disabled button ignores clicks: the handler itself must refuse to
    // start without a loaded file.
    dlg.OnUpdateFirmware();
    d.reject();
  };
  EXPECT_EQ(platform::RunModal(dlg), QDialog::Rejected);
  // The single box comes from the short file; neither loading the full one nor the refused update
  // adds another.
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].title, kFileErrorTitle);
  EXPECT_EQ(emu.Count("prepared"), 0);
  EXPECT_EQ(emu.Count("erased"), 0);
  EXPECT_FALSE(dlg.FileLoaded());
}

TEST_F(FirmwareUpdate, AnEcuOutsideBootloaderModeIsNotUpdated) {
  // Without --bootloader the emulator still answers the search, so DeviceFound() becomes true and
  // the mode alone stands in the way.
  StartEcu({});
  CMsBootLoaderDlg dlg(frame, link);
  modal.watch = [&](QDialog& d) {
    if (started || !dlg.Sequence().DeviceFound()) return;
    started = true;
    // A complete file, so its length cannot be the reason for the refusal.
    chosenFile = Firmware(4778);
    dlg.OnOpenFile();
    dlg.OnUpdateFirmware();
    d.reject();
  };
  platform::RunModal(dlg);
  // After the file is read, and again on "Update Fw.".
  ASSERT_EQ(boxes.boxes.size(), 2u);
  EXPECT_EQ(boxes.boxes[0].text, kNotBootloader);
  EXPECT_EQ(boxes.boxes[1].text, kNotBootloader);
  EXPECT_FALSE(dlg.UpdateButton->isEnabled());
  EXPECT_FALSE(frame.EcuModeFlag);
  // The same pane that turns 0x00FF00 when the ECU is in bootloader mode.
  EXPECT_EQ(panes.colour[1], 0x0000FFu);
  EXPECT_EQ(emu.Count("prepared"), 0);
}

class FirmwareCommand : public ProgramUnderTest {};

TEST_F(FirmwareCommand, TheMenuItemRunsTheDialogWithTheFramesPortClosedAndResumesTheLink) {
  ASSERT_NO_FATAL_FAILURE(Start());
  QAction* item = frame->Action(v9res::ID_UPGRADE_FIRMWARE);
  ASSERT_NE(item, nullptr);
  EXPECT_TRUE(item->isEnabled());
  int opened = 0;
  // Runs in place of the dialog's own loop, so the checks see the frame just as the dialog would:
  // poll timer stopped and port closed. The reject then lets the command go on to resume the link.
  platform::SetModalHandlerForTest([&](QDialog& d) {
    if (dynamic_cast<CMsBootLoaderDlg*>(&d)) ++opened;
    EXPECT_FALSE(frame->Timers.IsRunning(0));
    EXPECT_FALSE(frame->CommControl->PortOpen());
    EXPECT_EQ(frame->LinkMode, 1);
    d.reject();
    return static_cast<int>(QDialog::Rejected);
  });
  item->trigger();
  // The handler captures locals of this test by reference, so it has to be removed before they go
  // out of scope.
  platform::SetModalHandlerForTest(nullptr);
  EXPECT_EQ(opened, 1);
  // The timer that was stopped while the dialog was up runs again, with the countdown at 5.
  EXPECT_TRUE(frame->Timers.IsRunning(0));
  EXPECT_EQ(frame->PollCountdown, 5);
}

}  // namespace
}  // namespace v9
