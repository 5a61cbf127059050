// The characteristic table into the grid's texts and back, as both
// programs' oxygen pages move it.
#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "common/oxygen/OxygenPage.h"
#include "common/forms/FieldRules.h"

namespace common::oxygen {
namespace {

using Texts = std::map<std::pair<int, int>, QString>;

// Turns a cell's text into whole hundredths, 14.7 into 1470; the store calls take it as their
// parser.
std::int32_t Parse(const QString& text) { return common::forms::ParseHundredths(text); }

TEST(OxygenPage, LoadShowsHundredthsLabelsAndPointNumbersAndStoreReadsThemBack) {
  common::tables::MapTable table;
  table.Cells[0][0] = 250;
  table.Cells[0][2] = 5;
  table.Cells[1][1] = 1470;
  for (int c = 0; c < 3; ++c) table.ColumnAxis[c] = (c + 1) * 100;
  Texts texts;
  // Grid cells sit one row and one column past the table's, since row 0 holds the point numbers
  // and column 0 the labels. Looking a key up creates it in the map, so the count check below
  // shows that the load never asked for the cell after the third point.
  LoadOxygenTexts(table, 3, 2, [&texts](int r, int c) -> QString& { return texts[{r, c}]; });
  EXPECT_EQ(texts[std::make_pair(1, 0)], " Volt.");
  EXPECT_EQ(texts[std::make_pair(2, 0)], " AFR");
  EXPECT_EQ(texts[std::make_pair(1, 1)], "2.50");
  EXPECT_EQ(texts[std::make_pair(1, 3)], "0.05");
  EXPECT_EQ(texts[std::make_pair(2, 2)], "14.70");
  EXPECT_EQ(texts[std::make_pair(0, 3)], "3");
  // Nothing past the counts is written.
  EXPECT_EQ(texts.count({1, 4}), 0u);

  common::tables::MapTable back;
  StoreOxygenTexts([&texts](int r, int c) { return texts[{r, c}]; }, 3, 2, &Parse, nullptr, back);
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 3; ++c) EXPECT_EQ(back.Cells[r][c], table.Cells[r][c]) << r << "," << c;
  for (int c = 0; c < 3; ++c) EXPECT_EQ(back.ColumnAxis[c], table.ColumnAxis[c]) << c;
}

TEST(OxygenPage, StoreHoldsEachRowInsideItsRangeOnlyWhenGivenOne) {
  // Upper limits of the two data rows in hundredths, 5.00 and 20.00; the lower limit is 0. So 7.5
  // is held at 500 and -1 at 0, while 14.7 fits and stays 1470.
  const std::int32_t rowMax[2] = {500, 2000};
  Texts texts{{{1, 1}, "7.5"}, {{1, 2}, "-1"}, {{2, 1}, "25"}, {{2, 2}, "14.7"}};
  auto cell = [&texts](int r, int c) { return texts[{r, c}]; };
  common::tables::MapTable held, free;
  StoreOxygenTexts(cell, 2, 2, &Parse, rowMax, held);
  StoreOxygenTexts(cell, 2, 2, &Parse, nullptr, free);
  EXPECT_EQ(held.Cells[0][0], 500);
  EXPECT_EQ(held.Cells[0][1], 0);
  EXPECT_EQ(held.Cells[1][0], 2000);
  EXPECT_EQ(held.Cells[1][1], 1470);
  EXPECT_EQ(free.Cells[0][0], 750);
  EXPECT_EQ(free.Cells[0][1], -100);
  EXPECT_EQ(free.Cells[1][0], 2500);
}

}  // namespace
}  // namespace common::oxygen
