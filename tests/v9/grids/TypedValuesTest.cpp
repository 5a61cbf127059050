// Every value with up to two decimals inside the range of a grid's row,
// typed into a data cell key by key as a tuner types it and left by a
// click on the next cell: the cell shows the text typed and the page
// stores it in hundredths; clicking through the cell again, alone and in a
// range, changes nothing. A value held in single precision (17.81 as
// 17.8099995) must never lose a digit the tuner did not type away.
#include <QRect>
#include <QString>
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "GridDriver.h"
#include "StackedGridFixture.h"
#include "TypedCellValues.h"
#include "v9/core/FrameModel.h"
#include "v9/core/PageImage.h"
#include "v9/core/TextForms.h"
#include "v9/grids/EnrichmentGrid.h"
#include "v9/grids/MapGrid.h"
#include "v9/grids/OxygenGrid.h"
#include "v9/grids/TrimParameterGrid.h"
#include "v9/grids/TrimTuningGrid.h"

namespace {

// A page that stores the cell under test, read as the pages read a cell
// text (in hundredths, the digits after the second decimal dropped).
class StoringFrame : public v9::FrameModel {
 public:
  void StoreCurrentPage() override {
    if (cell) stored = v9::ParseCellValue(*cell);
  }
  void RefreshPageViews() override {}
  const QString* cell = nullptr;
  std::int32_t stored = 0;
};

template <class Grid>
struct TypingGrid : testsupport::BlockDriver<TypingGrid<Grid>> {
  explicit TypingGrid(const QRect& client) : client_(client) { grid.AttachMainFrame(frame); }
  void Layout() { grid.LayoutCells(client_); }

  Grid grid;
  StoringFrame frame;

