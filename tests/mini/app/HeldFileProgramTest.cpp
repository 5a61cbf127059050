// A .cfg opened with Ctrl+O as a tuner opens one, against the ECU emulator:
// values beyond what their editors keep, axes beyond their page words
// included, are held to their ranges, one box says so, and the grid, a
// later Save As and the ECU after "Send data..." all hold the value held;
// a file of values in range opens without a box and saves byte for byte.
#include <QTest>
#include <gtest/gtest.h>

#include "HeldFiles.h"
#include "OpenByKeys.h"
#include "ProgramOnTheEcu.h"
#include "TestSupport.h"
#include "common/grids/GridEngine.h"
#include "common/grids/GridWindow.h"
#include "mini/app/CMainFormDlg.h"
#include "mini/app/CMainFrame.h"
#include "mini/app/CTabCtrlEx.h"
#include "mini/app/PageInterface.h"
#include "mini/core/ParameterFile.h"
#include "mini/pages/MapGridView.h"
#include "mini/res/Resources.h"
#include "platform/widgets/Dialogs.h"

namespace mini {
namespace {

using testsupport::FileValue;

QByteArray Defaults() {
  ParameterImage defaults;
  defaults.DefaultAll();
  return QByteArray::fromStdString(FormatParameterFile(defaults));
}

class HeldFileProgram : public ProgramShownOnTheEcu {
 protected:
  void TearDown() override {
    platform::SetFileHandlerForTest(nullptr);
    ProgramShownOnTheEcu::TearDown();
  }
  common::grids::GridWindow* ShowTab(int tab) {
    frame->MainView->PageTabs->SelectTab(tab);
    auto* grid = GridWindowOfView(frame->PageViewOf(tab));
    if (grid) grid->repaint();
    return grid;
  }
  testsupport::FileRun Run() { return testsupport::KeysRun(*frame, *frame->Action(minires::ID_FILE_SAVE_AS)); }

  testsupport::BoxRecorder boxes;
};

TEST_F(HeldFileProgram, ValuesBeyondTheirRangesAreHeldOnOpenAndShownSavedAndSentAsHeld) {
  const FileValue values[] = {
      // Ignition by TPS, set A: cells -60..60, the speed axis as its word
      // carries it, the TPS axis 0..100.
      {1, 0, "99999", "6000"}, {1, 1, "1234567", "6000"}, {1, 2, "-7000", "-6000"},
      {31, 0, "70000", "65535"}, {31, 1, "-1", "0"}, {32, 0, "-2", "0"},
  };
  common::grids::GridWindow* grid = ShowTab(0);
  ASSERT_NE(grid, nullptr);
  testsupport::ExpectHeldOnOpen(Run(), boxes, dir.filePath("wide.cfg"), dir.filePath("saved.cfg"), Defaults(), values,
                                "TORQUILL v2015 < Open file >",
                                "holds 6 values outside the range of their table:\nIGN degree [Tps] (Tps-1A).");

  // Each value as shown in the grid and, after "Send data...", as its page
  // word carries it: cells as hundredths + 6000, axes plain.
  struct Held {
    int row, column;
    const char* shown;
    int word, sent;
  };
  const Held held[] = {{1, 1, "60", 0, 12000},      {1, 2, "60", 1, 12000}, {1, 3, "-60", 2, 0},
                       {0, 1, "65535", 750, 65535}, {0, 2, "0", 751, 0},    {1, 0, "0", 775, 0}};
  for (const Held& h : held) EXPECT_EQ(grid->Core().Block(0).Cell(h.row, h.column), h.shown) << h.word;
  frame->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
  QTest::keyClick(grid, Qt::Key_Return);  // "Send data..."
  ASSERT_TRUE(WaitForCommits(1));
  const PageWords page = EcuPage(1);
  for (const Held& h : held) EXPECT_EQ(page[h.word], h.sent) << h.word;
  EXPECT_EQ(boxes.boxes.size(), 1u);
}

TEST_F(HeldFileProgram, AFileOfValuesInRangeOpensWithoutABoxAndSavesByteForByte) {
  const FileValue values[] = {{1, 0, "-6000", "-6000"}, {1, 1, "6000", "6000"},   {1, 2, "1", "1"},
                              {31, 0, "0", "0"},         {31, 1, "65535", "65535"}, {32, 0, "100", "100"}};
  ASSERT_NE(ShowTab(0), nullptr);
  testsupport::ExpectOpensQuietly(Run(), boxes, dir.filePath("tune.cfg"), dir.filePath("saved.cfg"),
                                  testsupport::WithValues(Defaults(), values));
}

}  // namespace
}  // namespace mini
