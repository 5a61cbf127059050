#pragma once
// The whole program against the ECU emulator over a line that takes a
// cable's time (see PacedLine.h): the ECU holds pages of their own, the
// program's link takes the line's baud rate as the setup's Apply does,
// with the default 50 ms period, and the main window is shown active.
// After every case the emulator's account of its line shows it took the
// line's time.
#include <QStringList>
#include <array>
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "ModalLoop.h"
#include "PacedLine.h"
#include "ProgramOnTheEcu.h"
#include "TestSupport.h"
#include "v9/app/CMainFrame.h"
#include "v9/app/CStatusBarWnd.h"
#include "v9/core/Defaults.h"
#include "v9/core/PageImage.h"
#include "v9/core/ScrambledImage.h"

namespace v9 {

using Pages = std::array<PageWords, kPageCount>;

class ProgramOverACable : public ProgramOnTheEcu {
 protected:
  // The ECU's pages are the defaults scrambled by `ecuSeed`; `args` go to
  // the emulator after the line's.
  void StartOnTheLine(const testsupport::PacedLine& line, int ecuSeed, QStringList args = {}) {
    auto source = std::make_unique<FrameModel>();
    ResetAllDefaults(*source);
    Scramble(*source, ecuSeed);
    ecu9emu::EcuPageStore seeded;
    for (int id = 0; id < kPageCount; ++id) {
      ecuPages[id] = PackPage(*source, id);
      seeded.SetPage(id, ecuPages[id]);
    }
    ASSERT_TRUE(emu.SeedPages(seeded));
    windowSize = {1366, 768};
    ASSERT_NO_FATAL_FAILURE(StartEcu(testsupport::PacedLineArgs(line) << args));
    ASSERT_NO_FATAL_FAILURE(Start());
    frame->BaudRate = line.baud;
    ASSERT_TRUE(ShowActiveMainWindow(windowSize));
  }
  Pages PcPages() const {
    Pages pages;
    for (int id = 0; id < kPageCount; ++id) pages[id] = PackPage(*frame, id);
    return pages;
  }
  // The one page read (or every page when `all`) is the ECU's, the others
  // as they were `before`.
  void ExpectPagesRead(const Pages& before, const Pages& after, bool all) {
    int read = 0;
    for (int id = 0; id < kPageCount; ++id) {
      if (after[id] == ecuPages[id] && before[id] != ecuPages[id]) ++read;
      else EXPECT_EQ(after[id], before[id]) << "page " << id;
    }
    EXPECT_EQ(read, all ? kPageCount : 1);
  }
  // The link pane green with live values coming, or red or without them.
  bool ShownConnected() const {
    return frame->StatusBar->PaneColour(2) == platform::RGB(0, 255, 0) && frame->LiveRpm > 0;
  }
  bool ShownLost() const { return frame->StatusBar->PaneColour(2) == platform::RGB(255, 0, 0) || !frame->LiveValid; }
  std::string Status() const { return frame->StatusBar->PaneText(2).toStdString(); }

  void TearDown() override {
    // A case whose emulator started: the line it ran on was paced.
    if (emu.Lines().contains(emu.Link())) testsupport::ExpectTheLineTookItsTime(emu);
    ProgramOnTheEcu::TearDown();
  }

  Pages ecuPages;
  testsupport::BoxRecorder boxes{platform::IDYES};
  testsupport::ModalLoop modal;
};

}  // namespace v9
