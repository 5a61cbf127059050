// A value typed into an axis of the first tab, then Enter on the main
// window ("Send data..."): the axis shows what the ECU receives, and Save
// As writes the same value, at both ends of the word the page carries the
// axis in and beyond them.
#include <QByteArray>
#include <QFile>
#include <QList>
#include <QTest>
#include <gtest/gtest.h>

#include "GridDriver.h"
#include "ProgramOnTheEcu.h"
#include "TestSupport.h"
#include "common/grids/GridEngine.h"
#include "common/grids/GridWindow.h"
#include "mini/app/CMainFormDlg.h"
#include "mini/app/CMainFrame.h"
#include "mini/app/CTabCtrlEx.h"
#include "mini/pages/MapGridView.h"
#include "mini/res/Resources.h"
#include "platform/widgets/Dialogs.h"

namespace mini {
namespace {

class AxisValuesEndToEnd : public ProgramShownOnTheEcu {
 protected:
  void TearDown() override {
    platform::SetFileHandlerForTest(nullptr);
    ProgramShownOnTheEcu::TearDown();
  }
  // The fields of a line of a saved file, between TABs.
  static QList<QByteArray> Fields(const QByteArray& file, int line) {
    return file.split('\n').value(line).trimmed().split('\t');
  }

  testsupport::BoxRecorder boxes;
};

struct AxisCase {
  const char* what;
  int row, column;
  const char* typed;
  int word;
  std::uint16_t sent;
  const char* shown;
};

// The ignition map of set A is page 1: the column axis in words 750 to
// 774, the row axis in words 775 to 804, each value as it is (no offset).
// The load axis stops at 100 % TPS.
const AxisCase kAxisCases[] = {
    {"speed above the word", 0, 2, "99999", 750 + 1, 65535, "65535"},
    {"speed just above the word", 0, 3, "65536", 750 + 2, 65535, "65535"},
    {"speed at the top of the word", 0, 4, "65535", 750 + 3, 65535, "65535"},
    {"speed below the word", 0, 5, "-1", 750 + 4, 0, "0"},
    {"speed far below the word", 0, 6, "-99999", 750 + 5, 0, "0"},
    {"speed at the foot of the word", 0, 7, "0", 750 + 6, 0, "0"},
    {"load below the word", 3, 0, "-1", 775 + 2, 0, "0"},
    {"load above the word", 4, 0, "99999", 775 + 3, 100, "100"},
};

TEST_F(AxisValuesEndToEnd, EnterSendsATypedAxisValueAsShownAndSaveAsWritesIt) {
  frame->MapSet = 0;
  frame->MainView->PageTabs->SelectTab(0);
  frame->ShowCurrentPage();
  auto* grid = GridWindowOfView(frame->PageViewOf(0));
  ASSERT_NE(grid, nullptr);
  grid->repaint();
  int sent = 0;
  for (const AxisCase& c : kAxisCases) {
    // The transfer dialog of the last send had the focus; the window
    // manager gives it back to the main window, here the test does.
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame)) << c.what;
    QTest::mouseClick(grid, Qt::LeftButton, {}, testsupport::CellCentre(grid->Core(), 0, c.row, c.column));
    QTest::keyClicks(grid, QString::fromLatin1(c.typed));
    QTest::keyClick(grid, Qt::Key_Return);  // "Send data..."
    ASSERT_TRUE(boxes.boxes.empty()) << c.what << ": " << boxes.boxes[0].text.toStdString();
    ASSERT_TRUE(WaitForCommits(++sent)) << c.what;
    EXPECT_EQ(EcuPage(1).at(c.word), c.sent) << c.what;
    EXPECT_EQ(grid->Core().Block(0).Cell(c.row, c.column), c.shown) << c.what;
  }

  const QString path = dir.filePath("axes.cfg");
  platform::SetFileHandlerForTest([path](bool, const QString&) { return path; });
  frame->Action(minires::ID_FILE_SAVE_AS)->trigger();
  QFile saved(path);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  const QByteArray text = saved.readAll();
  // The file starts with the ignition map of set A: 30 lines of cells,
  // then the column axis, then the row axis.
  for (const AxisCase& c : kAxisCases) {
    const QList<QByteArray> axis = Fields(text, c.row == 0 ? 30 : 31);
    const int index = c.row == 0 ? c.column - 1 : c.row - 1;
    EXPECT_EQ(axis.value(index), QByteArray(c.shown)) << c.what;
  }
  EXPECT_TRUE(boxes.boxes.empty());
}

}  // namespace
}  // namespace mini
