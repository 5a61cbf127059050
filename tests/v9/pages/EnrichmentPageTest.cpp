// The enrichment correction page on a frame without a window: load and
// store of both sets, colour spans, interpolation, steps, live markers and
// panes, set copy and relabelling.
#include <cmath>
#include <gtest/gtest.h>

#include "PageFixture.h"
#include "TestSupport.h"
#include "platform/NumberText.h"
#include "v9/core/TextForms.h"
#include "v9/grids/CTB2Wnd.h"
#include "v9/pages/CMsMap5View.h"
#include "v9/pages/EnrichmentExchange.h"
#include "v9/res/Resources.h"

namespace v9 {
namespace {

using pagetest::TestFrame;

// Brings a page to the state it has when shown: the tab and the set go into the frame first, then
// the view is created, initialised and captioned for that set. Tables are not reloaded afterwards,
// so a case that changes the frame's records calls LoadTables itself.
struct EnrichmentPage {
  explicit EnrichmentPage(int mapSet = 0) {
    frame.tab = 4;
    frame.MapSet = mapSet;
    view = std::make_unique<CMsMap5View>(frame, nullptr);
    view->resize(1000, 700);
    view->OnInitialUpdate();
    view->Relabel(mapSet);
    // The layout is forced here because nothing is painted; the pixel positions in the live marker
    // cases depend on these cell sizes.
    grid().LayoutCells(QRect(0, 0, 1000, 700));  // cells 35 x 14
  }
  CTB2Wnd& grid() { return *view->Grid; }
  // Gives the cell text itself, so a case can type into it by assignment. Row 0 holds the
  // temperatures and column 0 the captions, so Cells[r][c] of a record is found at row r + 1,
  // column c + 1.
  QString& Text(int block, int row, int column) { return grid().Blocks[block].CellText[row][column]; }
  // Looks at the frame's current set on each call, so the result changes once a case switches
  // MapSet.
  MapTable& Ect() { return frame.MapSet == 1 ? frame.EctCorrectionB : frame.EctCorrectionA; }
  MapTable& Iat() { return frame.MapSet == 1 ? frame.IatCorrectionB : frame.IatCorrectionA; }
  // Writes the selection straight into the grid, as a drag would leave it. The anchor is where the
  // drag began and may lie to the right of the current cell.
  void Select(int block, int anchorRow, int anchorColumn, int currentRow, int currentColumn) {
    grid().ActiveBlock = block;
    GridBlock& b = grid().Blocks[block];
    b.AnchorRow = anchorRow;
    b.AnchorColumn = anchorColumn;
    b.CurrentRow = currentRow;
    b.CurrentColumn = currentColumn;
    grid().RangeSelected = true;
  }
  void Command(int id) { view->OnCommand(id); }

