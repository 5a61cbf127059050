// The oxygen-sensor setup's Read and Send against the ECU emulator on a
// pseudo-terminal, through the main window's command and the program's
// own serial code.
#include <QAction>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

#include "TestSupport.h"
#include "mini/app/CMainFrame.h"
#include "mini/app/ProgramOnTheEcu.h"
#include "mini/core/EcuPages.h"
#include "mini/res/Resources.h"
#include "mini/trim/CSetupOxygenDlg.h"
#include "mini/trim/CSetupOxygenView.h"
#include "mini/trim/TrimCommands.h"
#include "platform/widgets/Dialogs.h"

namespace mini {
namespace {

constexpr int kOxygenPage = 21;

// The main window with the trim commands attached, on the emulator whose
// characteristic runs 0.00 .. 2.90 V against AFR 10.00 .. 15.80.
class OxygenEndToEnd : public ProgramOnTheEcu {
 protected:
  void SetUp() override {
    auto image = std::make_unique<ParameterImage>();
    image->DefaultAll();
    for (int i = 0; i < 30; ++i) {
      image->OxygenSensorTable.Cells[0][i] = 10 * i;
      image->OxygenSensorTable.Cells[1][i] = 1000 + 20 * i;
    }
    SeedPages(*image, {0, 1, 2, 7, 8, 9, 10, 17, 18, 19, 20, 21, 22, 23, 24, 25});
    ASSERT_NO_FATAL_FAILURE(StartEcu({}, "635AA5BA"));
    ASSERT_NO_FATAL_FAILURE(
        StartMainWindowOn(EcuProfile("635AA5BA"), {nullptr, [](CMainFrame& f) { AttachTrim(f, {}); }}));
  }
  void TearDown() override {
    platform::SetModalHandlerForTest(nullptr);
    ProgramOnTheEcu::TearDown();
  }

  testsupport::BoxRecorder boxes;
};

TEST_F(OxygenEndToEnd, ReadBringsTheEcusCharacteristicIntoTheGridAndSendReturnsItWordForWord) {
  CMainFrame& frame = *this->frame;
  QStringList shownAfterRead;
  int runs = 0;
  platform::SetModalHandlerForTest([&](QDialog& d) {
    auto* dlg = qobject_cast<CSetupOxygenDlg*>(&d);
    if (!dlg) return d.exec();  // the transfer dialogs run as they do
    ++runs;
    EXPECT_EQ(frame.OxygenDlgOpen, 1);
    dlg->MenuAction(minires::ID_OXYGEN_READ)->trigger();
    OxygenEditWnd& g = *dlg->View->Grid;
    shownAfterRead << g.Blocks[0].Cell(1, 30) << g.Blocks[0].Cell(2, 1) << g.Blocks[0].Cell(2, 30);
    // 7 typed into the voltage of point 3 and sent without Enter.
    QImage canvas(g.size(), QImage::Format_ARGB32);
    QPainter p(&canvas);
    dlg->View->OnDraw(p);
    const int x = g.DrawRect.left() + 3 * g.ColumnWidth + g.ColumnWidth / 2;
    const int y = g.DrawRect.top() + g.RowHeight + g.RowHeight / 2;
    g.OnLButtonDown(x, y);
    g.OnLButtonUp(x, y);
    g.OnChar('7');
    dlg->MenuAction(minires::ID_OXYGEN_SEND)->trigger();
    return 0;
  });
  frame.OnCommand(minires::ID_OXYGEN_SENSOR_SETUP);
  platform::SetModalHandlerForTest(nullptr);

  ASSERT_EQ(runs, 1);
  ASSERT_TRUE(boxes.boxes.empty()) << boxes.boxes[0].text.toStdString();
  EXPECT_EQ(shownAfterRead, QStringList({"2.90", "10", "15.80"}));
  EXPECT_EQ(frame.OxygenDlgOpen, 0);
  EXPECT_EQ(frame.OxygenView, nullptr);
  EXPECT_EQ(frame.OxygenSensorTable.Cells[0][2], 500);
  ASSERT_TRUE(WaitForCommits(1));
  auto expected = store.Page(kOxygenPage);
  expected[2] = 500;  // 5.00 V, the voltage row's limit
  EXPECT_EQ(EcuPage(kOxygenPage), expected);
  EXPECT_EQ(EcuPage(kOxygenPage + 1), store.Page(kOxygenPage + 1));
}

// A range of points selected with the mouse in the window opened from the
// main window's menu stays selected through Read, a value typed into it
// settled first, and shows the ECU's characteristic.
TEST_F(OxygenEndToEnd, ReadKeepsTheRangeSelectedWithTheMouse) {
  ASSERT_TRUE(ShowMainWindow());
  struct Shown {
    bool range = false;
    int anchorColumn = -1, currentColumn = -1, row = -1;
    QStringList afr;
    int tableAfr = 0;
    QString afterKey;
  } shown;
  int runs = 0;
  platform::SetModalHandlerForTest([&](QDialog& d) {
    auto* dlg = qobject_cast<CSetupOxygenDlg*>(&d);
    if (!dlg) return d.exec();  // the transfer dialogs run as they do
    ++runs;
    dlg->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(dlg));
    OxygenEditWnd& g = *dlg->View->Grid;
    g.repaint();  // lays the cells out
    // The AFR of points 4 .. 7: press on the first, drag to the last.
    auto at = [&g](int row, int column) {
      return QPoint(g.DrawRect.left() + column * g.ColumnWidth + g.ColumnWidth / 2,
                    g.DrawRect.top() + row * g.RowHeight + g.RowHeight / 2);
    };
    QTest::mousePress(&g, Qt::LeftButton, {}, at(2, 4));
    QTest::mouseMove(&g, at(2, 7));
    QTest::mouseRelease(&g, Qt::LeftButton, {}, at(2, 7));
    QTest::keyClicks(&g, "12");
    dlg->MenuAction(minires::ID_OXYGEN_READ)->trigger();
    const GridBlock& b = g.Blocks[0];
    shown.range = g.RangeSelected;
    shown.row = b.AnchorRow;
    shown.anchorColumn = b.AnchorColumn;
    shown.currentColumn = b.CurrentColumn;
    for (int c = 4; c <= 7; ++c) shown.afr << b.Cell(2, c);
    shown.tableAfr = frame->OxygenSensorTable.Cells[1][3];
    // The next key starts a new value in the range.
    QTest::keyClick(&g, '9');
    shown.afterKey = b.Cell(2, 5);
    return 0;
  });
  frame->Action(minires::ID_OXYGEN_SENSOR_SETUP)->trigger();
  ASSERT_EQ(runs, 1);
  ASSERT_TRUE(boxes.boxes.empty()) << boxes.boxes[0].text.toStdString();
  EXPECT_TRUE(shown.range);
  EXPECT_EQ(shown.row, 2);
  EXPECT_EQ(shown.anchorColumn, 4);
  EXPECT_EQ(shown.currentColumn, 7);
  EXPECT_EQ(shown.afr, QStringList({"10.60", "10.80", "11", "11.20"}));
  EXPECT_EQ(shown.afterKey, "9");
  EXPECT_EQ(shown.tableAfr, 1060);
}

}  // namespace
}  // namespace mini
