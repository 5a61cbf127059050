#pragma once
// The whole program against the ECU emulator on a pseudo-terminal: the
// emulator starts first, then the program, whose port search finds the
// names the test gives and then the emulator's port, and whose main window
// is shown at `windowSize`. A test that seeds the ECU's pages or starts the
// main window alone starts the emulator (StartEcu) before its program.
#include <QString>
#include <QStringList>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

#include "OfferedPorts.h"
#include "StartedProgram.h"
#include "tools/ecu9emu/EcuPageStore.h"
#include "tools/ecu9emu/EmulatorProcess.h"

namespace v9 {

class ProgramOnTheEcu : public ProgramUnderTest {
 protected:
  static constexpr int kWaitMs = 20000;

  // `portsBefore`: port names listed before the emulator's.
  void StartOnTheEcu(const QStringList& emulatorArgs = {}, const QString& portsBefore = {}) {
    ASSERT_NO_FATAL_FAILURE(StartEcu(emulatorArgs, portsBefore));
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(ShowMainWindow(windowSize));
  }
  void StartEcu(const QStringList& emulatorArgs = {}, const QString& portsBefore = {}) {
    ASSERT_TRUE(emu.Start(emulatorArgs));
    ports.Offer(portsBefore + emu.Link());
  }
  bool WaitFor(const std::function<bool()>& condition) { return QTest::qWaitFor(condition, kWaitMs); }
  // True once the emulator has committed its `n`th page.
  bool WaitForCommits(int n) {
    return WaitFor([&] { return emu.Count(QString("committed %1").arg(n)) == 1; });
  }
  // The words the ECU holds in flash for page `id`.
  ecu9emu::PageWords EcuPage(int id) {
    ecu9emu::EcuPageStore pages;
    EXPECT_TRUE(emu.ReadPages(pages));
    return pages.Page(id);
  }

  QSize windowSize{1200, 800};
  testsupport::OfferedPorts ports;
  ecu9emu::EmulatorProcess emu{ECU9EMU_PATH};
};

}  // namespace v9