  // Declared before the view, which works on it, so that the view is destroyed first.
  TestFrame frame;
  std::unique_ptr<CMsMap5View> view;
};

constexpr int kInterpolate = v9res::ID_INTERPOLATE, kIncrease = v9res::ID_INCREASE, kDecrease = v9res::ID_DECREASE,
              kClearAfr = v9res::ID_CLEAR_AFR_DISPLAY, kCopy = v9res::ID_COPY_TO_ANOTHER_MAP;

// Distinct values in every used cell and axis entry of the set's tables.
void FillDistinct(MapTable& ect, MapTable& iat, int seed) {
  // The factors 37 and 53 share no divisor with 2001 and 1999, so no value repeats within a table
  // and a swapped row or column shows up. Values are hundredths between about -10 and 10. Row 2,
  // column 24 of the first table gives 74 * 37 % 2001 - 1000 = -263 before the seed is added.
  for (int c = 0; c < 25; ++c) {
    ect.ColumnAxis[c] = 100 * c + 7 * seed - 50;
    iat.ColumnAxis[c] = 150 * c + 3 * seed - 20;
    for (int r = 0; r < 3; ++r) ect.Cells[r][c] = (r * 25 + c) * 37 % 2001 - 1000 + seed;
    for (int r = 0; r < 2; ++r) iat.Cells[r][c] = (r * 25 + c) * 53 % 1999 - 999 - seed;
  }
}

class EnrichmentRoundTrip : public ::testing::TestWithParam<int> {};

TEST_P(EnrichmentRoundTrip, LoadThenStoreKeepsEveryCellAndTemperatureOfTheSet) {
  const int set = GetParam();
  EnrichmentPage page(set);
  FillDistinct(page.Ect(), page.Iat(), set + 1);
  // These are copies, taken before the records are cleared, and serve as the expected values.
  const MapTable ect = page.Ect(), iat = page.Iat();
  page.view->LoadTables();
  EXPECT_EQ(page.Text(0, 2, 4), FormatTableInt(ect.Cells[1][3]));
  EXPECT_EQ(page.Text(1, 2, 25), FormatTableInt(iat.Cells[1][24]));
  EXPECT_EQ(page.Text(1, 0, 7), FormatTableInt(iat.ColumnAxis[6]));
  // With the records emptied, whatever comes back must have been read from the cell texts; a store
  // that did nothing would fail.
  page.Ect().ClearCellsAndAxes();
  page.Iat().ClearCellsAndAxes();
  page.view->StoreTables();
  for (int c = 0; c < 25; ++c) {
    EXPECT_EQ(page.Ect().ColumnAxis[c], ect.ColumnAxis[c]) << c;
    EXPECT_EQ(page.Iat().ColumnAxis[c], iat.ColumnAxis[c]) << c;
    for (int r = 0; r < 3; ++r) EXPECT_EQ(page.Ect().Cells[r][c], ect.Cells[r][c]) << r << "," << c;
    for (int r = 0; r < 2; ++r) EXPECT_EQ(page.Iat().Cells[r][c], iat.Cells[r][c]) << r << "," << c;
  }
}

// Set 0 uses the A records and set 1 the B records.
INSTANTIATE_TEST_SUITE_P(Sets, EnrichmentRoundTrip, ::testing::Values(0, 1));

TEST(EnrichmentExchange, TheFixedShapeIsExchangedWhateverCountsTheRecordsHold) {
  EnrichmentPage page;
  // Counts as an old file may leave them: the intake-air rows would vanish.
  page.frame.IatCorrectionA.RowCount = 0;
  page.frame.IatCorrectionA.ColumnCount = 3;
  page.frame.EctCorrectionA.RowCount = 1;
  // Row 1 and column 20 lie outside the counts set above, yet must be shown. 450 hundredths appear
  // as "4.50", while the whole number 7000 appears as "70" without decimals.
  page.frame.IatCorrectionA.Cells[1][20] = 450;
  page.frame.EctCorrectionA.Cells[2][24] = 7000;
  page.view->LoadTables();
  EXPECT_EQ(page.Text(1, 2, 21), "4.50");
  EXPECT_EQ(page.Text(0, 3, 25), "70");
  page.Text(1, 2, 22) = "-3.25";
  page.Text(0, 3, 24) = "55";
  page.view->StoreTables();
  EXPECT_EQ(page.frame.IatCorrectionA.Cells[1][21], -325);
  EXPECT_EQ(page.frame.EctCorrectionA.Cells[2][23], 5500);
  // The counts are the records' own business.
  EXPECT_EQ(page.frame.IatCorrectionA.RowCount, 0);
  EXPECT_EQ(page.frame.IatCorrectionA.ColumnCount, 3);
}

// The row axes are preset to non-zero values so that the zeros can only come from the store. Text
// column 3 goes to axis entry 2, and 45 becomes 4500.
TEST(EnrichmentExchange, StoreWritesRowAxesAsZeroAndTemperaturesInHundredths) {
  EnrichmentPage page;
  page.frame.EctCorrectionA.RowAxis[0] = 55;
  page.frame.IatCorrectionA.RowAxis[1] = 66;
  page.Text(0, 0, 3) = "45";
  page.view->StoreTables();
  EXPECT_EQ(page.frame.EctCorrectionA.RowAxis[0], 0);
  EXPECT_EQ(page.frame.IatCorrectionA.RowAxis[1], 0);
  EXPECT_EQ(page.frame.EctCorrectionA.ColumnAxis[2], 4500);
}

// The first two rows of a block set the colour scale, and zero is always part of it. The ECT
// values run from 1 to 5, so the minimum drops to 0, and the 80 in the idle row does not raise the
// maximum.
TEST(EnrichmentExchange, TheColourSpanCoversIgnitionAndInjectionAndZero) {
  EnrichmentPage page;
  MapTable& ect = page.frame.EctCorrectionA;
  for (int c = 0; c < 25; ++c) {
    ect.Cells[0][c] = 100 + 10 * c;  // 1 .. 3.4
    ect.Cells[1][c] = 500;
    ect.Cells[2][c] = 8000;  // idle control does not count
  }
  page.frame.IatCorrectionA.Cells[1][3] = -1500;
  page.view->LoadTables();
  EXPECT_FLOAT_EQ(page.grid().Blocks[0].ColourMin, 0);
  EXPECT_FLOAT_EQ(page.grid().Blocks[0].ColourMax, 5);
  EXPECT_FLOAT_EQ(page.grid().Blocks[1].ColourMin, -15);
  // Storing works out the span again, so an edited cell changes the colours without a new load.
  page.Text(0, 2, 1) = "-12.5";
  page.view->StoreTables();
  EXPECT_FLOAT_EQ(page.grid().Blocks[0].ColourMin, -12.5f);
}

// For set 2 there is no record to read or write. Loading drops the range but leaves the texts, and
// storing, live tracking and copying must leave the parameters exactly as they were.
TEST(EnrichmentExchange, ASetOtherThanAOrBOnlyClearsTheRange) {
  EnrichmentPage page;
  page.view->LoadTables();
  const ParameterImage before = page.frame.Image();
  page.frame.MapSet = 2;
  page.Select(0, 1, 2, 1, 5);
  // This edit makes a store into the wrong set visible as a change in the image.
  page.Text(0, 1, 3) = "9";
  page.view->LoadTables();
  EXPECT_FALSE(page.grid().RangeSelected);
  EXPECT_EQ(page.Text(0, 1, 3), "9");
  page.view->StoreTables();
  page.frame.LiveValid = true;
  page.view->TrackLiveCell();
  // The answer is yes, so a copy that does not happen is due to the set and not to the question.
  testsupport::BoxRecorder yes(platform::IDYES);
  page.Command(kCopy);
  EXPECT_TRUE(page.frame.Image() == before);
}

TEST(EnrichmentRelabel, EachSetHasItsCaptionsAndHeaderColour) {
  EnrichmentPage page;
  EXPECT_EQ(page.Text(0, 0, 0), "ECT 5A [°c]");
  EXPECT_EQ(page.Text(1, 0, 0), "IAT 5A [°c]");
  EXPECT_EQ(page.grid().HeaderStyle, 0);
  // Relabelling changes the corner captions and the header style, while the row captions read the
  // same for both sets.
  page.view->Relabel(1);
  EXPECT_EQ(page.Text(0, 0, 0), "ECT 5B [°c]");
  EXPECT_EQ(page.Text(1, 0, 0), "IAT 5B [°c]");
  EXPECT_EQ(page.grid().HeaderStyle, 1);
  EXPECT_EQ(page.Text(0, 3, 0), "Idle control");
  EXPECT_EQ(page.Text(1, 2, 0), "Injection");
}

// The temperatures of five neighbouring columns and the texts expected in the row below them after
// the fill.
struct RowFillCase {
  int axis[5];
  const char* texts[5];
};

class EnrichmentRowFill : public ::testing::TestWithParam<RowFillCase> {};

TEST_P(EnrichmentRowFill, FollowsTheTemperatures) {
  const RowFillCase& c = GetParam();
  EnrichmentPage page;
  for (int k = 0; k < 5; ++k) page.Text(0, 0, 3 + k) = QString::number(c.axis[k]);
  page.Text(0, 2, 3) = "5";
  page.Text(0, 2, 7) = "1";
  // The anchor is the right-hand cell, so the fill must put the two ends in order by itself.
  page.Select(0, 2, 7, 2, 3);  // dragged from the right end
  page.Command(kInterpolate);
  for (int k = 0; k < 5; ++k) EXPECT_EQ(page.Text(0, 2, 3 + k), c.texts[k]) << k;
  EXPECT_FALSE(page.grid().RangeSelected);
  EXPECT_EQ(page.frame.EctCorrectionA.Cells[1][4], ParseCellValue(c.texts[2]));
}

// The row goes from 5 at 20 degrees to 1 at 40, which is 0.2 less per degree. Evenly spaced
// temperatures give whole steps. In the second case 38 degrees gives 5 - 18 * 0.2 = 1.40, where
// filling by column number would give 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, EnrichmentRowFill,
    ::testing::Values(RowFillCase{{20, 25, 30, 35, 40}, {"5", "4", "3", "2", "1"}},
                      RowFillCase{{20, 30, 35, 38, 40}, {"5", "3", "2", "1.40", "1"}}));

// In the temperature row itself there is no axis to follow, so the values are spaced evenly by
// column: 10 degrees over three steps is 3.33 each. The end cells are rewritten too, so "20"
// becomes "20.00", and the record gets the rounded hundredths.
TEST(EnrichmentInterpolate, ARunOfTemperaturesIsSpacedWithTwoDecimals) {
  EnrichmentPage page;
  page.Text(1, 0, 2) = "20";
  page.Text(1, 0, 5) = "30";
  page.Select(1, 0, 2, 0, 5);
  page.Command(kInterpolate);
  EXPECT_EQ(page.Text(1, 0, 2), "20.00");
  EXPECT_EQ(page.Text(1, 0, 3), "23.33");
  EXPECT_EQ(page.Text(1, 0, 4), "26.67");
  EXPECT_EQ(page.Text(1, 0, 5), "30.00");
  const std::int32_t stored[] = {2000, 2333, 2667, 3000};
  for (int k = 0; k < 4; ++k) EXPECT_EQ(page.frame.IatCorrectionA.ColumnAxis[1 + k], stored[k]);
}

// The typed 7 stays in the grid and does not reach the record, which shows that the command ends
// before the store. The step commands behave differently and store even without a range.
TEST(EnrichmentInterpolate, WithoutARangeNothingChangesOrIsStored) {
  EnrichmentPage page;
  page.Text(0, 1, 3) = "7";
  page.grid().RangeSelected = false;
  page.Command(kInterpolate);
  EXPECT_EQ(page.frame.EctCorrectionA.Cells[0][2], 0);
  EXPECT_EQ(page.Text(0, 1, 3), "7");
}

// No cell or table entry of the page is anything but a number.
void ExpectOnlyNumbers(EnrichmentPage& page) {
  // The temperature row is included; column 0 is left out because it holds captions. The text is
  // checked as well as the parsed value.
  for (int b = 0; b < 2; ++b)
    for (int r = 0; r <= 3; ++r)
      for (int c = 1; c <= 25; ++c) {
        const QString& t = page.Text(b, r, c);
        EXPECT_FALSE(t.contains("nan", Qt::CaseInsensitive) || t.contains("inf", Qt::CaseInsensitive))
            << b << "," << r << "," << c << ": " << t.toStdString();
        EXPECT_TRUE(std::isfinite(platform::TextToDouble(t)));
      }
}

// Both ends at 30 degrees would make the slope a division by zero, so the row is left alone. The
// command still finishes as usual: the range is dropped and the page stored, which turns the 9
// into 900.
TEST(EnrichmentInterpolate, EqualEndTemperaturesLeaveTheRowAsItWas) {
  EnrichmentPage page;
  page.Text(0, 0, 3) = "30";
  page.Text(0, 0, 6) = "30";
  page.Text(0, 1, 3) = "2";
  page.Text(0, 1, 4) = "9";
  page.Text(0, 1, 6) = "4";
  page.Select(0, 1, 3, 1, 6);
  page.Command(kInterpolate);
  EXPECT_EQ(page.Text(0, 1, 4), "9");
  EXPECT_FALSE(page.grid().RangeSelected);
  EXPECT_EQ(page.frame.EctCorrectionA.Cells[0][3], 900);  // stored as it stands
  // A range that came back onto its anchor cell.
  page.Select(0, 1, 4, 1, 4);
  page.Command(kInterpolate);
  EXPECT_EQ(page.Text(0, 1, 4), "9");
  ExpectOnlyNumbers(page);
}

// Column c stands at 10 * c degrees. In the block, the first row goes from 2 at 20 to 6 at 40 and
// so gets 4 at 30, replacing the typed 5; the second goes from 8 to 4 and gets 6.
TEST(EnrichmentInterpolate, RangesAcrossRowsBeforeARepaintFillOnlyWhatHasANumber) {
  EnrichmentPage page;
  for (int c = 1; c <= 25; ++c) page.Text(0, 0, c) = QString::number(10 * c);
  page.Text(0, 1, 2) = "2";
  page.Text(0, 2, 2) = "8";
  page.Text(0, 1, 3) = "5";
  // A column: the row captions give no row axis, so nothing changes.
  page.Select(0, 1, 2, 2, 2);
  page.Command(kInterpolate);
  EXPECT_EQ(page.Text(0, 1, 2), "2");
  EXPECT_EQ(page.Text(0, 2, 2), "8");
  // A block: each row still follows its edge cells over the temperatures.
  page.Text(0, 1, 4) = "6";
  page.Text(0, 2, 4) = "4";
  page.Select(0, 1, 2, 2, 4);
  page.Command(kInterpolate);
  EXPECT_EQ(page.Text(0, 1, 3), "4");
  EXPECT_EQ(page.Text(0, 2, 3), "6");
  ExpectOnlyNumbers(page);
  // The temperatures were typed as text and not changed by the fills, but each command stored
  // them, in hundredths.
  for (int c = 0; c < 25; ++c) EXPECT_EQ(page.frame.EctCorrectionA.ColumnAxis[c], 1000 * (c + 1));
}

// The limit depends on the row: 19.99 + 0.05 stops at 20 in this ECT row and 9.99 + 0.05 at 10 in
// the IAT row, while 0.02 - 0.05 stops at 0 in the idle row. Temperatures have a limit of their
// own, so 150 may rise to 150.05.
TEST(EnrichmentSteps, StayWithinTheRowOfEachCellAndOnlyInTheActiveBlock) {
  EnrichmentPage page;
  page.frame.MapIncDecStep = 0.05f;
  page.Text(0, 1, 2) = "19.99";
  page.Select(0, 1, 2, 1, 2);
  page.Command(kIncrease);
  EXPECT_EQ(page.Text(0, 1, 2), "20");
  EXPECT_EQ(page.frame.EctCorrectionA.Cells[0][1], 2000);
  EXPECT_TRUE(page.grid().RangeSelected);  // Page Up again steps the same cells

  page.Text(1, 2, 2) = "9.99";
  // The same cell in the other block holds the same text, so a step applied to both blocks would
  // be seen.
  page.Text(0, 2, 2) = "9.99";
  page.Select(1, 2, 2, 2, 2);
  page.Command(kIncrease);
  EXPECT_EQ(page.Text(1, 2, 2), "10");
  EXPECT_EQ(page.Text(0, 2, 2), "9.99");

  page.Text(0, 3, 5) = "0.02";
  page.Select(0, 3, 5, 3, 5);
  page.Command(kDecrease);
  EXPECT_EQ(page.Text(0, 3, 5), "0");

  page.Text(0, 0, 5) = "150";
  page.Select(0, 0, 5, 0, 5);
  page.Command(kIncrease);
  EXPECT_EQ(page.Text(0, 0, 5), "150.05");
  EXPECT_EQ(page.frame.EctCorrectionA.ColumnAxis[4], 15005);
}

// No cell is stepped, yet the typed 3.5 reaches the record as 350, so a pending edit is kept even
// when nothing is selected.
TEST(EnrichmentSteps, WithoutARangeThePageIsStillStored) {
  EnrichmentPage page;
  page.Text(0, 2, 9) = "3.5";
  page.grid().RangeSelected = false;
  page.Command(kIncrease);
  EXPECT_EQ(page.Text(0, 2, 9), "3.5");
  EXPECT_EQ(page.frame.EctCorrectionA.Cells[1][8], 350);
}

// A marker's x is the fractional column times the cell width of 35, cut to a whole pixel. ECT 15
// lies between columns 2 and 3, so 2.5 * 35 = 87.5 gives 87; IAT 7 lies between columns 1 and 2,
// so 1.5 * 35 gives 52. The y of 42 is three rows of 14.
TEST(EnrichmentLive, MarkersFollowTheTemperaturesAndPanesTheCorrections) {
  EnrichmentPage page;  // ECT axis 0, 10, 20, 25, ... 130; IAT axis 6, 8, ... 52, 55
  page.frame.LiveValid = true;
  for (int k = 0; k < 5; ++k) page.frame.LiveEnrichment[k] = 1.5f * (k + 1);
  struct {
    float ect, iat;
    int ectX, iatX;
  } cases[] = {
      {-5, 6, 35, 35},       // at or below the first breakpoint: column 1
      {200, 56, 875, 875},   // above the last: trunc(25 w)
      {15, 7, 87, 52},       // half way between two breakpoints
  };
  for (const auto& c : cases) {
    page.frame.LiveEct = c.ect;
    page.frame.LiveIat = c.iat;
    page.view->TrackLiveCell();
    EXPECT_EQ(page.grid().Blocks[0].LiveMarkerX, c.ectX) << c.ect;
    EXPECT_EQ(page.grid().Blocks[1].LiveMarkerX, c.iatX) << c.iat;
    EXPECT_EQ(page.grid().Blocks[0].LiveMarkerY, 42);
    EXPECT_EQ(page.grid().Blocks[1].LiveMarkerY, 42);
  }
  // The panes are not in the order of the live values: they take entries 0, 2, 4, 1 and 3.
  const float panes[5] = {1.5f, 4.5f, 7.5f, 3.0f, 6.0f};
  for (int k = 0; k < 5; ++k) EXPECT_FLOAT_EQ(page.grid().PaneValue[k], panes[k]) << k;
}

// LiveValid is left unset while the live values are filled in, so any use of them would move the
// marker from its starting 1 or change the pane.
TEST(EnrichmentLive, NothingMovesWithoutLiveData) {
  EnrichmentPage page;
  page.frame.LiveEct = 80;
  page.frame.LiveEnrichment[0] = 3;
  page.view->TrackLiveCell();
  EXPECT_EQ(page.grid().Blocks[0].LiveMarkerX, 1);
  EXPECT_FLOAT_EQ(page.grid().PaneValue[0], 0);
}

// The copy takes the cells and axes whole, including the row and columns the page does not show,
// but leaves the target's counts as they are, here 7 columns.
TEST(EnrichmentCopy, CopiesTheSetIntoTheOtherAfterYes) {
  EnrichmentPage page;
  FillDistinct(page.frame.EctCorrectionA, page.frame.IatCorrectionA, 3);
  page.frame.EctCorrectionA.Cells[3][29] = 4242;  // the fourth row goes too
  page.frame.IatCorrectionB.ColumnCount = 7;
  page.view->LoadTables();
  const QString shown = page.Text(0, 1, 1);
  {
    // The recorder lives in its own block, so the one answering no is gone before the one
    // answering yes is set up.
    testsupport::BoxRecorder no(platform::IDNO);
    page.Command(kCopy);
    ASSERT_EQ(no.boxes.size(), 1u);
    EXPECT_EQ(no.boxes[0].text, "Are you sure to copy all data to another map....");
    EXPECT_EQ(no.boxes[0].title, "QueltECM v9 < Copy data >");
    EXPECT_NE(page.frame.EctCorrectionB.Cells[0][0], page.frame.EctCorrectionA.Cells[0][0]);
  }
  testsupport::BoxRecorder yes(platform::IDYES);
  page.Command(kCopy);
  for (int c = 0; c < 25; ++c) {
    EXPECT_EQ(page.frame.EctCorrectionB.Cells[2][c], page.frame.EctCorrectionA.Cells[2][c]);
    EXPECT_EQ(page.frame.IatCorrectionB.Cells[1][c], page.frame.IatCorrectionA.Cells[1][c]);
    EXPECT_EQ(page.frame.IatCorrectionB.ColumnAxis[c], page.frame.IatCorrectionA.ColumnAxis[c]);
  }
  EXPECT_EQ(page.frame.EctCorrectionB.Cells[3][29], 4242);
  EXPECT_EQ(page.frame.IatCorrectionB.ColumnCount, 7);
  // The page stays on the set it was copied from, so its texts do not change.
  EXPECT_EQ(page.Text(0, 1, 1), shown);
}

// The command reports itself as handled although it does nothing on this page, and it even leaves
// the selected range in place.
TEST(EnrichmentCommands, ClearDataAfrDisplayChangesNothing) {
  EnrichmentPage page;
  page.view->LoadTables();
  page.Select(0, 1, 2, 1, 5);
  const ParameterImage before = page.frame.Image();
  const QString text = page.Text(0, 1, 3);
  EXPECT_TRUE(page.view->OnCommand(kClearAfr));
  EXPECT_TRUE(page.frame.Image() == before);
  EXPECT_EQ(page.Text(0, 1, 3), text);
  EXPECT_TRUE(page.grid().RangeSelected);
}

}  // namespace
}  // namespace v9
