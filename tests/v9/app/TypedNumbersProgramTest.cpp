// Numbers typed on the keyboard into the real main window, as a tuner
// types them: a decimal comma is the decimal point in every kind of cell,
// a point in a whole-number cell ends the number at its whole part, keys
// typed by a slip of the finger (a second point, a stray letter, too many
// characters) never move the digits of the number, a minus after the
// first character is misplaced where the grid's rules say so, a
// value under 1 is typed from its leading "0" on the oxygen page, and an
// axis value beyond either end of what its axis holds is shown, stored,
// saved and packed as the same number. The injection-timing page travels
// in tenths: what it shows is what the ECU holds and reads back.
#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "GridDriver.h"
#include "GridTabsOnTheEcu.h"
#include "SlippedKeys.h"
#include "TestSupport.h"
#include "TypedCellValues.h"
#include "platform/widgets/Dialogs.h"
#include "v9/app/CMainFormView.h"
#include "v9/app/CMainFrame.h"
#include "v9/app/CTabCtrlEx.h"
#include "v9/core/PageImage.h"
#include "v9/grids/GridCore.h"
#include "v9/grids/GridWindow.h"
#include "v9/res/Resources.h"
#include "v9/trim/CMsOxygenInDlg.h"
#include "v9/trim/CMsOxygenInView.h"

namespace v9 {
namespace {

using Stored = std::int32_t (*)(const ParameterImage&);

class TypedNumbers : public GridTabsOnTheEcu {
 protected:
  void TearDown() override {
    platform::SetModalHandlerForTest(nullptr);
    GridTabsOnTheEcu::TearDown();
  }
  // Clicks the cell, types the keys and clicks the cell right of it.
  static void TypeAndLeave(QWidget* grid, int block, int row, int column, const char* keys) {
    QTest::mouseClick(grid, Qt::LeftButton, {}, testsupport::CellCentre(Engine(grid), block, row, column));
    QTest::keyClicks(grid, QString::fromLatin1(keys));
    QTest::mouseClick(grid, Qt::LeftButton, {}, testsupport::CellCentre(Engine(grid), block, row, column + 1));
  }
  // The lines of the file Save As writes now, under a new name.
  QList<QByteArray> SavedLines() {
    const QString path = dir.filePath(QString("typed%1.cfg").arg(++saves_));
    platform::SetFileHandlerForTest([&](bool, const QString&) { return path; });
    frame->Action(v9res::ID_FILE_SAVE_AS)->trigger();
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll().split('\n');
  }
  // Opens "Oxygen sensor characteristics" from the menu and runs `use`
  // with its grid shown and laid out; false when the window never came.
  bool InOxygenWindow(const std::function<void(OxygenGridWnd* grid)>& use) {
    bool ran = false;
    platform::SetModalHandlerForTest([&](QDialog& d) {
      auto& dlg = static_cast<CMsOxygenInDlg&>(d);
      dlg.show();
      auto* grid = dlg.View->Grid;
      grid->repaint();
      use(grid);
      ran = true;
      dlg.reject();
      return 0;
    });
    frame->Action(v9res::ID_OXYGEN_CHARACTERISTICS)->trigger();
    return ran;
  }

