// A .cfg opened with Ctrl+O as a tuner opens one, against the ECU emulator:
// values beyond what their editors keep are held to their ranges, one box
// says so, and the grid, a later Save As and the ECU after "Send Data..."
// all hold the value held; a file of values in range opens without a box
// and saves byte for byte.
#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

#include "FileTexts.h"
#include "ModalLoop.h"
#include "OpenByKeys.h"
#include "ProgramOnTheEcu.h"
#include "TestSupport.h"
#include "platform/widgets/Dialogs.h"
#include "v9/app/CMainFormView.h"
#include "v9/app/CMainFrame.h"
#include "v9/app/CTabCtrlEx.h"
#include "v9/core/Defaults.h"
#include "v9/core/ParameterFile.h"
#include "v9/grids/GridCore.h"

namespace v9 {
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
  FrameModel defaults;
  ResetAllDefaults(defaults);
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

// Field `field` of line `line` of a file's text.
QByteArray FieldOf(const QByteArray& text, int line, int field) {
  return text.split('\n')[line - 1].split('\t')[field].trimmed();
}

class HeldFileOnTheEcu : public ProgramOnTheEcu {
 protected:
  HeldFileOnTheEcu() { windowSize = {1600, 1000}; }
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(StartOnTheEcu()); }
  void TearDown() override {
    platform::SetFileHandlerForTest(nullptr);
    ProgramOnTheEcu::TearDown();
  }

  QWidget* ShowTab(int tab) {
    frame->MainView->TabControl->SelectTab(tab);
    PageView* view = frame->PageViewOf(tab);
    if (!view || !view->ViewWidget()) return nullptr;
    view->ViewWidget()->repaint();
    return view->ViewWidget();
  }
  static GridCore& Engine(QWidget* w) { return *dynamic_cast<GridCore*>(w); }
  void PressEnter(QWidget* grid) {
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    QTest::keyClick(grid, Qt::Key_Return);  // "Send Data..."
  }
  void SaveAs(const QString& path) {
    platform::SetFileHandlerForTest([path](bool, const QString&) { return path; });
    frame->Action(32808)->trigger();
    platform::SetFileHandlerForTest(nullptr);
  }

  testsupport::BoxRecorder boxes;
  testsupport::ModalLoop transfers;
};

TEST_F(HeldFileOnTheEcu, ValuesBeyondTheirRangesAreHeldOnOpenAndShownSavedAndSentAsHeld) {
  const QString path = dir.filePath("wide.cfg");
  const QByteArray text = DefaultsWith({
      // Ignition by TPS, set A, 0..60.
      {1, 0, "99999"}, {1, 1, "1234567"}, {1, 2, "-7000"}, {1, 3, "7000"}, {1, 4, "-5"},
      // Injection timing 0..720; hundredths in range stay.
      {753, 0, "72001"}, {753, 1, "12345"},
      // Quickshifter, set A, 0..130.
      {725, 0, "13001"},
  });
  ASSERT_NO_FATAL_FAILURE(testsupport::WriteText(path, text));
  QWidget* grid = ShowTab(0);
  ASSERT_NE(grid, nullptr);
  std::vector<bool> asked;
  ASSERT_NO_FATAL_FAILURE(testsupport::PressCtrlOAnswering(*frame, path, asked));
  EXPECT_EQ(asked, std::vector<bool>{false});
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].title, "QueltECM v9 < Open file >");
  EXPECT_EQ(boxes.boxes[0].text,
            "The parameter file\n" + path +
                "\nholds 7 values outside the range of their tables:\n"
                "IGN degree [Tps] (Tps-1A),\nINJ degree (Tps-4),\nQuickshifter (Speed-10A).\n"
                "Each has been set to the nearest value in range; the pages show, save and send that value.\n"
                "The file keeps its own values until you save over it.");
  EXPECT_EQ(ReadBytes(path), text);

  // Shown: the data cells of row 0 start at column 1 of text row 1.
  const QString shown[] = {"60", "60", "0", "60", "0"};
  for (int c = 0; c < 5; ++c) EXPECT_EQ(Engine(grid).Block(0).CellText[1][1 + c], shown[c]) << c;

  const QString saved = dir.filePath("saved.cfg");
  SaveAs(saved);
  const QByteArray savedText = ReadBytes(saved);
  const char* savedFields[] = {"6000", "6000", "0", "6000", "0"};
  for (int c = 0; c < 5; ++c) EXPECT_EQ(FieldOf(savedText, 1, c), savedFields[c]) << c;
  EXPECT_EQ(FieldOf(savedText, 753, 0), "72000");
  EXPECT_EQ(FieldOf(savedText, 753, 1), "12345");
  EXPECT_EQ(FieldOf(savedText, 725, 0), "13000");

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

TEST_F(HeldFileOnTheEcu, AFileOfValuesInRangeOpensWithoutABoxAndSavesByteForByte) {
  const QString path = dir.filePath("tune.cfg");
  // The ends of the ignition range, and hundredths of injection timing
  // that its page does not carry.
  const QByteArray text = DefaultsWith({{1, 0, "0"}, {1, 1, "6000"}, {753, 0, "12345"}, {753, 1, "1"},
                                        {753, 2, "71999"}, {753, 3, "72000"}});
  ASSERT_NO_FATAL_FAILURE(testsupport::WriteText(path, text));
  ASSERT_NE(ShowTab(3), nullptr);
  std::vector<bool> asked;
  ASSERT_NO_FATAL_FAILURE(testsupport::PressCtrlOAnswering(*frame, path, asked));
  EXPECT_TRUE(boxes.boxes.empty());
  const QString saved = dir.filePath("saved.cfg");
  SaveAs(saved);
  EXPECT_EQ(ReadBytes(saved), text);
  EXPECT_TRUE(boxes.boxes.empty());
}

}  // namespace
}  // namespace v9
