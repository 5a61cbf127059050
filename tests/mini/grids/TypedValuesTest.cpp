// Every value with up to two decimals inside the range of a grid's row,
// typed into a data cell key by key as a tuner types it and left by a
// click on the next cell: the cell shows the text typed and the page
// stores it in hundredths; clicking through the cell again, alone and in a
// range, changes nothing. And every axis value a page word carries, typed
// into an axis cell, is shown and stored as typed; a value beyond the word
// is shown and stored as the nearer end of it.
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "GridDriver.h"
#include "TypedCellValues.h"
#include "mini/app/PageInterface.h"
#include "mini/core/FrameModel.h"
#include "mini/core/TextForms.h"
#include "mini/grids/CMapTableWnd.h"
#include "mini/grids/CTableEditWnd.h"
#include "mini/grids/CTableU1Wnd.h"
#include "mini/grids/CTableU2Wnd.h"
#include "mini/grids/CTableXWnd.h"
#include "platform/NumberText.h"

namespace {

// What the cell under test stores, read as the pages read a cell text:
// a data cell and an axis shown in hundredths in hundredths (the digits
// after the second decimal dropped), a whole-number axis as its integer.
struct StoredCell {
  const QString* cell = nullptr;
  bool whole = false;
  std::int32_t stored = 0;
  void Store() {
    if (cell) stored = whole ? platform::CAtoi(*cell) : mini::ParseCellText(*cell);
  }
};

class StoringPage : public mini::PageView {
 public:
  void StoreTables() override { cell.Store(); }
  void Repaint() override {}
  StoredCell cell;
};

class StoringFrame : public mini::FrameModel {
 public:
  StoringFrame() { PagesReady = 1; }
  mini::PageView* PageViewOf(int) const override { return const_cast<StoringPage*>(&page); }
  StoringPage page;
};

template <class Grid>
struct TypingGrid : testsupport::BlockDriver<TypingGrid<Grid>> {
  TypingGrid() { grid.AttachMainFrame(frame); }
  StoredCell& Stored() { return frame.page.cell; }

  Grid grid;
  StoringFrame frame;
};

// The oxygen grid stores through its own view.
struct OxygenGrid : testsupport::BlockDriver<OxygenGrid> {
  class View : public mini::PageView {
   public:
    void StoreTables() override { cell.Store(); }
    void Repaint() override {}
    StoredCell cell;
  };
  OxygenGrid() { grid.OwnerView = &view; }
  StoredCell& Stored() { return view.cell; }

