#pragma once
// What the firmware update tests of both programs share: an emulator
// (started with its flash in a temporary folder and made the only port
// the dialog finds), the file dialog answered with `chosenFile`, every box
// recorded and answered Yes, every modal run watched.
#include <QByteArray>
#include <QDialog>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "ModalLoop.h"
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
