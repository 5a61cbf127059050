#pragma once
// The whole program against the ECU emulator over a line that takes a
// cable's time (see PacedLine.h): the ECU's pages differ from the
// program's, so that a read shows; the program's link setup takes the
// line's baud rate as APPLY does, with the default 50 ms poll, and the
// main window is shown active. After every case the emulator's account of
// its line shows it took the line's time.
#include <QStringList>
#include <cstdint>
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "PacedLine.h"
#include "ProgramOnTheEcu.h"
#include "TestSupport.h"
#include "mini/app/CMainFrame.h"
#include "mini/app/CStatusBarWnd.h"
#include "mini/core/LinkSetupRules.h"

namespace mini {

// The pages the ECU is given.
inline constexpr int kSequence[] = {0, 1, 2, 7, 8, 9, 10, 17, 18, 19, 20, 21, 22, 23, 24, 25};

class ProgramOverACable : public ProgramOnTheEcu {
 protected:
  // The defaults with an engine parameter and a cell of ignition by TPS, A
  // of the ECU's own.
  static std::unique_ptr<ParameterImage> EcuImage() {
    auto ecuImage = std::make_unique<ParameterImage>();
    ecuImage->DefaultAll();
    ecuImage->EngineParams[3] = 77;
    ecuImage->IgnitionTpsMapA.Cells[2][3] = -1250;
    return ecuImage;
  }
  // The ECU on the pages of `ecuImage`, page 23 holding i * `page23Step`;
  // `args` go to the emulator after the line's.
  void StartOnTheLine(const testsupport::PacedLine& line, const ParameterImage& ecuImage, int page23Step,
                      QStringList args) {
    SeedPages(ecuImage, kSequence);
    for (int i = 0; i < 808; ++i) store.Page(23)[i] = static_cast<std::uint16_t>(i * page23Step);
    ASSERT_NO_FATAL_FAILURE(Start(testsupport::PacedLineArgs(line) << args, "635AA5BA"));
    ApplyLinkSetup(*frame, {-1, common::link::BaudSelectionFor(line.baud), -1});
    ASSERT_EQ(frame->BaudRate, line.baud);
    ASSERT_TRUE(ShowActiveMainWindow({1366, 768}));
  }
  // The link pane green with live values coming, or red with the link
  // given up.
  bool ShownConnected() const { return frame->StatusBar->PaneColour(2) == 0x00FF00u && frame->LiveRpm > 0; }
  bool ShownLost() const { return frame->StatusBar->PaneColour(2) == 0x0000FFu || frame->EcuConnected == 0; }
  std::string Status() const { return frame->StatusBar->PaneText(2).toStdString(); }

  void TearDown() override {
    // A case whose emulator started: the line it ran on was paced.
    if (emu.Lines().contains(emu.Link())) testsupport::ExpectTheLineTookItsTime(emu);
    ProgramOnTheEcu::TearDown();
  }

  testsupport::BoxRecorder boxes;
};

}  // namespace mini
