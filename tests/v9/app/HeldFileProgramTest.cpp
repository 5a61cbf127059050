// A .cfg opened with Ctrl+O as a tuner opens one, against the ECU emulator:
// values beyond what their editors keep are held to their ranges, one box
// says so, and the grid, a later Save As and the ECU after "Send Data..."
// all hold the value held; a file of values in range opens without a box
// and saves byte for byte.
#include <QTest>
#include <gtest/gtest.h>

#include "HeldFiles.h"
#include "ModalLoop.h"
#include "OpenByKeys.h"
#include "GridTabsOnTheEcu.h"
#include "TestSupport.h"
#include "platform/widgets/Dialogs.h"
#include "v9/app/CMainFormView.h"
#include "v9/app/CMainFrame.h"
#include "v9/app/CTabCtrlEx.h"
#include "v9/core/Defaults.h"
#include "v9/core/ParameterFile.h"
#include "v9/grids/GridCore.h"
#include "v9/res/Resources.h"

namespace v9 {
namespace {

using testsupport::FileValue;

QByteArray Defaults() {
  FrameModel defaults;
  ResetAllDefaults(defaults);
  return QByteArray::fromStdString(FormatParameterFile(defaults));
}

class HeldFileProgram : public GridTabsOnTheEcu {
 protected:
  testsupport::FileRun Run() { return testsupport::KeysRun(*frame, *frame->Action(v9res::ID_FILE_SAVE_AS)); }
};

TEST_F(HeldFileProgram, ValuesBeyondTheirRangesAreHeldOnOpenAndShownSavedAndSentAsHeld) {
  const FileValue values[] = {
      // Ignition by TPS, set A, 0..60.
      {1, 0, "99999", "6000"}, {1, 1, "1234567", "6000"}, {1, 2, "-7000", "0"}, {1, 3, "7000", "6000"},
      {1, 4, "-5", "0"},
      // Injection timing 0..720; hundredths in range stay.
      {753, 0, "72001", "72000"}, {753, 1, "12345", "12345"},
      // Quickshifter, set A, 0..130.
      {725, 0, "13001", "13000"},
  };
  QWidget* grid = ShowTab(0);
  ASSERT_NE(grid, nullptr);
  testsupport::ExpectHeldOnOpen(Run(), boxes, dir.filePath("wide.cfg"), dir.filePath("saved.cfg"), Defaults(), values,
                                "QueltECM v9 < Open file >",
                                "holds 7 values outside the range of their tables:\n"
                                "IGN degree [Tps] (Tps-1A),\nINJ degree (Tps-4),\nQuickshifter (Speed-10A).");

  // Shown: the data cells of row 0 start at column 1 of text row 1.
  const QString shown[] = {"60", "60", "0", "60", "0"};
  for (int c = 0; c < 5; ++c) EXPECT_EQ(Engine(grid).Block(0).CellText[1][1 + c], shown[c]) << c;

  // Sent: ignition words carry hundredths + 6000, injection timing tenths,
  // the quickshifter plain hundredths.
  PressEnter(grid);
  ASSERT_TRUE(WaitForCommits(1));
  const ecu9emu::PageWords ignition = EcuPage(1);
  const int ignitionWords[] = {12000, 12000, 6000, 12000, 6000};
  for (int c = 0; c < 5; ++c) EXPECT_EQ(ignition[c], ignitionWords[c]) << c;
  grid = ShowTab(3);
  ASSERT_NE(grid, nullptr);
  PressEnter(grid);
  ASSERT_TRUE(WaitForCommits(2));
  EXPECT_EQ(EcuPage(10)[0], 7200);
  EXPECT_EQ(EcuPage(10)[1], 1234);
  grid = ShowTab(9);
  ASSERT_NE(grid, nullptr);
  PressEnter(grid);
  ASSERT_TRUE(WaitForCommits(3));
  EXPECT_EQ(EcuPage(15)[0], 13000);
  EXPECT_EQ(boxes.boxes.size(), 1u);
}

TEST_F(HeldFileProgram, AFileOfValuesInRangeOpensWithoutABoxAndSavesByteForByte) {
  // The ends of the ignition range, and hundredths of injection timing
  // that its page does not carry.
  const FileValue values[] = {{1, 0, "0", "0"},         {1, 1, "6000", "6000"},   {753, 0, "12345", "12345"},
                              {753, 1, "1", "1"},       {753, 2, "71999", "71999"}, {753, 3, "72000", "72000"}};
  ASSERT_NE(ShowTab(3), nullptr);
  testsupport::ExpectOpensQuietly(Run(), boxes, dir.filePath("tune.cfg"), dir.filePath("saved.cfg"),
                                  testsupport::WithValues(Defaults(), values));
}

}  // namespace
}  // namespace v9
