// The oxygen-sensor setup: the table in the grid and back, typing and its
// clamps, Interpolate, the chart of the table and the dialog's menu.
#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QPainter>
#include <QStringList>

#include "TestSupport.h"
#include "mini/core/FrameModel.h"
#include "mini/res/Resources.h"
#include "mini/trim/CSetupOxygenDlg.h"
#include "mini/trim/CSetupOxygenView.h"
#include "mini/trim/OxygenSetup.h"

namespace mini {
namespace {

// Drives the oxygen table view with mouse and key events and compares the grid's cell text with
// the frame's MapTable. The constructor fills the frame, then paints the view once, because At()
// works out pixel positions from the grid's DrawRect, ColumnWidth and RowHeight. Grid row 0 and
// column 0 hold captions, so grid cell (r, c) is Cells[r - 1][c - 1] in the table, where values
// are hundredths. LoadTables carries the table to the grid and StoreTables carries it back. The
// dialog tests at the end build their own frame.
class OxygenSetup : public ::testing::Test {
 protected:
  OxygenSetup() {
    frame.DefaultAll();
    view.resize(1300, 360);
    view.OnInitialUpdate();
    QImage image(view.size(), QImage::Format_ARGB32);
    QPainter p(&image);
    view.OnDraw(p);  // lays the grid out
  }
  GridBlock& Cells() { return view.Grid->Blocks[0]; }
  // Returns the middle of a cell, so that rounding or a border line cannot move the hit into a
  // neighbour.
  QPoint At(int r, int c) {
    const OxygenTableGrid& g = *view.Grid;
    return {g.DrawRect.left() + c * g.ColumnWidth + g.ColumnWidth / 2,
            g.DrawRect.top() + r * g.RowHeight + g.RowHeight / 2};
  }
  void Click(int r, int c) {
    view.Grid->OnLButtonDown(At(r, c).x(), At(r, c).y());
    view.Grid->OnLButtonUp(At(r, c).x(), At(r, c).y());
  }
  void Drag(int r, int c1, int c2) {
    view.Grid->OnLButtonDown(At(r, c1).x(), At(r, c1).y());
    view.Grid->OnMouseMove(At(r, c2).x(), At(r, c2).y());
    view.Grid->OnLButtonUp(At(r, c2).x(), At(r, c2).y());
  }
  // Sends one OnChar per character up to the terminating zero; "\r" in a text stands for Enter,
  // which settles the cell.
  void Type(const char* keys) {
    for (const char* k = keys; *k; ++k) view.Grid->OnChar(*k);
  }
  QStringList Row(int r, int first, int last) {
    QStringList out;
    for (int c = first; c <= last; ++c) out << Cells().Cell(r, c);
    return out;
  }
  MapTable& Table() { return frame.OxygenSensorTable; }
  FrameModel frame;
  // Declared after frame, so the frame is built before the view that takes it and is destroyed
  // after it.
  CSetupOxygenView view{frame};
};

TEST_F(OxygenSetup, TheDefaultTableShowsZerosUnderThePointNumbers) {
  EXPECT_EQ(Cells().Cell(0, 0), "Point");
  EXPECT_EQ(Cells().Cell(1, 0), " Volt.");
  EXPECT_EQ(Cells().Cell(2, 0), " AFR");
  for (int c = 1; c <= 30; ++c) {
    EXPECT_EQ(Cells().Cell(0, c), QString::number(c));
    EXPECT_EQ(Cells().Cell(1, c), "0");
    EXPECT_EQ(Cells().Cell(2, c), "0");
  }
  EXPECT_EQ(view.Grid->Columns(), 30);
  EXPECT_EQ(Cells().Rows(), 2);
}

TEST_F(OxygenSetup, LoadingWritesHundredthsAndStoringReadsThemBack) {
  struct Case {
    int row;
    std::int32_t stored;
    const char* shown;
  };
  // Whole values show no decimals (500 is "5"), others show two (450 is "4.50"). The index of a
  // case is also its column, so -50 goes to Cells[1][4] and shows in grid cell (2, 5).
  const Case cases[] = {{0, 450, "4.50"}, {0, 500, "5"}, {0, 5, "0.05"}, {1, 1470, "14.70"}, {1, -50, "-0.50"}};
  for (int i = 0; i < 5; ++i) Table().Cells[cases[i].row][i] = cases[i].stored;
  // Set by hand so that the check after the load proves the load drops a selection.
  view.Grid->RangeSelected = true;
  view.LoadTables();
  EXPECT_FALSE(view.Grid->RangeSelected);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Cells().Cell(cases[i].row + 1, i + 1), cases[i].shown) << i;
  MapTable before = Table();
  // Spoils the cells, the axis and, below, the counts, so that equality with the copy can only
  // come from the store writing them all back.
  for (int i = 0; i < 30; ++i) Table().Cells[0][i] = Table().Cells[1][i] = Table().ColumnAxis[i] = 7;
  Table().ColumnCount = Table().RowCount = 1;
  view.StoreTables();
  before.Cells[1][4] = 0;  // an AFR below 0 is held at 0 by the store
  EXPECT_EQ(Table(), before);
}

TEST_F(OxygenSetup, AStoreHoldsEachRowInsideItsRange) {
  struct Case {
    int row;
    const char* text;
    std::int32_t stored;
  };
  // The voltage row holds 0 to 5.00 and the AFR row 0 to 20.00: "6" would be 600 and is held at
  // 500, "25" would be 2500 and is held at 2000.
  const Case cases[] = {{1, "6", 500}, {1, "-1", 0}, {1, "4.99", 499}, {2, "25", 2000}, {2, "-0.5", 0}, {2, "14.7", 1470}};
  for (const Case& c : cases) {
    // Writing the cell text directly passes by the clamp of typing, so the store's own clamp is
    // what gets tested.
    Cells().Cell(c.row, 7) = QString::fromLatin1(c.text);
    view.StoreTables();
    EXPECT_EQ(Table().Cells[c.row - 1][6], c.stored) << c.row << " " << c.text;
  }
}

TEST_F(OxygenSetup, ATypedValueIsClampedToItsRowWhenEnterSettlesIt) {
  struct Case {
    int row;
    const char* keys;
    std::int32_t stored;
  };
  // Digits after the hundredths are cut, not rounded: 4.567 gives 456. No StoreTables call
  // follows, so Enter itself must bring the value into the table.
  const Case cases[] = {{1, "6\r", 500}, {2, "25\r", 2000}, {1, "4.567\r", 456}, {2, "14.7\r", 1470}};
  for (const Case& k : cases) {
    Click(k.row, 3);
    Type(k.keys);
    EXPECT_EQ(Table().Cells[k.row - 1][2], k.stored) << k.keys;
  }
}

TEST_F(OxygenSetup, InterpolatingPointsFiveToTenOfTheAfrRowFillsTheLine) {
  Click(2, 5);
  Type("12\r");
  Click(2, 10);
  Type("15\r");
  Drag(2, 5, 10);
  view.Interpolate();
  // From 12 at point 5 to 15 at point 10 is 3 over five points, so each point adds 0.60.
  EXPECT_EQ(Row(2, 5, 10), QStringList({"12", "12.60", "13.20", "13.80", "14.40", "15"}));
  // Grid column 7 is index 6, and 13.20 is kept as 1320; Interpolate stores the page as well as
  // filling the cells.
  EXPECT_EQ(Table().Cells[1][6], 1320);
  EXPECT_FALSE(view.Grid->RangeSelected);
}

TEST_F(OxygenSetup, APlainClickBeforeInterpolateChangesNothing) {
  Click(2, 5);
  Type("12\r");
  Click(2, 10);
  // Taken after Enter has stored the 12, so any later difference would come from Interpolate.
  const MapTable before = Table();
  view.Interpolate();
  EXPECT_EQ(Row(2, 5, 10), QStringList({"12", "0", "0", "0", "0", "0"}));
  EXPECT_EQ(Table(), before);
}

TEST_F(OxygenSetup, ARangeOverBothRowsFillsEachRowAndStoresThePage) {
  Table().Cells[0][1] = 100;
  Table().Cells[0][3] = 200;
  Table().Cells[1][1] = 1000;
  Table().Cells[1][3] = 2000;
  view.LoadTables();
  GridBlock& g = Cells();
  // Columns 2 to 4 of both data rows. Column 3 lies halfway, so it gets 1.50 between 1 and 2 volts
  // and 15 between AFR 10 and 20.
  g.AnchorRow = 1;
  g.AnchorColumn = 2;
  g.CurrentRow = 2;
  g.CurrentColumn = 4;
  view.Grid->RangeSelected = true;
  view.Interpolate();
  EXPECT_EQ(Table().Cells[0][2], 150);
  EXPECT_EQ(Table().Cells[1][2], 1500);
  EXPECT_FALSE(view.Grid->RangeSelected);
}

TEST_F(OxygenSetup, EqualEndPointNumbersKeepTheCellsAndStoreThePage) {
  Table().Cells[1][2] = 1100;
  Table().Cells[1][7] = 1200;
  // The axis is in hundredths too, so 300 is point number 3. Both ends of the drag then have the
  // same number, which leaves no distance to interpolate over.
  Table().ColumnAxis[7] = 300;  // point 8 renumbered as 3
  view.LoadTables();
  Drag(2, 3, 8);
  // Changed after the load, so the grid still holds 0 here; finding 0 in the table afterwards
  // proves the store ran although no cell was filled.
  Table().Cells[1][4] = 999;  // the page is stored from the grid
  view.Interpolate();
  EXPECT_EQ(Row(2, 3, 8), QStringList({"11", "0", "0", "0", "0", "12"}));
  EXPECT_EQ(Table().Cells[1][4], 0);
  EXPECT_FALSE(view.Grid->RangeSelected);
}

TEST_F(OxygenSetup, TheChartSpreadsTheTableBetweenItsLimits) {
  for (int i = 0; i < 30; ++i) {
    Table().Cells[0][i] = 10 * i;
    Table().Cells[1][i] = 1000 + 20 * i;
  }
  const auto points = OxygenChartPoints(Table(), 307, 70, 990, 295);
  // The chart keeps 10 pixels free inside its limits. The lowest values land at 307 + 10 and 295 -
  // 10, the highest at 990 - 10 and 70 + 10.
  EXPECT_EQ(points[0], QPoint(317, 285));
  EXPECT_EQ(points[29], QPoint(980, 80));
}

TEST_F(OxygenSetup, PaintingTheViewMarksTheSetupOpen) {
  // The fixture has already painted once, so the flag is cleared to show that the paint below sets
  // it.
  frame.OxygenDlgOpen = 0;
  QImage image(view.size(), QImage::Format_ARGB32);
  QPainter p(&image);
  view.OnDraw(p);
  EXPECT_EQ(frame.OxygenDlgOpen, 1);
}

TEST(OxygenSetupDlg, SendAndReadSettleTheValueBeingTypedFirst) {
  FrameModel frame;
  frame.DefaultAll();
  std::vector<std::int32_t> sent;
  int reads = 0;
  // The send callback copies the cell at the moment it is called, so the recorded value shows what
  // was in the table before the page went out.
  CSetupOxygenDlg dlg(frame, [&] { ++reads; }, [&] { sent.push_back(frame.OxygenSensorTable.Cells[0][1]); });
  ASSERT_NE(dlg.View, nullptr);
  EXPECT_EQ(frame.OxygenView, dlg.View);
  dlg.View->Grid->resize(1300, 360);
  QImage image(dlg.View->Grid->size(), QImage::Format_ARGB32);
  QPainter p(&image);
  // The paint lays the grid out; the click position below is computed from that layout.
  dlg.View->OnDraw(p);
  OxygenTableGrid& g = *dlg.View->Grid;
  const int x = g.DrawRect.left() + 2 * g.ColumnWidth + 5, y = g.DrawRect.top() + g.RowHeight + 5;
  g.OnLButtonDown(x, y);
  g.OnLButtonUp(x, y);
  // No Enter follows, so the 7 is still being typed when Send is triggered. It must be settled,
  // held at 5.00 volts and stored as 500 before the callback runs.
  g.OnChar('7');
  dlg.MenuAction(minires::ID_OXYGEN_SEND)->trigger();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], 500);
  dlg.MenuAction(minires::ID_OXYGEN_READ)->trigger();
  EXPECT_EQ(reads, 1);
  EXPECT_EQ(dlg.windowTitle(), "MINI TORQUILL v8.8 - Oxygen sensor characteristics setup.");
}

TEST(OxygenSetupDlg, ClosingTheDialogForgetsItsView) {
  FrameModel frame;
  frame.DefaultAll();
  {
    // The inner scope destroys the dialog while the frame lives on; a pointer left in the frame
    // would then point at a dead view.
    CSetupOxygenDlg dlg(frame, nullptr, nullptr);
    EXPECT_NE(frame.OxygenView, nullptr);
  }
  EXPECT_EQ(frame.OxygenView, nullptr);
}

}  // namespace
}  // namespace mini