  mini::OxygenTableGrid grid;
  View view;
};

using testsupport::ExpectNothingLost;
using testsupport::PageRange;
using testsupport::RowRange;
using testsupport::Written;

// A cell of the family takes six characters and a range five keys.
constexpr int kRangeKeys = 5;

// Every value of `range` typed into cell (row, 1) of the block, the cell
// clicked through and typed into as a range (a value of at most five
// characters).
template <class Fixture>
std::vector<std::string> TypeEveryValue(Fixture& t, const RowRange& range) {
  t.Stored().cell = &t.Text(range.block, range.row, 1);
  t.Stored().whole = false;
  return testsupport::TypeEveryValue(t, range, t.Stored().stored, testsupport::AsTyped, kRangeKeys);
}

// The grids configured as their pages configure them.
void Configure(mini::MapTableGrid& g, float min, float max) {
  g.ColumnCount = 25;
  g.RowCount = 30;
  g.ValueMin = min;
  g.ValueMax = max;
  g.LayoutCells(QRect(0, 0, 1600, 900));
}

void Configure(mini::EnrichmentTablesGrid& g) {
  g.ColumnCount = 25;
  const int rows[5] = {3, 2, 2, 2, 1};
  for (int k = 0; k < 5; ++k) g.Blocks[k].RowCount = rows[k];
  g.ClampMode = 2;
  g.RowValueRange[0] = {-20, 20};
  g.RowValueRange[1] = {-10, 10};
  g.RowValueRange[2] = {0, 100};
  g.LayoutCells(QRect(0, 0, 1000, 700));
}

void Configure(mini::TrimSetupGrid& g) {
  g.ColumnCount = 10;
  const common::grids::ValueLimits limits[3][2] = {{{-60, 60}, {-5, 5}}, {{-10, 10}, {-100, 100}}, {{0, 5}, {0, 20}}};
  for (int k = 0; k < 3; ++k)
    for (int r = 0; r < 2; ++r) g.RowValueRange[k][r] = limits[k][r];
  g.LayoutCells(QRect(0, 0, 1000, 700));
}

void Configure(mini::TrimTuningTablesGrid& g) {
  g.ValueMin[0] = -30;
  g.ValueMax[0] = 30;
  g.ValueMin[1] = -5;
  g.ValueMax[1] = 5;
  g.SecondTableShown = 1;
  g.LayoutCells(QRect(0, 0, 1600, 900));
}

void Configure(mini::OxygenTableGrid& g) {
  g.ClampMode = 2;
  g.RowValueRange[0] = {0, 5};
  g.RowValueRange[1] = {0, 20};
  QImage image(1600, 400, QImage::Format_RGB32);
  QPainter p(&image);
  g.DrawTable(p, QRect(0, 0, 1600, 400));
}

class TypedValuesOfAMapTab : public testing::TestWithParam<PageRange> {};

TEST_P(TypedValuesOfAMapTab, EveryValueOfItsRangeIsShownAndStoredAsTyped) {
  const PageRange page = GetParam();
  TypingGrid<mini::MapTableGrid> t;
  Configure(t.grid, page.min, page.max);
  ExpectNothingLost(TypeEveryValue(t, {0, 1, static_cast<int>(page.min) * 100, static_cast<int>(page.max) * 100}));
}

// Ignition -60..60, both VE maps -100..150.
INSTANTIATE_TEST_SUITE_P(Tabs, TypedValuesOfAMapTab, testing::Values(PageRange{-60, 60}, PageRange{-100, 150}),
                         testsupport::PageRangeName);

template <class Fixture>
void ExpectEveryValueKept(std::initializer_list<RowRange> ranges) {
  Fixture t;
  Configure(t.grid);
  testsupport::ExpectEveryValueOfEachRowKept(ranges, [&](const RowRange& range) { return TypeEveryValue(t, range); });
}

TEST(TypedValues, EveryValueOfEachEnrichmentRowIsShownAndStoredAsTyped) {
  // Ignition -20..20 and injection -10..10 in every group but the last,
  // idle control 0..100 on the engine temperature and the TPS group.
  ExpectEveryValueKept<TypingGrid<mini::EnrichmentTablesGrid>>({{0, 1, -2000, 2000},
                                                               {0, 2, -1000, 1000},
                                                               {0, 3, 0, 10000},
                                                               {1, 1, -2000, 2000},
                                                               {2, 2, -1000, 1000},
                                                               {3, 1, -2000, 2000},
                                                               {4, 1, 0, 10000}});
}

TEST(TypedValues, EveryValueOfEachTrimSetupRowIsShownAndStoredAsTyped) {
  // Cold start -60..60 and -5..5, idle start -10..10 and -100..100,
  // wideband voltage 0..5 and AFR 0..20.
  ExpectEveryValueKept<TypingGrid<mini::TrimSetupGrid>>({{0, 1, -6000, 6000},
                                                        {0, 2, -500, 500},
                                                        {1, 1, -1000, 1000},
                                                        {1, 2, -10000, 10000},
                                                        {2, 1, 0, 500},
                                                        {2, 2, 0, 2000}});
}

TEST(TypedValues, EveryValueOfBothTrimTuningMapsIsShownAndStoredAsTyped) {
  // Injection -30..30, ignition -5..5.
  ExpectEveryValueKept<TypingGrid<mini::TrimTuningTablesGrid>>({{0, 4, -3000, 3000}, {1, 4, -500, 500}});
}

TEST(TypedValues, EveryValueOfBothOxygenRowsIsShownAndStoredAsTyped) {
  // Voltage 0..5, AFR 0..20.
  ExpectEveryValueKept<OxygenGrid>({{0, 1, 0, 500}, {0, 2, 0, 2000}});
}

// An axis cell of a grid, and whether the grid shows it in whole numbers
// (stored as shown) or in hundredths (stored x 100).
struct AxisCell {
  const char* name;
  int block, row, column;
  bool whole;
};

// Types `typed` into the axis cell, Enter, then a click elsewhere; the
// shown text and the stored value.
template <class Fixture>
std::pair<QString, std::int32_t> TypeIntoAxis(Fixture& t, const AxisCell& a, const QString& typed) {
  t.Stored().cell = &t.Text(a.block, a.row, a.column);
  t.Stored().whole = a.whole;
  t.Click(a.block, a.row, a.column);
  t.Type(typed + QLatin1Char('\r'));
  t.Click(a.block, 1, 3);
  return {t.Text(a.block, a.row, a.column), t.Stored().stored};
}

// Every axis value a word carries, typed: shown and stored as typed.
template <class Fixture>
void ExpectEveryWordValueKept(Fixture& t, const AxisCell& a) {
  std::vector<std::string> lost;
  for (int v = 0; v <= 65535; ++v) {
    const QString written = a.whole ? QString::number(v) : Written(v);
    const auto [shown, stored] = TypeIntoAxis(t, a, written);
    if (shown != written || stored != v)
      lost.push_back(written.toStdString() + ": shown " + shown.toStdString() + ", stored " + std::to_string(stored));
  }
  SCOPED_TRACE(a.name);
  ExpectNothingLost(lost);
}

// Beyond the word: the nearer end of it; a digit beyond what the axis
// shows is cut or rounded as in any other value.
struct BeyondCase {
  const char* typed;
  const char* shown;
  std::int32_t stored;
};
const BeyondCase kBeyondWhole[] = {
    {"-1", "0", 0}, {"-99999", "0", 0}, {"65536", "65535", 65535}, {"99999", "65535", 65535}, {"655.36", "655", 655},
};
const BeyondCase kBeyondHundredths[] = {
    {"-1", "0", 0},           {"-0.01", "0", 0},           {"65536", "655.35", 65535},
    {"99999", "655.35", 65535}, {"655.36", "655.35", 65535},
};

template <class Fixture>
void ExpectBeyondTheWordHeldAtItsEnds(Fixture& t, const AxisCell& a) {
  SCOPED_TRACE(a.name);
  for (const BeyondCase& c : a.whole ? std::span<const BeyondCase>(kBeyondWhole) : std::span<const BeyondCase>(kBeyondHundredths)) {
    const auto [shown, stored] = TypeIntoAxis(t, a, QString::fromLatin1(c.typed));
    EXPECT_EQ(shown, QString::fromLatin1(c.shown)) << c.typed;
    EXPECT_EQ(stored, c.stored) << c.typed;
  }
}

template <class Fixture>
void ExpectAxesKeptInTheirWords(std::initializer_list<AxisCell> axes) {
  Fixture t;
  Configure(t.grid);
  for (const AxisCell& a : axes) {
    ExpectEveryWordValueKept(t, a);
    ExpectBeyondTheWordHeldAtItsEnds(t, a);
  }
}

TEST(TypedAxisValues, BothAxesOfAMapTabHoldEveryWordValueAndNothingBeyond) {
  TypingGrid<mini::MapTableGrid> t;
  Configure(t.grid, -60, 60);
  for (const AxisCell& a : {AxisCell{"speed axis", 0, 0, 4, true}, AxisCell{"load axis", 0, 5, 0, true}}) {
    ExpectEveryWordValueKept(t, a);
    ExpectBeyondTheWordHeldAtItsEnds(t, a);
  }
}

TEST(TypedAxisValues, TheAxesOfTheEnrichmentGroupsHoldEveryWordValueAndNothingBeyond) {
  ExpectAxesKeptInTheirWords<TypingGrid<mini::EnrichmentTablesGrid>>(
      {{"engine temperature", 0, 0, 4, false}, {"TPS", 4, 0, 2, false}});
}

TEST(TypedAxisValues, TheTemperatureAxesOfTheTrimSetupHoldEveryWordValueAndNothingBeyond) {
  ExpectAxesKeptInTheirWords<TypingGrid<mini::TrimSetupGrid>>(
      {{"cold start", 0, 0, 4, false}, {"idle start", 1, 0, 2, false}});
}

TEST(TypedAxisValues, BothAxesOfTheTrimTuningMapsHoldEveryWordValueAndNothingBeyond) {
  ExpectAxesKeptInTheirWords<TypingGrid<mini::TrimTuningTablesGrid>>(
      {{"injection speed axis", 0, 0, 4, true}, {"ignition TPS axis", 1, 5, 0, true}});
}

TEST(TypedAxisValues, ARangeTypedOnAnAxisIsHeldInsideTheWordInEveryCell) {
  TypingGrid<mini::MapTableGrid> t;
  Configure(t.grid, -60, 60);
  t.Drag(0, 0, 3, 0, 6);
  t.Type(QStringLiteral("99999\r"));
  for (int c = 3; c <= 6; ++c) EXPECT_EQ(t.Text(0, 0, c), "65535") << c;
  t.Drag(0, 3, 0, 6, 0);
  t.Type(QStringLiteral("-5\r"));
  for (int r = 3; r <= 6; ++r) EXPECT_EQ(t.Text(0, r, 0), "0") << r;
}

TEST(TypedAxisValues, ACellSetAsACommitSettlesItIsHeldInsideTheWord) {
  TypingGrid<mini::MapTableGrid> t;
  Configure(t.grid, -60, 60);
  t.grid.SetCell(0, 4, QStringLiteral("99999"));
  t.grid.SetCell(6, 0, QStringLiteral("-1"));
  EXPECT_EQ(t.Text(0, 0, 4), "65535");
  EXPECT_EQ(t.Text(0, 6, 0), "0");
}

}  // namespace
