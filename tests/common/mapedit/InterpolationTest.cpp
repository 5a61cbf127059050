// Interpolate on a grid's selection: row, column, block and axis fills in
// proportion to the axis values, and the cases with nothing to divide by.
#include <gtest/gtest.h>

#include <vector>

#include "TestSupport.h"
#include "common/mapedit/Interpolation.h"
#include "platform/NumberText.h"

namespace common::mapedit {
namespace {

// A grid's texts and selection: "0" everywhere, as a grid starts.
struct Grid {
  // Every cell must hold "0" before a test writes its own, since the tests later compare untouched
  // cells with "0", not with an empty text.
  Grid() {
    for (auto& row : CellText)
      for (QString& t : row) t = QStringLiteral("0");
  }
  // Row 0 holds the column axis and column 0 the row axis, with the caption where they meet at
  // [0][0]; data cells start at [1][1].
  GridTexts CellText;
  int AnchorRow = 1, AnchorColumn = 1, CurrentRow = 0, CurrentColumn = 0;
};

// Data cells cut to two decimals, axis cells whole.
const CellFormats kFormats{&platform::CutTwoDecimalsAs<platform::Cut::Trim>,
                           &platform::WholeNumberAs<platform::Halves::AwayFromZero>,
                           &platform::WholeNumberAs<platform::Halves::AwayFromZero>};

// Each test writes axis and cell texts, selects a range and calls Run, which works on the grid in
// place. Each test gets a fresh grid, but fills within one test build on each other.
class InterpolationTest : public ::testing::Test {
 protected:
  // The first text goes to column 1, past the caption; columns beyond the list keep what they
  // held.
  void ColumnAxis(std::vector<const char*> texts) {
    for (size_t i = 0; i < texts.size(); ++i) g.CellText[0][i + 1] = texts[i];
  }
  void RowAxis(std::vector<const char*> texts) {
    for (size_t i = 0; i < texts.size(); ++i) g.CellText[i + 1][0] = texts[i];
  }
  // Either end of the range may be the anchor. This also arms `selected`, so a test that wants no
  // range must clear it afterwards.
  void Select(int anchorRow, int anchorColumn, int currentRow, int currentColumn) {
    g.AnchorRow = anchorRow;
    g.AnchorColumn = anchorColumn;
    g.CurrentRow = currentRow;
    g.CurrentColumn = currentColumn;
    selected = true;
  }
  // The result says whether a range was used up, not whether a text changed. The call clears
  // `selected`, so each further fill needs a new Select.
  bool Run() {
    return InterpolateSelection(g.CellText, {g.AnchorRow, g.AnchorColumn, g.CurrentRow, g.CurrentColumn},
                                selected, kFormats);
  }
  std::vector<QString> Row(int r, int from, int to) {
    std::vector<QString> out;
    for (int c = from; c <= to; ++c) out.push_back(g.CellText[r][c]);
    return out;
  }
  std::vector<QString> Column(int c, int from, int to) {
    std::vector<QString> out;
    for (int r = from; r <= to; ++r) out.push_back(g.CellText[r][c]);
    return out;
  }