 private:
  QRect client_;
};

using testsupport::AsTyped;
using testsupport::ExpectNothingLost;
using testsupport::PageRange;
using testsupport::RowRange;
using testsupport::Written;

// Every value of `range` typed into cell (row, 1) of the block, the cell
// clicked through and typed into as a range; `keys` gives the keys typed
// for a value's text.
template <class Grid, class Keys>
std::vector<std::string> TypeEveryValue(TypingGrid<Grid>& t, const RowRange& range, Keys keys) {
  t.frame.cell = &t.Text(range.block, range.row, 1);
  return testsupport::TypeEveryValue(t, range, t.frame.stored, keys);
}

class TypedValuesOfAMapPage : public testing::TestWithParam<PageRange> {};

TEST_P(TypedValuesOfAMapPage, EveryValueOfItsRangeIsShownAndStoredAsTyped) {
  const PageRange page = GetParam();
  TypingGrid<v9::MapGrid> t(QRect(0, 0, 1600, 900));
  t.grid.ColumnCount = 4;
  t.grid.RowCount = 2;
  t.grid.MarkerRestRow = 3;
  t.grid.ValueMin = page.min;
  t.grid.ValueMax = page.max;
  t.Layout();
  const RowRange range{0, 1, static_cast<int>(page.min) * 100, static_cast<int>(page.max) * 100};
  ExpectNothingLost(TypeEveryValue(t, range, AsTyped));
}

// Ignition and AFR 0..60, injection -100..150, injection timing 0..720,
// sub-throttle 0..100, quickshifter 0..130.
INSTANTIATE_TEST_SUITE_P(Pages, TypedValuesOfAMapPage,
                         testing::Values(PageRange{0, 60}, PageRange{-100, 150}, PageRange{0, 720},
                                         PageRange{0, 100}, PageRange{0, 130}),
                         testsupport::PageRangeName);

// The injection-timing page travels in tenths (a word is a tenth of a
// degree): every value with two decimals of its range 0..720, typed into
// one cell and into a range, is shown and stored on the nearest tenth (a
// half up), and that value packs to its word and reads back the same.
TEST(TypedValues, EveryValueTypedOnTheInjectionTimingPageIsShownAsItTravels) {
  TypingGrid<v9::MapGrid> t(QRect(0, 0, 1600, 900));
  t.grid.ColumnCount = 4;
  t.grid.RowCount = 2;
  t.grid.MarkerRestRow = 3;
  t.grid.ValueMin = 0;
  t.grid.ValueMax = 720;
  t.grid.CellStep = 10;
  t.Layout();
  t.frame.cell = &t.Text(0, 1, 1);
  auto image = std::make_unique<v9::ParameterImage>(), back = std::make_unique<v9::ParameterImage>();
  v9::ProcessFlags flags{};
  std::vector<std::string> lost;
  auto check = [&](int h, const char* when, int lastColumn) {
    const int tenth = (h + 5) / 10 * 10;
    image->InjectionTimingMap.Cells[0][0] = t.frame.stored;
    const v9::PageWords words = v9::PackPage(*image, flags, 10);
    v9::UnpackPage(*back, flags, 10, words);
    for (int c = 1; c <= lastColumn; ++c) {
      const QString& shown = t.Text(0, 1, c);
      if (shown != Written(tenth) || t.frame.stored != tenth || words[0] != tenth / 10 ||
          back->InjectionTimingMap.Cells[0][0] != tenth)
        lost.push_back(Written(h).toStdString() + " " + when + ": cell " + std::to_string(c) + " shown " +
                       shown.toStdString() + ", stored " + std::to_string(t.frame.stored) + ", word " +
                       std::to_string(words[0]));
    }
  };
  for (int h = 0; h <= 72000; ++h) {
    t.Click(0, 1, 1);
    t.Type(Written(h));
    t.Click(0, 1, 2);
    check(h, "typed", 1);
    t.Drag(0, 1, 1, 1, 2);
    t.Type(Written(h));
    t.Click(0, 1, 3);
    check(h, "typed into a range", 2);
  }
  ExpectNothingLost(lost);
}

// Every value of each of `ranges` typed into a grid configured as its page
// configures it.
template <class Grid, class Keys = QString (*)(const QString&)>
void ExpectEveryValueKept(std::initializer_list<RowRange> ranges, Keys keys = AsTyped) {
  TypingGrid<Grid> t(QRect(0, 0, 1000, 700));
  gridtest::Configure(t.grid);
  t.Layout();
  testsupport::ExpectEveryValueOfEachRowKept(ranges,
                                             [&](const RowRange& range) { return TypeEveryValue(t, range, keys); });
}

TEST(TypedValues, EveryValueOfEachEnrichmentRowIsShownAndStoredAsTyped) {
  // Engine temperature: ignition -20..20, injection -10..10, idle control
  // 0..100; intake air: ignition -20..20, injection -10..10.
  ExpectEveryValueKept<v9::EnrichmentGrid>({{0, 1, -2000, 2000},
                                            {0, 2, -1000, 1000},
                                            {0, 3, 0, 10000},
                                            {1, 1, -2000, 2000},
                                            {1, 2, -1000, 1000}});
}

TEST(TypedValues, EveryValueOfEachTrimParameterRowIsShownAndStoredAsTyped) {
  // Cold start -60..60 and -5..5, idle start -10..10 and -100..100,
  // wideband voltage 0..5 and AFR 0..20.
  ExpectEveryValueKept<v9::TrimParameterGrid>({{0, 1, -6000, 6000},
                                               {0, 2, -500, 500},
                                               {1, 1, -1000, 1000},
                                               {1, 2, -10000, 10000},
                                               {2, 1, 0, 500},
                                               {2, 2, 0, 2000}});
}

TEST(TypedValues, EveryValueOfBothTrimTuningMapsIsShownAndStoredAsTyped) {
  // Injection -30..30, ignition -5..5.
  ExpectEveryValueKept<v9::TrimTuningGrid>({{0, 4, -3000, 3000}, {1, 4, -500, 500}});
}

TEST(TypedValues, EveryValueOfBothOxygenRowsIsShownAndStoredAsTyped) {
  // Voltage 0..5, AFR 0..30; a value under 1 typed from its leading "0".
  ExpectEveryValueKept<v9::OxygenGrid>({{0, 1, 0, 500}, {0, 2, 0, 3000}});
}

}  // namespace
