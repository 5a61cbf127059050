// The multi-block grids in the main window as a tuner meets them: a range
// typed into a block is in the parameter image at once, so a change of tab
// (or of set) and back shows it again. The enrichment page is the real one;
// the trim and oxygen grids sit on small stand-in pages whose load and
// store move the trim and oxygen tables.
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include "GridDriver.h"
#include "TestSupport.h"
#include "v9/pages/PagesInTheMainWindow.h"
#include "platform/NumberText.h"
#include "v9/app/CMainFormView.h"
#include "v9/app/CMainFrame.h"
#include "v9/app/CTabCtrlEx.h"
#include "v9/core/TextForms.h"
#include "v9/grids/CTB2Wnd.h"
#include "v9/grids/CTB4Wnd.h"
#include "v9/grids/CTB5Wnd.h"
#include "v9/grids/CTB6Wnd.h"
#include "v9/pages/CMsMap5View.h"
#include "v9/pages/CMsMapDlg.h"
#include "v9/pages/FrameCommands.h"

namespace v9 {
namespace {

// A page that hosts one grid window over its whole area.
template <class Wnd>
class GridPage : public CPageDialog, public PageView {
 public:
  GridPage(FrameModel& frame, QWidget* parent) : CPageDialog(parent), frame_(frame) {
    // The dialog is the parent, so Qt deletes the grid with it; the raw pointer below must not be
    // deleted by hand.
    grid = new Wnd(this);
    grid->setGeometry(rect());
  }
  v9::PageView* View() override { return this; }
  QWidget* ViewWidget() override { return grid; }
  // Called at the end of the derived constructors, not in this base's: a virtual LoadTables call
  // from here would not reach the derived override, and the limits and counts must be set before
  // the tables are loaded.
  void Start() {
    grid->AttachMainFrame(frame_);
    LoadTables();
  }
  Wnd* grid;