  Grid g;
  bool selected = false;
};

using Texts = std::vector<QString>;

TEST_F(InterpolationTest, RowFillFollowsTheAxisValuesNotThePositions) {
  ColumnAxis({"1000", "1500", "3000"});
  g.CellText[1][1] = "10";
  g.CellText[1][3] = "30";
  for (auto [anchor, current] : {std::pair{1, 3}, std::pair{3, 1}}) {
    // Reset for each direction, or the second pass could succeed on the 15 left by the first. 1500
    // lies a quarter of the way from 1000 to 3000, so 10 + 20 / 4 = 15.
    g.CellText[1][2] = "99";
    Select(1, anchor, 1, current);
    EXPECT_TRUE(Run());
    EXPECT_EQ(Row(1, 1, 3), (Texts{"10", "15", "30"}));
    EXPECT_FALSE(selected);
  }
}

TEST_F(InterpolationTest, DataCellsAreCutToTwoDecimalsAndWholeValuesLoseThem) {
  ColumnAxis({"0", "1", "3", "4"});
  g.CellText[1][1] = "10";
  g.CellText[1][3] = "12";
  Select(1, 1, 1, 3);
  Run();
  // A third of the way from 10 to 12 is 10.666..., cut to 10.66 where rounding would give 10.67.
  EXPECT_EQ(Row(1, 1, 3), (Texts{"10", "10.66", "12"}));

  g.CellText[2][1] = "12.5";
  g.CellText[2][3] = "20.5";
  Select(2, 1, 2, 3);
  Run();
  // The end cells are rewritten too: 12.5 becomes 12.50.
  EXPECT_EQ(Row(2, 1, 3), (Texts{"12.50", "15.16", "20.50"}));
}

TEST_F(InterpolationTest, ColumnFillFollowsTheRowAxis) {
  RowAxis({"100", "90", "50", "0"});
  g.CellText[1][2] = "20";
  g.CellText[4][2] = "0";
  Select(4, 2, 1, 2);
  Run();
  // 90 is a tenth of the way from 100 down to 0, so 20 loses 2; 50 is halfway and gives 10.
  EXPECT_EQ(Column(2, 1, 4), (Texts{"20", "18", "10", "0"}));
  EXPECT_EQ(Column(1, 1, 4), (Texts{"0", "0", "0", "0"}));  // the neighbour column
}

TEST_F(InterpolationTest, BlockFillUsesOnlyTheFourCornersFromAnyStartingCorner) {
  RowAxis({"100", "50", "0"});
  ColumnAxis({"1000", "2000", "3000"});
  const Texts expected[3] = {{"0", "10", "20"}, {"5", "17.50", "30"}, {"10", "25", "40"}};
  for (auto [r1, c1, r2, c2] : {std::tuple{1, 1, 3, 3}, std::tuple{3, 3, 1, 1},
                                std::tuple{1, 3, 3, 1}, std::tuple{3, 1, 1, 3}}) {
    // The 77s stand in every cell but the corners, so one that leaked into the result would show.
    // The middle row's ends come from the corners above and below, 5 and 30, and its centre is
    // halfway between them, 17.50.
    for (int r = 1; r <= 3; ++r)
      for (int c = 1; c <= 3; ++c) g.CellText[r][c] = "77";
    g.CellText[1][1] = "0";
    g.CellText[1][3] = "20";
    g.CellText[3][1] = "10";
    g.CellText[3][3] = "40";
    Select(r1, c1, r2, c2);
    ASSERT_TRUE(Run());
    for (int r = 1; r <= 3; ++r) EXPECT_EQ(Row(r, 1, 3), expected[r - 1]) << r1 << c1 << r2 << c2;
  }
  EXPECT_EQ(g.CellText[0][0], "0");  // the caption and the axes stay
  EXPECT_EQ(Row(0, 1, 3), (Texts{"1000", "2000", "3000"}));
}

TEST_F(InterpolationTest, AxisFillsSpaceTheValuesEvenlyAndRoundHalvesUp) {
  RowAxis({"20", "0", "0", "80"});
  Select(1, 0, 4, 0);
  Run();
  EXPECT_EQ(Column(0, 1, 4), (Texts{"20", "40", "60", "80"}));

  ColumnAxis({"1000", "5", "5", "2000", "0", "0", "5"});
  Select(0, 4, 0, 1);
  Run();
  // The steps are a third of 1000: 1333.33 and 1666.67, rounded to whole numbers. The old 5s
  // between the ends play no part.
  EXPECT_EQ(Row(0, 1, 4), (Texts{"1000", "1333", "1667", "2000"}));

  Select(0, 5, 0, 7);
  Run();
  // Halfway between 0 and 5 is 2.5, which rounds to 3.
  EXPECT_EQ(Row(0, 5, 7), (Texts{"0", "3", "5"}));
  EXPECT_EQ(g.CellText[1][1], "0");  // no data cell changes
}

TEST_F(InterpolationTest, WithoutARangeNothingChanges) {
  ColumnAxis({"1000", "1500", "3000"});
  g.CellText[1][1] = "10";
  g.CellText[1][3] = "30";
  Select(1, 1, 1, 3);
  // Select has just set the flag, so it is cleared here to leave valid corners without a range.
  selected = false;
  EXPECT_FALSE(Run());
  EXPECT_EQ(g.CellText[1][2], "0");
}

TEST_F(InterpolationTest, EqualAxisValuesLeaveTheCellsAsTheyWere) {
  ColumnAxis({"1000", "1000", "1000"});
  g.CellText[1][1] = "10";
  g.CellText[1][2] = "12.5";
  g.CellText[1][3] = "30";
  Select(1, 1, 1, 3);
  EXPECT_TRUE(Run());  // the range is used up and the page stores
  // 12.5 without a second decimal shows that the cell was not even rewritten in the data format.
  EXPECT_EQ(Row(1, 1, 3), (Texts{"10", "12.5", "30"}));

  RowAxis({"50", "50"});
  g.CellText[1][1] = "4";
  g.CellText[2][1] = "8";
  Select(1, 1, 2, 1);
  Run();
  EXPECT_EQ(Column(1, 1, 2), (Texts{"4", "8"}));
}

TEST_F(InterpolationTest, ARangeBackOnItsAnchorLeavesTheCell) {
  ColumnAxis({"1000", "1500"});
  g.CellText[1][1] = "10.5";
  Select(1, 1, 1, 1);
  EXPECT_TRUE(Run());
  // A rewritten cell would read 10.50.
  EXPECT_EQ(g.CellText[1][1], "10.5");
  EXPECT_FALSE(selected);
}

TEST_F(InterpolationTest, ABlockOverEqualRowAxisValuesStillFillsItsRows) {
  RowAxis({"50", "50"});
  ColumnAxis({"1000", "2000", "3000"});
  g.CellText[1][1] = "0";
  g.CellText[1][3] = "20";
  g.CellText[2][1] = "4";
  g.CellText[2][3] = "8";
  Select(1, 1, 2, 3);
  Run();
  // The edge columns cannot be interpolated and keep their values; each
  // row is then filled between them.
  EXPECT_EQ(Row(1, 1, 3), (Texts{"0", "10", "20"}));
  // 2000 is halfway between 1000 and 3000, so row 2 gets 6 from its own ends 4 and 8.
  EXPECT_EQ(Row(2, 1, 3), (Texts{"4", "6", "8"}));
}

}  // namespace
}  // namespace common::mapedit
