// The built-in parameter defaults: shapes, axes and spot values.
#include <gtest/gtest.h>

#include <memory>

#include "FakeLink.h"
#include "mini/core/ParameterImage.h"

namespace mini {
namespace {

// Every test gets its own image with all defaults set, so a test may overwrite tables without
// affecting the next one.
class Defaults : public ::testing::Test {
 protected:
  void SetUp() override { p->DefaultAll(); }
  std::unique_ptr<ParameterImage> p = std::make_unique<ParameterImage>();
};

// The table is a pointer to member, so one row of the list can be applied to any image. The first
// and last values are axis breakpoints, and cell is the value that every used cell must hold.
struct Shape {
  const char* name;
  MapTable ParameterImage::*table;
  int columns, rows;
  int firstColumn, lastColumn;
  int firstRow, lastRow;
  int cell;
};

TEST_F(Defaults, EveryTableHasItsShapeAxesAndCells) {
  const Shape shapes[] = {
      {"IgnitionTpsMapA", &ParameterImage::IgnitionTpsMapA, 25, 30, 1000, 13000, 100, 0, 0},
      {"InjectionKpaMapB", &ParameterImage::InjectionKpaMapB, 25, 30, 1000, 13000, 100, 0, 0},
      {"AfrAnalyzeMapB", &ParameterImage::AfrAnalyzeMapB, 25, 30, 1000, 13000, 100, 0, 0},
      {"Page8TableA", &ParameterImage::Page8TableA, 25, 30, 1000, 13000, 100, 0, 5000},
      {"Page3TableB", &ParameterImage::Page3TableB, 25, 30, 1000, 12000, 140, 20, 0},
      {"Page6TableA", &ParameterImage::Page6TableA, 25, 30, 1000, 12000, 140, 20, 0},
      {"TrimIgnitionMapA", &ParameterImage::TrimIgnitionMapA, 15, 11, 1000, 15000, 100, 0, 0},
      {"AfrDatalogTableB", &ParameterImage::AfrDatalogTableB, 15, 11, 1000, 15000, 100, 0, 0},
      {"EctCorrectionA", &ParameterImage::EctCorrectionA, 25, 3, 0, 13000, 0, 0, 0},
      {"IatCorrectionB", &ParameterImage::IatCorrectionB, 25, 2, 600, 5500, 0, 0, 0},
      {"HumidityCorrectionA", &ParameterImage::HumidityCorrectionA, 25, 2, 4200, 9000, 0, 0, 0},
      {"BaroCorrectionB", &ParameterImage::BaroCorrectionB, 25, 2, 5300, 10100, 0, 0, 0},
      {"IdleTpsTableA", &ParameterImage::IdleTpsTableA, 25, 1, 0, 10000, 0, 0, 0},
      {"ColdStartTable", &ParameterImage::ColdStartTable, 10, 2, 0, 4500, 0, 0, 0},
      {"IdleStartTable", &ParameterImage::IdleStartTable, 10, 2, 0, 14000, 0, 0, 0},
      {"WidebandAfrTable", &ParameterImage::WidebandAfrTable, 10, 2, 100, 1000, 0, 0, 0},
      {"OxygenSensorTable", &ParameterImage::OxygenSensorTable, 30, 2, 100, 3000, 100, 95, 0},
  };
  for (const Shape& s : shapes) {
    SCOPED_TRACE(s.name);
    const MapTable& t = (*p).*(s.table);
    EXPECT_EQ(t.ColumnCount, s.columns);
    EXPECT_EQ(t.RowCount, s.rows);
    EXPECT_EQ(t.ColumnAxis[0], s.firstColumn);
    EXPECT_EQ(t.ColumnAxis[s.columns - 1], s.lastColumn);
    // The slot just behind the last breakpoint must be zero, so an axis does not run on past its
    // column count.
    EXPECT_EQ(t.ColumnAxis[s.columns], 0);
    EXPECT_EQ(t.RowAxis[0], s.firstRow);
    // With a single row the first breakpoint is also the last, so the lastRow of such a table is
    // not looked at.
    if (s.rows > 1) {
      EXPECT_EQ(t.RowAxis[s.rows - 1], s.lastRow);
    }
    for (int r = 0; r < s.rows; ++r)
      for (int c = 0; c < s.columns; ++c) ASSERT_EQ(t.Cells[r][c], s.cell) << r << "," << c;
  }
  for (const MapTable& t : p->TuningAfrTables) {
    EXPECT_EQ(t.ColumnCount, 15);
    EXPECT_EQ(t.RowCount, 11);
  }
}

// From 100 thirteen steps of 4 lead to 48 at row 13, and sixteen steps of 3 from there end exactly
// at 0 in row 29.
TEST_F(Defaults, TheTpsRowAxisFallsBy4ThenBy3) {
  const MapTable& t = p->IgnitionTpsMapA;
  EXPECT_EQ(t.RowAxis[13], 48);
  EXPECT_EQ(t.RowAxis[14], 45);
  EXPECT_EQ(t.RowAxis[29], 0);
  EXPECT_EQ(t.ColumnAxis[1], 1500);
}

// The columns rise by 300 up to 2500 and then jump by 500. In the rows, steps of 2 from 140 reach
// 124 at row 8; the next row is 120, so 122 is left out, and fifteen more steps of 2 give 90 at
// row 24.
TEST_F(Defaults, TheLoadAxesOfPages3And6SkipAsTheyShould) {
  const MapTable& t = p->Page3TableA;
  const int columns[] = {1000, 1300, 1600, 1900, 2200, 2500, 3000};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(t.ColumnAxis[i], columns[i]);
  EXPECT_EQ(t.RowAxis[8], 124);
  EXPECT_EQ(t.RowAxis[9], 120);
  EXPECT_EQ(t.RowAxis[24], 90);
  const int tail[] = {85, 80, 60, 40, 20};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(t.RowAxis[25 + i], tail[i]);
}

// The spots sit where the spacing changes near the end of an axis: 8800 is followed by 9500, and
// the last idle column is 10000. A formula with one constant step would miss them.
TEST_F(Defaults, TheEnrichmentAxesHoldHundredths) {
  EXPECT_EQ(p->EctCorrectionB.ColumnAxis[1], 1000);
  EXPECT_EQ(p->EctCorrectionB.ColumnAxis[2], 2000);
  EXPECT_EQ(p->IatCorrectionA.ColumnAxis[23], 5200);
  EXPECT_EQ(p->IdleTpsTableB.ColumnAxis[22], 8800);
  EXPECT_EQ(p->IdleTpsTableB.ColumnAxis[23], 9500);
  EXPECT_EQ(p->IdleStartTable.ColumnAxis[4], 4000);
}

// The axis falls by 5 from 100, so slot 19 holds 100 - 19 * 5 = 5. The row count stays 2, so a
// loop bounded by it sees just 100 and 95; resizing the axis to the row count would lose the other
// eighteen values.
TEST_F(Defaults, TheOxygenRowAxisHoldsTwentyFallingValuesDespiteTwoRows) {
  EXPECT_EQ(p->OxygenSensorTable.RowAxis[19], 5);
  EXPECT_EQ(p->OxygenSensorTable.RowAxis[20], 0);
}

// Fifteen steps of 1026.67 from 600 end at 16000.05, not at a round 16000. The last point must
// keep that excess, hence the check that it differs from 16000; the tolerances only allow for
// rounding in the sums.
TEST_F(Defaults, TheCurvesRiseBy1026_67FromRpm600) {
  for (const CurvePoint* curve : {p->IgnPwCurve, p->InjDegCurve}) {
    EXPECT_DOUBLE_EQ(curve[0].rpm, 600.0);
    EXPECT_NEAR(curve[1].rpm, 1626.67, 1e-9);
    EXPECT_NEAR(curve[15].rpm, 16000.05, 1e-6);
    EXPECT_NE(curve[15].rpm, 16000.0);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(curve[i].value, 0.0);
  }
}

// The pairs are index and value. Only these entries are pinned down, so a changed default
// elsewhere in the array goes unnoticed here.
TEST_F(Defaults, EngineParametersAndCalibration) {
  const std::pair<int, int> spots[] = {{0, 1600}, {1, 20},  {3, 400},  {4, 900}, {7, 5},
                                       {8, 50},   {10, 90}, {11, 11000}, {12, 130}, {13, 2},
                                       {16, 1},   {19, 150}, {24, 100}, {30, 1},  {36, 100}};
  for (auto [i, v] : spots) EXPECT_EQ(p->EngineParams[i], v) << i;
  EXPECT_EQ(p->EngineParamsExtra[1], 10);
  EXPECT_EQ(p->EngineParamsExtra[2], 5200);
  EXPECT_EQ(p->TpsVoltMin, 0);
  EXPECT_EQ(p->TpsVoltMax, 500);
}

// Values are planted outside the default shapes, then four single resets run instead of
// DefaultAll. They clear to different depths: the ignition map loses even cell 35,35, the ECT axis
// is cleared at slot 28 but not at 35, and the cold start table loses its cells while both planted
// axis values stay.
TEST_F(Defaults, AnEnlargedTableReturnsToItsShapeAndTheTrimSetupKeepsItsOuterSlots) {
  p->IgnitionTpsMapA.ColumnCount = 30;
  p->IgnitionTpsMapA.ColumnAxis[27] = 99;
  p->IgnitionTpsMapA.Cells[35][35] = 7;
  p->EctCorrectionA.ColumnAxis[28] = 99;
  p->EctCorrectionA.ColumnAxis[35] = 98;
  p->ColdStartTable.ColumnAxis[26] = 99;
  p->ColdStartTable.RowAxis[0] = 97;
  p->ColdStartTable.Cells[1][3] = 5;
  // None of the four resets may touch this entry, although it shares an array with values that
  // DefaultAll sets.
  p->EngineParamsExtra[0] = 3;
  p->DefaultIgnitionTpsMapA();
  p->DefaultEnrichmentA();
  p->DefaultTrimSetup();
  p->DefaultEngineParamPage();
  EXPECT_EQ(p->IgnitionTpsMapA.ColumnCount, 25);
  EXPECT_EQ(p->IgnitionTpsMapA.ColumnAxis[27], 0);
  EXPECT_EQ(p->IgnitionTpsMapA.Cells[35][35], 0);
  EXPECT_EQ(p->EctCorrectionA.ColumnAxis[28], 0);
  EXPECT_EQ(p->EctCorrectionA.ColumnAxis[35], 98);
  EXPECT_EQ(p->ColdStartTable.ColumnAxis[26], 99);
  EXPECT_EQ(p->ColdStartTable.RowAxis[0], 97);
  EXPECT_EQ(p->ColdStartTable.Cells[1][3], 0);
  EXPECT_EQ(p->EngineParamsExtra[0], 3);
}

// Both members point to tables of the same page: reset is the one of the current set, kept its
// twin of the other set.
struct FileNewCase {
  int tab;
  int set;
  MapTable ParameterImage::*reset;
  MapTable ParameterImage::*kept;
};

// Each case marks both sets of a page with 1234 and expects only the current one to return to 0.
// The frame is itself a parameter image, so the pointers to member apply to it directly.
TEST(FileNew, ResetsOnlyThePageOnShowAndTheCurrentSet) {
  const FileNewCase cases[] = {
      {0, 0, &ParameterImage::IgnitionTpsMapA, &ParameterImage::IgnitionTpsMapB},
      {1, 1, &ParameterImage::InjectionKpaMapB, &ParameterImage::InjectionKpaMapA},
      {2, 0, &ParameterImage::InjectionTpsMapA, &ParameterImage::InjectionTpsMapB},
      {3, 1, &ParameterImage::BaroCorrectionB, &ParameterImage::BaroCorrectionA},
      {4, 0, &ParameterImage::AfrAnalyzeMapA, &ParameterImage::AfrAnalyzeMapB},
      {6, 1, &ParameterImage::TrimIgnitionMapB, &ParameterImage::TrimIgnitionMapA},
      {7, 0, &ParameterImage::AfrDatalogTableA, &ParameterImage::AfrDatalogTableB},
  };
  for (const FileNewCase& c : cases) {
    SCOPED_TRACE(c.tab);
    // A new frame for each case starts the load counters afresh, so the one load expected at the
    // end belongs to this File New alone.
    auto f = std::make_unique<minitest::RecordingFrame>();
    f->PagesReady = 1;
    f->tab = c.tab;
    f->MapSet = c.set;
    ((*f).*(c.reset)).Cells[0][0] = 1234;
    ((*f).*(c.kept)).Cells[0][0] = 1234;
    f->IgnitionTpsMapA.Cells[1][1] = c.tab == 0 ? 0 : 55;  // another page's table
    f->OnFileNew();
    EXPECT_EQ(((*f).*(c.reset)).Cells[0][0], 0);
    EXPECT_EQ(((*f).*(c.kept)).Cells[0][0], 1234);
    if (c.tab != 0) {
      EXPECT_EQ(f->IgnitionTpsMapA.Cells[1][1], 55);
    }
    EXPECT_EQ(f->pages[c.tab].loads, 1);
  }
}

// The steps build on one frame: the first call must do nothing because PagesReady is not set, and
// the second, the same but for that flag, restores 500. The last part then moves to page 0 with a
// set that is neither 0 nor 1.
TEST(FileNew, OnTheTrimSetupResetsTheCalibrationAndWaitsForThePagesToBeReady) {
  auto f = std::make_unique<minitest::RecordingFrame>();
  f->tab = 5;
  f->TpsVoltMax = 321;
  f->OnFileNew();
  EXPECT_EQ(f->TpsVoltMax, 321);  // pages not ready yet
  f->PagesReady = 1;
  f->OnFileNew();
  EXPECT_EQ(f->TpsVoltMax, 500);
  f->MapSet = 2;
  f->tab = 0;
  f->IgnitionTpsMapA.Cells[0][0] = 9;
  f->OnFileNew();
  EXPECT_EQ(f->IgnitionTpsMapA.Cells[0][0], 9);  // no set: no reset, still reloaded
  // The earlier calls were made with page 5 on show, so the single load of page 0 comes from the
  // last call.
  EXPECT_EQ(f->pages[0].loads, 1);
}

}  // namespace
}  // namespace mini
