// A decimal comma typed into a cell of any grid tab of the main window is
// the decimal point, as a tuner who writes 12,5 means it: the cell shows
// the point and the table stores the value, never the digits joined.
#include <QTest>
#include <gtest/gtest.h>

#include "GridDriver.h"
#include "StartedProgram.h"
#include "TestSupport.h"
#include "common/grids/GridEngine.h"
#include "common/grids/GridWindow.h"
#include "mini/app/CMainFormDlg.h"
#include "mini/app/CMainFrame.h"
#include "mini/app/CTabCtrlEx.h"
#include "mini/app/PageInterface.h"
#include "mini/pages/MapGridView.h"

namespace mini {
namespace {

using DecimalComma = ShownProgram;

TEST_F(DecimalComma, ACommaTypedIntoAnyGridTabIsTheDecimalPoint) {
  struct Cell {
    const char* what;
    int tab, block, row, column;
    const char* typed;
    std::int32_t* stored;
    std::int32_t hundredths;
  };
  const Cell cells[] = {
      {"ignition by TPS", 0, 0, 2, 3, "12,5", &frame->IgnitionTpsMapA.Cells[1][2], 1250},
      {"injection by TPS", 2, 0, 4, 2, "-12,34", &frame->InjectionTpsMapA.Cells[3][1], -1234},
      {"enrichment IAT injection", 3, 1, 2, 4, "-1,5", &frame->IatCorrectionA.Cells[1][3], -150},
      {"trim setup wideband volts", 5, 2, 1, 2, "2,5", &frame->WidebandAfrTable.Cells[0][1], 250},
      {"trim injection", 6, 0, 3, 4, "1,25", &frame->TrimInjectionMapA.Cells[2][3], 125},
  };
  testsupport::BoxRecorder boxes;
  for (const Cell& c : cells) {
    frame->MainView->PageTabs->SelectTab(c.tab);
    auto* grid = GridWindowOfView(frame->PageViewOf(c.tab));
    ASSERT_NE(grid, nullptr) << c.what;
    grid->repaint();
    const common::grids::GridEngine& g = grid->Core();
    QTest::mouseClick(grid, Qt::LeftButton, {}, testsupport::CellCentre(g, c.block, c.row, c.column));
    QTest::keyClicks(grid, QString::fromLatin1(c.typed));
    QTest::mouseClick(grid, Qt::LeftButton, {}, testsupport::CellCentre(g, c.block, c.row, c.column + 1));
    EXPECT_EQ(*c.stored, c.hundredths) << c.what;
    EXPECT_FALSE(g.Block(c.block).Cell(c.row, c.column).contains(QLatin1Char(','))) << c.what;
  }
  EXPECT_TRUE(boxes.boxes.empty());
}

}  // namespace
}  // namespace mini