 protected:
  void resizeEvent(QResizeEvent* e) override {
    // The base class handles the event first; the grid then takes the new area, so that it goes on
    // filling the page.
    CPageDialog::resizeEvent(e);
    grid->setGeometry(rect());
  }
  FrameModel& frame_;
};

// The rows of a table into a block: row 0 the column axis, rows 1.. the
// cells, all in hundredths.
void TableToBlock(const MapTable& t, GridBlock& b, int columns, int rows) {
  // Blocks count from 1 because column 0 is for labels, which this loop leaves alone. A table
  // value of 1470 at [1][4] becomes the text "14.70" at [2][5].
  for (int c = 1; c <= columns; ++c) {
    b.CellText[0][c] = FormatTableInt(t.ColumnAxis[c - 1]);
    for (int r = 1; r <= rows; ++r) b.CellText[r][c] = FormatTableInt(t.Cells[r - 1][c - 1]);
  }
}
void BlockToTable(const GridBlock& b, MapTable& t, int columns, int rows) {
  for (int c = 1; c <= columns; ++c) {
    // The inverse of TableToBlock, with the same shift by one: the text "14.7" at [2][5] is stored
    // as 1470 at [1][4]. The axis is parsed in hundredths too, unlike the axes of the map pages.
    t.ColumnAxis[c - 1] = ParseCellValue(b.CellText[0][c]);
    for (int r = 1; r <= rows; ++r) t.Cells[r - 1][c - 1] = ParseCellValue(b.CellText[r][c]);
  }
}

// Cold start, idle start and wideband AFR in the three blocks.
class TrimParameterPage : public GridPage<CTB4Wnd> {
 public:
  TrimParameterPage(FrameModel& frame, QWidget* parent) : GridPage(frame, parent) {
    // The outer index is the block and the inner one the data row, so limits[b][0] belongs to grid
    // row 1. Idle start allows -10 to 10 in row 1 and -100 to 100 in row 2, which is why "-25" is
    // accepted in row 2.
    const ValueLimits limits[3][2] = {{{-60, 60}, {-5, 5}}, {{-10, 10}, {-100, 100}}, {{0, 5}, {0, 20}}};
    for (int b = 0; b < 3; ++b)
      for (int r = 0; r < 2; ++r) grid->RowLimits[b][r] = limits[b][r];
    Start();
  }
  void LoadTables() override {
    MapTable* t[3] = {&frame_.ColdStartTable, &frame_.IdleStartTable, &frame_.WidebandAfrTable};
    // The first table sets the column count for the three blocks, and it must be set before the
    // loop below, which asks the grid for Columns().
    grid->ColumnCount = t[0]->Columns(29);
    grid->Blocks[0].RowCount = t[0]->Rows(2);
    for (int b = 0; b < 3; ++b) TableToBlock(*t[b], grid->Blocks[b], grid->Columns(), 2);
  }
  void StoreTables() override {
    // The tables stand in the same order as in LoadTables; a different order would write one
    // block's texts into another block's table.
    MapTable* t[3] = {&frame_.ColdStartTable, &frame_.IdleStartTable, &frame_.WidebandAfrTable};
    for (int b = 0; b < 3; ++b) BlockToTable(grid->Blocks[b], *t[b], grid->Columns(), 2);
  }
};

// The injection and ignition trims of the current set; axes whole numbers.
class TrimTuningPage : public GridPage<CTB5Wnd> {
 public:
  TrimTuningPage(FrameModel& frame, QWidget* parent) : GridPage(frame, parent) {
    grid->TwoBlocks = true;
    grid->RowLimits[0] = {-30, 30};
    grid->RowLimits[1] = {-5, 5};
    for (GridBlock& b : grid->Blocks) b.RowCount = 11;
    Start();
  }
  MapTable& Table(int block) {
    // The set is looked up on each call, so load and store follow MapSet as it stands then. After
    // a change of set the page must be loaded before it is stored, or the texts of the old set
    // would go into the tables of the new one. A value other than 1 picks set A.
    const bool setB = frame_.MapSet == 1;
    if (block == 0) return setB ? frame_.TrimInjectionMapB : frame_.TrimInjectionMapA;
    return setB ? frame_.TrimIgnitionMapB : frame_.TrimIgnitionMapA;
  }
  void LoadTables() override {
    for (int b = 0; b < 2; ++b) {
      const MapTable& t = Table(b);
      GridBlock& g = grid->Blocks[b];
      // Axes are plain integers here and cells are hundredths, so this page can't use
      // TableToBlock: an axis value of 250 reads "250", a cell of 250 reads "2.50".
      for (int c = 1; c <= 15; ++c) g.CellText[0][c] = QString::number(t.ColumnAxis[c - 1]);
      for (int r = 1; r <= 11; ++r) {
        g.CellText[r][0] = QString::number(t.RowAxis[r - 1]);
        for (int c = 1; c <= 15; ++c) g.CellText[r][c] = FormatTableInt(t.Cells[r - 1][c - 1]);
      }
    }
  }
  void StoreTables() override {
    for (int b = 0; b < 2; ++b) {
      MapTable& t = Table(b);
      const GridBlock& g = grid->Blocks[b];
      // Reading mirrors LoadTables: whole numbers for both axes and hundredths for the cells.
      // Using one parser for both would scale the axes by a hundred on a round trip.
      for (int c = 1; c <= 15; ++c) t.ColumnAxis[c - 1] = platform::CAtoi(g.CellText[0][c]);
      for (int r = 1; r <= 11; ++r) {
        t.RowAxis[r - 1] = platform::CAtoi(g.CellText[r][0]);
        for (int c = 1; c <= 15; ++c) t.Cells[r - 1][c - 1] = ParseCellValue(g.CellText[r][c]);
      }
    }
  }
};

// The 30 points of the oxygen-sensor characteristic.
class OxygenPage : public GridPage<CTB6Wnd> {
 public:
  OxygenPage(FrameModel& frame, QWidget* parent) : GridPage(frame, parent) {
    // The grid is itself the single block, so the counts and limits sit directly on it and
    // TableToBlock takes it as it is.
    grid->ColumnCount = 30;
    grid->RowCount = 2;
    grid->RowLimits[0] = {0, 5};
    grid->RowLimits[1] = {0, 30};
    Start();
  }
  void LoadTables() override {
    // The row labels go into column 0, which TableToBlock does not write, so the order of these
    // lines does not matter.
    grid->CellText[1][0] = QStringLiteral(" Volt.");
    grid->CellText[2][0] = QStringLiteral(" AFR");
    TableToBlock(frame_.OxygenSensorTable, *grid, 30, 2);
  }
  void StoreTables() override { BlockToTable(*grid, frame_.OxygenSensorTable, 30, 2); }
};

// Tabs without a grid of their own here get the ordinary map page, which also gives AwayAndBack a
// page to go to.
CPageDialog* TestPages(int tab, FrameModel& frame, QWidget* parent) {
  switch (tab) {
    case 4: return new CMsMap5Dlg(frame, parent);
    case 7: return new TrimParameterPage(frame, parent);
    case 8: return new TrimTuningPage(frame, parent);
    case 9: return new OxygenPage(frame, parent);
    default: return CreateMapPage(tab, frame, parent);
  }
}

class MultiBlockGridsGui : public PagesInTheMainWindow<&TestPages> {
 protected:
  template <class Wnd>
  void Drag(int tab, int block, int row, int fromColumn, int toColumn) {
    // The drag stays within one row of one block; the block index is needed because the same row
    // and column exist once in each block.
    Wnd* w = Grid<Wnd>(tab);
    QTest::mousePress(w, Qt::LeftButton, {}, testsupport::CellCentre(*w, block, row, fromColumn));
    QTest::mouseMove(w, testsupport::CellCentre(*w, block, row, toColumn));
    QTest::mouseRelease(w, Qt::LeftButton, {}, testsupport::CellCentre(*w, block, row, toColumn));
  }
  template <class Wnd>
  void Click(int tab, int block, int row, int column) {
    Wnd* w = Grid<Wnd>(tab);
    QTest::mouseClick(w, Qt::LeftButton, {}, testsupport::CellCentre(*w, block, row, column));
  }
  void Type(QWidget* w, const char* keys) { QTest::keyClicks(w, QString::fromLatin1(keys)); }
  void AwayAndBack(int tab) {
    // Goes to tab 0, or to tab 1 when the tab under test is 0 itself, so that the page is really
    // left. The assertion below ends just this helper; the calling test goes on after a failure.
    tabs->SelectTab(tab == 0 ? 1 : 0);
    tabs->SelectTab(tab);
    ASSERT_EQ(frame->CurrentTab(), tab);
  }
};

TEST_F(MultiBlockGridsGui, ARangeTypedIntoTheEnrichmentGridSurvivesATabChange) {
  tabs->SelectTab(4);
  // Grid columns 3 to 6 are table columns 2 to 5, and block row 2 is Cells[1].
  Drag<CTB2Wnd>(4, 1, 2, 3, 6);  // intake-air injection, four temperatures
  Type(Grid<CTB2Wnd>(4), "-4.5");
  AwayAndBack(4);
  for (int c = 2; c <= 5; ++c) EXPECT_EQ(frame->IatCorrectionA.Cells[1][c], -450) << c;
  // "-4.5" was typed, so "-4.50" shows that the text was formatted anew from the image and is not
  // what the typing left behind.
  EXPECT_EQ(Grid<CTB2Wnd>(4)->Blocks[1].CellText[2][4], "-4.50");

  Drag<CTB2Wnd>(4, 0, 3, 10, 12);  // idle control
  Type(Grid<CTB2Wnd>(4), "55");
  // The set changes with no click after the typing, so the value must already be in set A. A store
  // delayed until now would land in set B, which the last check expects to be still 0.
  frame->MapSet = 1;
  frame->ShowCurrentPage();
  EXPECT_EQ(Grid<CTB2Wnd>(4)->Blocks[0].CellText[0][0], "ECT 5B [°c]");
  frame->MapSet = 0;
  frame->ShowCurrentPage();
  for (int c = 9; c <= 11; ++c) EXPECT_EQ(frame->EctCorrectionA.Cells[2][c], 5500) << c;
  EXPECT_EQ(frame->EctCorrectionB.Cells[2][10], 0);
}

TEST_F(MultiBlockGridsGui, ARangeTypedIntoTheTrimParameterGridSurvivesATabChange) {
  tabs->SelectTab(7);
  Drag<CTB4Wnd>(7, 1, 2, 2, 5);  // idle start, idle control
  Type(Grid<CTB4Wnd>(7), "-25");
  AwayAndBack(7);
  for (int c = 1; c <= 4; ++c) EXPECT_EQ(frame->IdleStartTable.Cells[1][c], -2500) << c;
  // A whole number is shown without decimals, so -2500 comes back as "-25".
  EXPECT_EQ(Grid<CTB4Wnd>(7)->Blocks[1].CellText[2][3], "-25");
}

TEST_F(MultiBlockGridsGui, ARangeTypedIntoTheTrimTuningGridSurvivesATabChange) {
  tabs->SelectTab(8);
  Drag<CTB5Wnd>(8, 1, 4, 2, 6);  // ignition trim
  Type(Grid<CTB5Wnd>(8), "2.5");
  AwayAndBack(8);
  for (int c = 1; c <= 5; ++c) EXPECT_EQ(frame->TrimIgnitionMapA.Cells[3][c], 250) << c;
  // The same row and a column within the drag, but in the injection table: typing into block 1
  // must not reach block 0.
  EXPECT_EQ(frame->TrimInjectionMapA.Cells[3][3], 0);
  EXPECT_EQ(Grid<CTB5Wnd>(8)->Blocks[1].CellText[4][4], "2.50");
}

TEST_F(MultiBlockGridsGui, ARangeTypedIntoTheOxygenGridSurvivesATabChange) {
  tabs->SelectTab(9);
  // Row 2 has the limits 0 to 30, so 14.7 fits; the 0 to 5 of row 1 would not allow it.
  Drag<CTB6Wnd>(9, 0, 2, 5, 9);  // AFR points
  Type(Grid<CTB6Wnd>(9), "14.7");
  AwayAndBack(9);
  for (int c = 4; c <= 8; ++c) EXPECT_EQ(frame->OxygenSensorTable.Cells[1][c], 1470) << c;
}

TEST_F(MultiBlockGridsGui, TheEnrichmentPageTakesTypingKeysAndLiveData) {
  tabs->SelectTab(4);
  // Half a unit is 50 hundredths, so the one step up below takes -300 to -250.
  frame->MapIncDecStep = 0.5f;
  CTB2Wnd* grid = Grid<CTB2Wnd>(4);
  EXPECT_EQ(grid->Blocks[1].CellText[0][0], "IAT 5A [°c]");
  Click<CTB2Wnd>(4, 0, 1, 8);
  Type(grid, "25");
  EXPECT_EQ(frame->EctCorrectionA.Cells[0][7], 2000);  // the ignition maximum
  Click<CTB2Wnd>(4, 1, 2, 8);
  Type(grid, "-3");
  // The click moves the selection to the neighbour, and the drag that follows covers both cells.
  Click<CTB2Wnd>(4, 1, 2, 9);  // the click stores the cell typed before
  EXPECT_EQ(frame->IatCorrectionA.Cells[1][7], -300);

  Drag<CTB2Wnd>(4, 1, 2, 8, 9);
  QTest::keyClick(grid, Qt::Key_PageUp);
  EXPECT_EQ(frame->IatCorrectionA.Cells[1][7], -250);
  QTest::keyClick(grid, Qt::Key_I);
  EXPECT_FALSE(grid->RangeSelected);

  frame->LiveValid = true;
  frame->LiveEct = 200;
  frame->LiveIat = -10;
  // Entry 2 of the live enrichment values is the one that shows up in pane 1 of the grid.
  frame->LiveEnrichment[2] = 7.5f;
  QApplication::processEvents();
  grid = Grid<CTB2Wnd>(4);
  const int w = grid->ColumnWidth;  // of the last paint, as the markers take it
  frame->UpdateLiveViews();
  // A temperature of 200 puts the marker of block 0 at column 25, and -10 puts that of block 1 at
  // column 1; the left edge of column c is c times the width.
  EXPECT_EQ(grid->Blocks[0].LiveMarkerX, 25 * w);
  EXPECT_EQ(grid->Blocks[1].LiveMarkerX, w);
  // The pane text is written while painting, so the events must be processed before it can be
  // compared.
  QApplication::processEvents();
  EXPECT_FLOAT_EQ(grid->PaneValue[1], 7.5f);
  EXPECT_EQ(grid->ValuePane[1].Text, "7.50");  // the repaint drew it
}

}  // namespace
}  // namespace v9
