// A decimal comma typed into a cell of any grid tab of the main window is
// the decimal point, as a tuner who writes 12,5 means it: the cell shows
// the point and the table stores the value, never the digits joined. Keys
// typed by a slip of the finger (a second point, a stray minus or letter,
// too many characters) never move the digits of the number either, in
// any kind of cell: a minus after a digit is typed as it comes, and the
// number is read up to it.
#include <QTest>
#include <gtest/gtest.h>

#include "GridDriver.h"
#include "SlippedKeys.h"
#include "StartedProgram.h"
#include "TestSupport.h"
#include "TypedCellValues.h"
#include "common/grids/GridEngine.h"
#include "common/grids/GridWindow.h"
#include "mini/app/CMainFormDlg.h"
#include "mini/app/CMainFrame.h"
#include "mini/app/CTabCtrlEx.h"
#include "mini/app/PageInterface.h"
#include "mini/pages/MapGridView.h"
#include "mini/res/Resources.h"
#include "mini/trim/CSetupOxygenDlg.h"
#include "mini/trim/CSetupOxygenView.h"
#include "platform/widgets/Dialogs.h"

namespace mini {
namespace {

using DecimalCommaProgram = ShownProgram;

TEST_F(DecimalCommaProgram, ACommaTypedIntoAnyGridTabIsTheDecimalPoint) {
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

// A kind of cell of a tab and where the page stores it.
struct SlipCase {
  int tab;
  testsupport::SlipCell cell;
  const std::int32_t* stored;
};

// A range takes five keys.
constexpr std::size_t kRangeKeys = 5;

TEST_F(DecimalCommaProgram, KeysTypedByASlipOfTheFingerNeverMoveTheDigitsInAnyKindOfCell) {
  using testsupport::Settles;
  constexpr auto kData = Settles::Hundredths;
  // Every key stores the page: a data cell holds the number typed before
  // the click settles it; an axis holds what the click settles. Whole-number
  // axes hold their page word (a TPS axis up to 100); axes in hundredths a
  // hundredth of it.
  const testsupport::CellRules wholeAxis{0, 6553500, Settles::WholeToEven};
  const testsupport::CellRules tpsAxis{0, 10000, Settles::WholeToEven};
  const testsupport::CellRules hundredthsAxis{0, 65535, kData};
  const SlipCase cases[] = {
      {0, {"ignition by TPS", 0, 2, 3, {-6000, 6000, kData}, 1, true}, &frame->IgnitionTpsMapA.Cells[1][2]},
      {0, {"ignition speed axis", 0, 0, 4, wholeAxis, 100}, &frame->IgnitionTpsMapA.ColumnAxis[3]},
      {0, {"ignition TPS axis", 0, 5, 0, tpsAxis, 100}, &frame->IgnitionTpsMapA.RowAxis[4]},
      {2, {"injection by TPS", 0, 4, 2, {-10000, 15000, kData}, 1, true}, &frame->InjectionTpsMapA.Cells[3][1]},
      {3, {"engine temperature ignition", 0, 1, 3, {-2000, 2000, kData}, 1, true}, &frame->EctCorrectionA.Cells[0][2]},
      {3, {"intake air injection", 1, 2, 4, {-1000, 1000, kData}, 1, true}, &frame->IatCorrectionA.Cells[1][3]},
      {3, {"TPS idle control", 4, 1, 3, {0, 10000, kData}, 1, true}, &frame->IdleTpsTableA.Cells[0][2]},
      {3, {"engine temperature axis", 0, 0, 4, hundredthsAxis, 1}, &frame->EctCorrectionA.ColumnAxis[3]},
      {3, {"TPS axis", 4, 0, 2, hundredthsAxis, 1}, &frame->IdleTpsTableA.ColumnAxis[1]},
      {5, {"cold start time off", 0, 1, 3, {-6000, 6000, kData}, 1, true}, &frame->ColdStartTable.Cells[0][2]},
      {5, {"wideband volts", 2, 1, 2, {0, 500, kData}, 1, true}, &frame->WidebandAfrTable.Cells[0][1]},
      {5, {"cold start axis", 0, 0, 4, hundredthsAxis, 1}, &frame->ColdStartTable.ColumnAxis[3]},
      {6, {"injection trim", 0, 3, 4, {-3000, 3000, kData}, 1, true}, &frame->TrimInjectionMapA.Cells[2][3]},
      {6, {"injection trim speed axis", 0, 0, 4, wholeAxis, 100}, &frame->TrimInjectionMapA.ColumnAxis[3]},
  };
  testsupport::BoxRecorder boxes;
  ASSERT_TRUE(ShowActiveMainWindow());
  for (const SlipCase& c : cases) {
    frame->MainView->PageTabs->SelectTab(c.tab);
    auto* grid = GridWindowOfView(frame->PageViewOf(c.tab));
    ASSERT_NE(grid, nullptr) << c.cell.what;
    grid->repaint();
    testsupport::ExpectNothingLost(
        testsupport::TypeSlippedKeys(grid, grid->Core(), c.cell, [&] { return *c.stored; }, kRangeKeys));
  }
  // The oxygen characteristic, in the window the main window's menu opens.
  const SlipCase oxygen[] = {
      {0, {"oxygen volts", 0, 1, 3, {0, 500, kData}, 1, true}, &frame->OxygenSensorTable.Cells[0][2]},
      {0, {"oxygen AFR", 0, 2, 3, {0, 2000, kData}, 1, true}, &frame->OxygenSensorTable.Cells[1][2]},
  };
  bool ran = false;
  platform::SetModalHandlerForTest([&](QDialog& d) {
    auto* dlg = qobject_cast<CSetupOxygenDlg*>(&d);
    if (!dlg) return d.exec();
    dlg->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(dlg));
    auto* grid = dlg->View->Grid;
    grid->repaint();
    for (const SlipCase& c : oxygen)
      testsupport::ExpectNothingLost(
          testsupport::TypeSlippedKeys(grid, grid->Core(), c.cell, [&] { return *c.stored; }, kRangeKeys));
    ran = true;
    dlg->reject();
    return 0;
  });
  frame->Action(minires::ID_OXYGEN_SENSOR_SETUP)->trigger();
  platform::SetModalHandlerForTest(nullptr);
  EXPECT_TRUE(ran);
  EXPECT_TRUE(boxes.boxes.empty());
}

}  // namespace
}  // namespace mini
