#pragma once
// What the firmware update tests of both programs share: an emulator
// (started with its flash in a temporary folder and made the only port
// the dialog finds), the file dialog answered with `chosenFile`, every box
// recorded and answered Yes, every modal run watched.
#include <QByteArray>
#include <QDialog>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "ModalLoop.h"
#include "common/firmware/BootSequence.h"
#include "OfferedPorts.h"
#include "TestSupport.h"
#include "platform/widgets/Dialogs.h"

namespace testsupport {

// `Emulator` starts with Start(args) and tells its device with Link().
template <class Emulator>
class FirmwareUpdateFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::SetFileHandlerForTest([this](bool, const QString&) { return chosenFile; });
  }
  void TearDown() override { platform::SetFileHandlerForTest(nullptr); }
  void StartEcu(QStringList args) {
    ASSERT_TRUE(emu.Start(args << "--flash=" + FlashFile()));
    ports.Offer(emu.Link());
  }
  QString FlashFile() const { return dir.filePath("flash.txt"); }
  // Opens `file` once the ECU is found, then starts the update.
  template <class Dialog>
  void UpdateOnceFound(Dialog& dlg, const QString& file) {
    modal.watch = [&dlg, file, this](QDialog&) {
      if (started || !dlg.Sequence().DeviceFound()) return;
      started = true;
      chosenFile = file;
      dlg.OnOpenFile();
      dlg.OnUpdateFirmware();
    };
  }
  // Once the ECU is found it gets stuck sending (stdin "endless"), and
  // then the user opens `file` and presses Update: the update ends in the
  // error box titled `errorTitle` that says the line never went quiet,
  // when the wait for a quiet line that the press began runs out (its
  // 2000 ms and the time a busy test machine may take to show the box),
  // and nothing is erased.
  template <class Dialog>
  void ExpectAnUpdateOnABusyLineToEndInTheBusyLineBox(Dialog& dlg, const QString& file, const char* errorTitle) {
    QElapsedTimer pressed;
    modal.watch = [&dlg, &pressed, file, this](QDialog&) {
      if (started || !dlg.Sequence().DeviceFound()) return;
      started = true;
      emu.Send("endless");
      if (!QTest::qWaitFor([this] { return emu.Count("endless") == 1; }, 15000)) return;
      chosenFile = file;
      dlg.OnOpenFile();
      pressed.start();
      dlg.OnUpdateFirmware();
    };
    EXPECT_EQ(platform::RunModal(dlg), QDialog::Rejected);
    ASSERT_TRUE(pressed.isValid()) << "Update was never pressed";
    const qint64 endedAfterMs = pressed.elapsed();
    EXPECT_FALSE(modal.timedOut);
    EXPECT_GE(endedAfterMs, 2000);
    EXPECT_LT(endedAfterMs, 2600);
    ASSERT_EQ(BoxesTitled(errorTitle), 1);
    const QString text = boxes.boxes.back().text;
    EXPECT_TRUE(
        QRegularExpression(R"(^The line did not go quiet: the ECU sent \d{3,} bytes in 2 s, Please retry again\.$)")
            .match(text)
            .hasMatch())
        << text.toStdString();
    EXPECT_EQ(dlg.Sequence().Phase(), common::firmware::BootPhase::Failed);
    EXPECT_FALSE(dlg.Port().Comm().PortOpen());
    emu.Send("calm");
    EXPECT_EQ(emu.Count("erased"), 0);
  }
  int BoxesTitled(const char* title) const {
    int n = 0;
    for (const auto& b : boxes.boxes) n += b.title == title;
    return n;
  }

  OfferedPorts ports;
  QTemporaryDir dir;
  QString chosenFile;
  bool started = false;
  Emulator emu;
  BoxRecorder boxes{platform::IDYES};
  ModalLoop modal;
};

}  // namespace testsupport
