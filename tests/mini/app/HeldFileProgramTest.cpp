// A .cfg opened with Ctrl+O as a tuner opens one, against the ECU emulator:
// values beyond what their editors keep, axes beyond their page words
// included, are held to their ranges, one box says so, and the grid, a
// later Save As and the ECU after "Send data..." all hold the value held;
// a file of values in range opens without a box and saves byte for byte.
#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

#include "FileTexts.h"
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

QByteArray ReadBytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The defaults' file with field `field` (from 0) of line `line` (from 1)
// replaced for each change.
struct Change {
  int line, field;
  const char* text;
};
QByteArray DefaultsWith(std::initializer_list<Change> changes) {
  ParameterImage defaults;
  defaults.DefaultAll();
  QList<QByteArray> lines = QByteArray::fromStdString(FormatParameterFile(defaults)).split('\n');
  for (const Change& c : changes) {
    QByteArray& line = lines[c.line - 1];
    const bool cr = line.endsWith('\r');
    if (cr) line.chop(1);
    QList<QByteArray> fields = line.split('\t');
    fields[c.field] = c.text;
    line = fields.join('\t') + (cr ? "\r" : "");
  }
  return lines.join('\n');
}

QByteArray FieldOf(const QByteArray& text, int line, int field) {
  return text.split('\n')[line - 1].split('\t')[field].trimmed();
}

class HeldFileOnTheEcu : public ProgramShownOnTheEcu {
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
  void SaveAs(const QString& path) {
    platform::SetFileHandlerForTest([path](bool, const QString&) { return path; });
    frame->Action(minires::ID_FILE_SAVE_AS)->trigger();
    platform::SetFileHandlerForTest(nullptr);
  }

  testsupport::BoxRecorder boxes;
};

TEST_F(HeldFileOnTheEcu, ValuesBeyondTheirRangesAreHeldOnOpenAndShownSavedAndSentAsHeld) {
  const QString path = dir.filePath("wide.cfg");
  const QByteArray text = DefaultsWith({
      // Ignition by TPS, set A: cells -60..60, the speed axis as its word
      // carries it, the TPS axis 0..100.
      {1, 0, "99999"}, {1, 1, "1234567"}, {1, 2, "-7000"},
      {31, 0, "70000"}, {31, 1, "-1"}, {32, 0, "-2"},
  });
  ASSERT_NO_FATAL_FAILURE(testsupport::WriteText(path, text));
  common::grids::GridWindow* grid = ShowTab(0);
  ASSERT_NE(grid, nullptr);
  std::vector<bool> asked;
  ASSERT_NO_FATAL_FAILURE(testsupport::PressCtrlOAnswering(*frame, path, asked));
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].title, "TORQUILL v2015 < Open file >");
  EXPECT_EQ(boxes.boxes[0].text,
            "The parameter file\n" + path +
                "\nholds 6 values outside the range of their table:\nIGN degree [Tps] (Tps-1A).\n"
                "Each has been set to the nearest value in range; the pages show, save and send that value.\n"
                "The file keeps its own values until you save over it.");
  EXPECT_EQ(ReadBytes(path), text);

  const common::grids::GridBlock& shown = grid->Core().Block(0);
  EXPECT_EQ(shown.Cell(1, 1), "60");
  EXPECT_EQ(shown.Cell(1, 2), "60");
  EXPECT_EQ(shown.Cell(1, 3), "-60");
  EXPECT_EQ(shown.Cell(0, 1), "65535");
  EXPECT_EQ(shown.Cell(0, 2), "0");
  EXPECT_EQ(shown.Cell(1, 0), "0");

  const QString saved = dir.filePath("saved.cfg");
  SaveAs(saved);
  const QByteArray savedText = ReadBytes(saved);
  EXPECT_EQ(FieldOf(savedText, 1, 0), "6000");
  EXPECT_EQ(FieldOf(savedText, 1, 1), "6000");
  EXPECT_EQ(FieldOf(savedText, 1, 2), "-6000");
  EXPECT_EQ(FieldOf(savedText, 31, 0), "65535");
  EXPECT_EQ(FieldOf(savedText, 31, 1), "0");
  EXPECT_EQ(FieldOf(savedText, 32, 0), "0");

  // Sent: cells as hundredths + 6000, axes plain.
  frame->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
  QTest::keyClick(grid, Qt::Key_Return);  // "Send data..."
  ASSERT_TRUE(WaitForCommits(1));
  const PageWords page = EcuPage(1);
  EXPECT_EQ(page[0], 12000);
  EXPECT_EQ(page[1], 12000);
  EXPECT_EQ(page[2], 0);
  EXPECT_EQ(page[750], 65535);
  EXPECT_EQ(page[751], 0);
  EXPECT_EQ(page[775], 0);
  EXPECT_EQ(boxes.boxes.size(), 1u);
}

TEST_F(HeldFileOnTheEcu, AFileOfValuesInRangeOpensWithoutABoxAndSavesByteForByte) {
  const QString path = dir.filePath("tune.cfg");
  const QByteArray text =
      DefaultsWith({{1, 0, "-6000"}, {1, 1, "6000"}, {1, 2, "1"}, {31, 0, "0"}, {31, 1, "65535"}, {32, 0, "100"}});
  ASSERT_NO_FATAL_FAILURE(testsupport::WriteText(path, text));
  ASSERT_NE(ShowTab(0), nullptr);
  std::vector<bool> asked;
  ASSERT_NO_FATAL_FAILURE(testsupport::PressCtrlOAnswering(*frame, path, asked));
  EXPECT_TRUE(boxes.boxes.empty());
  const QString saved = dir.filePath("saved.cfg");
  SaveAs(saved);
  EXPECT_EQ(ReadBytes(saved), text);
  EXPECT_TRUE(boxes.boxes.empty());
}

}  // namespace
}  // namespace mini