 private:
  int saves_ = 0;
};

struct KeyCase {
  int tab, block, row, column;
  const char* typed;
  const char* shown;  // after a click on the next cell
  Stored stored;
  std::int32_t value;  // as stored
};

TEST_F(TypedNumbers, ACommaIsThePointAndAPointEndsAWholeNumberInEveryKindOfCell) {
  const KeyCase cases[] = {
      // Ignition by TPS: a data cell, the speed axis, the TPS axis.
      {0, 0, 2, 3, "12,5", "12.50", [](const ParameterImage& p) { return p.IgnitionTpsMapA.Cells[1][2]; }, 1250},
      {0, 0, 0, 3, "1500.5", "1500", [](const ParameterImage& p) { return p.IgnitionTpsMapA.ColumnAxis[2]; }, 1500},
      {0, 0, 0, 4, "4000.99", "4000", [](const ParameterImage& p) { return p.IgnitionTpsMapA.ColumnAxis[3]; }, 4000},
      {0, 0, 0, 5, "4500,5", "4500", [](const ParameterImage& p) { return p.IgnitionTpsMapA.ColumnAxis[4]; }, 4500},
      {0, 0, 3, 0, "50.5", "50", [](const ParameterImage& p) { return p.IgnitionTpsMapA.RowAxis[2]; }, 50},
      // Injection by MAP, -100..150.
      {2, 0, 2, 3, "-12,34", "-12.34", [](const ParameterImage& p) { return p.InjectionKpaMapA.Cells[1][2]; }, -1234},
      // Injection timing: on a tenth.
      {3, 0, 2, 3, "123,45", "123.50", [](const ParameterImage& p) { return p.InjectionTimingMap.Cells[1][2]; }, 12350},
      // Enrichment: intake air ignition -20..20, the temperature axis.
      {4, 1, 1, 3, "-12,5", "-12.50", [](const ParameterImage& p) { return p.IatCorrectionA.Cells[0][2]; }, -1250},
      {4, 0, 0, 3, "60.5", "60", [](const ParameterImage& p) { return p.EctCorrectionA.ColumnAxis[2]; }, 6000},
      // Trim parameters: cold start injection -60..60, its temperature axis.
      {7, 0, 1, 3, "12,5", "12.50", [](const ParameterImage& p) { return p.ColdStartTable.Cells[0][2]; }, 1250},
      {7, 0, 0, 3, "20,5", "20", [](const ParameterImage& p) { return p.ColdStartTable.ColumnAxis[2]; }, 2000},
      // Trim tuning: injection -30..30, the speed axis, the TPS axis.
      {8, 0, 2, 3, "1,5", "1.50", [](const ParameterImage& p) { return p.TrimInjectionMapA.Cells[1][2]; }, 150},
      {8, 0, 0, 3, "1500.5", "1500", [](const ParameterImage& p) { return p.TrimInjectionMapA.ColumnAxis[2]; }, 1500},
      {8, 0, 3, 0, "50,5", "50", [](const ParameterImage& p) { return p.TrimInjectionMapA.RowAxis[2]; }, 50},
      // Quickshifter, 0..130.
      {9, 0, 2, 3, "12,5", "12.50", [](const ParameterImage& p) { return p.QuickShifterMapA.Cells[1][2]; }, 1250},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "tab " << c.tab << " typed " << c.typed);
    QWidget* grid = ShowTab(c.tab);
    ASSERT_NE(grid, nullptr);
    TypeAndLeave(grid, c.block, c.row, c.column, c.typed);
    EXPECT_EQ(Engine(grid).Block(c.block).CellText[c.row][c.column], c.shown);
    EXPECT_EQ(c.stored(*frame), c.value);
  }
  EXPECT_TRUE(boxes.boxes.empty());
}

// A kind of cell of a tab and where the page stores it.
struct SlipCase {
  int tab;
  testsupport::SlipCell cell;
  Stored stored;
};

// A range takes six keys.
constexpr std::size_t kRangeKeys = 6;

TEST_F(TypedNumbers, KeysTypedByASlipOfTheFingerNeverMoveTheDigitsInAnyKindOfCell) {
  using testsupport::Settles;
  constexpr auto kData = Settles::Hundredths;
  constexpr auto kWhole = Settles::WholeCut;
  // The map, enrichment and quickshifter grids take any '-' after the
  // first character as misplaced, the trim and oxygen grids only a first
  // one: the later '-' of a negative number is taken as typed.
  constexpr auto kAny = testsupport::Misplaced::Any;
  constexpr auto kFirst = testsupport::Misplaced::First;
  // A click leaves the texts of a range on the trim parameter page as
  // typed.
  const SlipCase cases[] = {
      {0, {"ignition by TPS", 0, 2, 3, {0, 6000, kData, kAny}, 1},
       [](const ParameterImage& p) { return p.IgnitionTpsMapA.Cells[1][2]; }},
      {0, {"ignition speed axis", 0, 0, 3, {0, 1700000, kWhole, kAny}, 100},
       [](const ParameterImage& p) { return p.IgnitionTpsMapA.ColumnAxis[2]; }},
      {0, {"ignition TPS axis", 0, 3, 0, {0, 10000, kWhole, kAny}, 100},
       [](const ParameterImage& p) { return p.IgnitionTpsMapA.RowAxis[2]; }},
      {2, {"injection by MAP", 0, 2, 3, {-10000, 15000, kData, kAny}, 1},
       [](const ParameterImage& p) { return p.InjectionKpaMapA.Cells[1][2]; }},
      {2, {"injection MAP axis", 0, 3, 0, {0, 20000, kWhole, kAny}, 100},
       [](const ParameterImage& p) { return p.InjectionKpaMapA.RowAxis[2]; }},
      {3, {"injection timing, in tenths", 0, 2, 3, {0, 72000, Settles::Tenths, kAny}, 1},
       [](const ParameterImage& p) { return p.InjectionTimingMap.Cells[1][2]; }},
      {4, {"engine temperature ignition", 0, 1, 3, {-2000, 2000, kData, kAny}, 1},
       [](const ParameterImage& p) { return p.EctCorrectionA.Cells[0][2]; }},
      {4, {"idle control", 0, 3, 3, {0, 10000, kData, kAny}, 1},
       [](const ParameterImage& p) { return p.EctCorrectionA.Cells[2][2]; }},
      {4, {"engine temperature axis", 0, 0, 3, {0, 14000, kWhole, kAny}, 1},
       [](const ParameterImage& p) { return p.EctCorrectionA.ColumnAxis[2]; }},
      {7, {"cold start injection", 0, 1, 3, {-6000, 6000, kData, kFirst}, 1, false, true},
       [](const ParameterImage& p) { return p.ColdStartTable.Cells[0][2]; }},
      {7, {"cold start axis", 0, 0, 3, {0, 14000, kWhole, kFirst}, 1, false, true},
       [](const ParameterImage& p) { return p.ColdStartTable.ColumnAxis[2]; }},
      {8, {"injection trim", 0, 2, 3, {-3000, 3000, kData, kFirst}, 1},
       [](const ParameterImage& p) { return p.TrimInjectionMapA.Cells[1][2]; }},
      {8, {"injection trim speed axis", 0, 0, 3, {0, 1700000, kWhole, kFirst}, 100},
       [](const ParameterImage& p) { return p.TrimInjectionMapA.ColumnAxis[2]; }},
      {8, {"injection trim TPS axis", 0, 3, 0, {0, 10000, kWhole, kFirst}, 100},
       [](const ParameterImage& p) { return p.TrimInjectionMapA.RowAxis[2]; }},
      {9, {"quickshifter", 0, 2, 3, {0, 13000, kData, kAny}, 1},
       [](const ParameterImage& p) { return p.QuickShifterMapA.Cells[1][2]; }},
  };
  ASSERT_TRUE(ShowActiveMainWindow());
  for (const SlipCase& c : cases) {
    QWidget* grid = ShowTab(c.tab);
    ASSERT_NE(grid, nullptr) << c.cell.what;
    testsupport::ExpectNothingLost(
        testsupport::TypeSlippedKeys(grid, Engine(grid), c.cell, [&] { return c.stored(*frame); }, kRangeKeys));
  }
  // The oxygen page: a click leaves a single cell's text as typed.
  const SlipCase oxygen[] = {
      {0, {"oxygen volts", 0, 1, 3, {0, 500, kData, kFirst}, 1},
       [](const ParameterImage& p) { return p.OxygenSensorTable.Cells[0][2]; }},
      {0, {"oxygen AFR", 0, 2, 3, {0, 3000, kData, kFirst}, 1},
       [](const ParameterImage& p) { return p.OxygenSensorTable.Cells[1][2]; }},
  };
  EXPECT_TRUE(InOxygenWindow([&](auto* grid) {
    for (const SlipCase& c : oxygen)
      testsupport::ExpectNothingLost(testsupport::TypeSlippedKeys(grid, grid->Core(), c.cell,
                                                                  [&] { return c.stored(*frame); }, kRangeKeys));
  }));
  EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(TypedNumbers, TheOxygenPageTakesAValueFromItsLeadingZeroAndACommaAsThePoint) {
  struct {
    int row, column;
    const char* typed;
    const char* shown;
    std::int32_t stored;
  } const cases[] = {
      {1, 2, "0.5", "0.5", 50}, {1, 3, "0.07", "0.07", 7}, {1, 4, "0.99", "0.99", 99},
      {1, 5, "0,5", "0.5", 50}, {2, 2, "12,5", "12.5", 1250}, {2, 3, "0", "0", 0},
  };
  EXPECT_TRUE(InOxygenWindow([&](auto* grid) {
    for (const auto& c : cases) {
      SCOPED_TRACE(c.typed);
      TypeAndLeave(grid, 0, c.row, c.column, c.typed);
      EXPECT_EQ(grid->Core().Block(0).CellText[c.row][c.column], c.shown);
      EXPECT_EQ(frame->OxygenSensorTable.Cells[c.row - 1][c.column - 1], c.stored);
    }
  }));
  EXPECT_TRUE(boxes.boxes.empty());
}

// An axis cell of a tab and where its value is stored, packed and saved.
struct AxisCase {
  const char* what;
  int tab, block, row, column;
  int top;  // the largest value the axis keeps
  int scale;  // the stored value per unit shown (the temperature axes hold hundredths)
  Stored stored;
  int pageId, word;         // the word of the page image
  int cfgLine, cfgField;    // the saved field (lines from 1, fields from 0)
};

TEST_F(TypedNumbers, AnAxisValueBeyondEitherEndIsShownStoredSavedAndPackedAsOneNumber) {
  const AxisCase axes[] = {
      {"ignition speed axis", 0, 0, 0, 3, 17000, 1,
       [](const ParameterImage& p) { return p.IgnitionTpsMapA.ColumnAxis[2]; }, 1, 752, 31, 2},
      {"ignition TPS axis", 0, 0, 3, 0, 100, 1,
       [](const ParameterImage& p) { return p.IgnitionTpsMapA.RowAxis[2]; }, 1, 777, 32, 2},
      {"injection MAP axis", 2, 0, 3, 0, 200, 1,
       [](const ParameterImage& p) { return p.InjectionKpaMapA.RowAxis[2]; }, 3, 777, 230, 2},
      {"injection timing speed axis", 3, 0, 0, 3, 17000, 1,
       [](const ParameterImage& p) { return p.InjectionTimingMap.ColumnAxis[2]; }, 10, 167, 764, 2},
      {"injection timing TPS axis", 3, 0, 3, 0, 100, 1,
       [](const ParameterImage& p) { return p.InjectionTimingMap.RowAxis[2]; }, 10, 182, 765, 2},
      {"engine temperature axis", 4, 0, 0, 3, 140, 100,
       [](const ParameterImage& p) { return p.EctCorrectionA.ColumnAxis[2]; }, 7, 2, 335, 2},
      {"intake air axis", 4, 1, 0, 3, 140, 100,
       [](const ParameterImage& p) { return p.IatCorrectionA.ColumnAxis[2]; }, 7, 102, 343, 2},
      {"cold start axis", 7, 0, 0, 3, 140, 100,
       [](const ParameterImage& p) { return p.ColdStartTable.ColumnAxis[2]; }, 12, 22, 500, 2},
      {"injection trim speed axis", 8, 0, 0, 3, 17000, 1,
       [](const ParameterImage& p) { return p.TrimInjectionMapA.ColumnAxis[2]; }, 13, 167, 520, 2},
      {"injection trim TPS axis", 8, 0, 3, 0, 100, 1,
       [](const ParameterImage& p) { return p.TrimInjectionMapA.RowAxis[2]; }, 13, 182, 521, 2},
      {"ignition trim speed axis", 8, 1, 0, 3, 17000, 1,
       [](const ParameterImage& p) { return p.TrimIgnitionMapA.ColumnAxis[2]; }, 13, 367, 534, 2},
      {"quickshifter speed axis", 9, 0, 0, 3, 17000, 1,
       [](const ParameterImage& p) { return p.QuickShifterMapA.ColumnAxis[2]; }, 15, 167, 736, 2},
      {"quickshifter vehicle speed axis", 9, 0, 3, 0, 200, 1,
       [](const ParameterImage& p) { return p.QuickShifterMapA.RowAxis[2]; }, 15, 182, 737, 2},
  };
  for (const char* typed : {"-1", "0", "top", "top+1", "65535", "65536", "99999"}) {
    std::vector<int> expected;
    for (const AxisCase& a : axes) {
      SCOPED_TRACE(testing::Message() << a.what << " typed " << typed);
      const std::string name = typed;
      const long long value = name == "top" ? a.top : name == "top+1" ? a.top + 1 : std::stoll(name);
      const int held = value < 0 ? 0 : (value > a.top ? a.top : static_cast<int>(value));
      expected.push_back(held * a.scale);
      QWidget* grid = ShowTab(a.tab);
      ASSERT_NE(grid, nullptr);
      TypeAndLeave(grid, a.block, a.row, a.column, QByteArray::number(value).constData());
      EXPECT_EQ(Engine(grid).Block(a.block).CellText[a.row][a.column], QString::number(held));
      EXPECT_EQ(a.stored(*frame), held * a.scale);
      EXPECT_EQ(PackPage(*frame, a.pageId)[static_cast<std::size_t>(a.word)], held * a.scale);
    }
    const QList<QByteArray> lines = SavedLines();
    for (std::size_t k = 0; k < std::size(axes); ++k) {
      const AxisCase& a = axes[k];
      SCOPED_TRACE(testing::Message() << a.what << " typed " << typed);
      ASSERT_GE(lines.size(), a.cfgLine);
      const QList<QByteArray> fields = lines[a.cfgLine - 1].split('\t');
      ASSERT_GT(fields.size(), a.cfgField);
      EXPECT_EQ(fields[a.cfgField].trimmed().toInt(), expected[k]);
    }
  }
  EXPECT_TRUE(boxes.boxes.empty());
}

// The injection-timing page against the ECU: a value typed with
// hundredths (or a second point after it), Enter ("Send Data...") sends
// it, the ECU holds its tenths, R ("Read Data...") reads it back, and the
// screen shows the same value throughout.
using InjectionTimingOnTheEcu = GridTabsOnTheEcu;

TEST_F(InjectionTimingOnTheEcu, WhatIsShownIsWhatTheEcuHoldsAndReadsBack) {
  struct {
    int row, column;
    const char* typed;
    const char* shown;
    int word, ecuWord;
  } const cases[] = {
      {2, 3, "123.45", "123.50", 17, 1235}, {2, 4, "0.01", "0", 18, 0},  {2, 5, "0.05", "0.10", 19, 1},
      {3, 3, "719.94", "719.90", 32, 7199}, {3, 4, "12,34", "12.30", 33, 123}, {3, 5, "720", "720", 34, 7200},
      // A second point ends the number: the digits never move.
      {4, 3, "12.5.", "12.50", 47, 125},   {4, 4, "12,5.", "12.50", 48, 125}, {4, 5, "100.5.", "100.50", 49, 1005},
      {4, 6, "7.2.9", "7.20", 50, 72},
  };
  QWidget* grid = ShowTab(3);
  ASSERT_NE(grid, nullptr);
  for (const auto& c : cases) {
    QTest::mouseClick(grid, Qt::LeftButton, {}, testsupport::CellCentre(Engine(grid), 0, c.row, c.column));
    QTest::keyClicks(grid, QString::fromLatin1(c.typed));
    QTest::mouseClick(grid, Qt::LeftButton, {}, testsupport::CellCentre(Engine(grid), 0, c.row, c.column + 1));
  }
  PressEnter(grid);  // "Send Data..."
  ASSERT_TRUE(WaitForCommits(1));
  const ecu9emu::PageWords words = EcuPage(10);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(words[static_cast<std::size_t>(c.word)], c.ecuWord);
    EXPECT_EQ(Engine(grid).Block(0).CellText[c.row][c.column], c.shown);
  }
  // Another value on the screen, then the ECU's page read back over it.
  for (const auto& c : cases) frame->InjectionTimingMap.Cells[c.row - 1][c.column - 1] = 1;
  frame->ShowCurrentPage();
  Press(grid, Qt::Key_R);  // "Read Data..."
  ASSERT_TRUE(WaitFor([&] { return Engine(grid).Block(0).CellText[2][3] == QLatin1String("123.50"); }));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(Engine(grid).Block(0).CellText[c.row][c.column], c.shown);
    EXPECT_EQ(frame->InjectionTimingMap.Cells[c.row - 1][c.column - 1], c.ecuWord * 10);
  }
  EXPECT_TRUE(boxes.boxes.empty());
}

}  // namespace
}  // namespace v9
