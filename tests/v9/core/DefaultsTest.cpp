/*
 * Checks the values a FrameModel starts with and the helpers that reset or convert parts of it.
 * The fixture runs ResetAllDefaults on a new model before each of its tests, so they see the
 * complete defaults and may change the model freely. The FrameModelTest cases build their own
 * model and see only what construction sets. Most table checks look at the ends of an axis and at
 * places where its step changes, not at each entry.
 */
#include "v9/core/Defaults.h"

#include <gtest/gtest.h>

#include <limits>

namespace v9 {
namespace {

class DefaultsTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetAllDefaults(f); }
  FrameModel f;
};

TEST_F(DefaultsTest, MapsHaveRpmAndTpsAxesAndZeroCells) {
  for (const MapTable* t : {&f.IgnitionTpsMapA, &f.IgnitionTpsMapB, &f.InjectionTpsMapA,
                            &f.InjectionKpaMapB, &f.SubThrottleMap, &f.AfrAnalyzeMapB}) {
    EXPECT_EQ(t->ColumnCount, 25);
    EXPECT_EQ(t->RowCount, 30);
    EXPECT_EQ(t->ColumnAxis[0], 1000);
    EXPECT_EQ(t->ColumnAxis[24], 13000);
    EXPECT_EQ(t->RowAxis[0], 100);
    // The row axis falls from 100 to 0. These two neighbouring entries, 48 and 45, fix its
    // position in the middle, where an axis shifted by one row would show.
    EXPECT_EQ(t->RowAxis[13], 48);
    EXPECT_EQ(t->RowAxis[14], 45);
    EXPECT_EQ(t->RowAxis[29], 0);
    // Runs over the whole 40 by 40 storage, beyond the 25 columns and 30 rows in use. ASSERT ends
    // the test at the first wrong cell instead of reporting up to 1600 of them.
    for (int r = 0; r < 40; ++r)
      for (int c = 0; c < 40; ++c) ASSERT_EQ(t->Cells[r][c], 0);
  }
}

TEST_F(DefaultsTest, SmallMapsHaveRpm15AndTheirOwnRowAxes) {
  for (const MapTable* t : {&f.InjectionTimingMap, &f.TrimIgnitionMapA, &f.TrimInjectionMapB}) {
    EXPECT_EQ(t->ColumnCount, 15);
    EXPECT_EQ(t->RowCount, 11);
    EXPECT_EQ(t->ColumnAxis[14], 15000);
    EXPECT_EQ(t->RowAxis[10], 0);
    EXPECT_EQ(t->RowAxis[1], 90);
  }
  // The quick shifter maps have a row axis of their own that starts at 200, not the one checked in
  // the loop above.
  EXPECT_EQ(f.QuickShifterMapA.RowAxis[0], 200);
  EXPECT_EQ(f.QuickShifterMapB.RowAxis[9], 20);
}

TEST_F(DefaultsTest, CorrectionTablesHaveTheirAxesAndRowCounts) {
  EXPECT_EQ(f.EctCorrectionA.ColumnCount, 25);
  EXPECT_EQ(f.EctCorrectionA.RowCount, 3);
  EXPECT_EQ(f.EctCorrectionB.ColumnAxis[1], 1000);
  EXPECT_EQ(f.EctCorrectionB.ColumnAxis[2], 2000);
  EXPECT_EQ(f.EctCorrectionB.ColumnAxis[24], 13000);
  EXPECT_EQ(f.IatCorrectionA.ColumnAxis[23], 5200);
  EXPECT_EQ(f.IatCorrectionA.ColumnAxis[24], 5500);
  // Two intake-air correction rows, so that they can be shown and edited.
  EXPECT_EQ(f.IatCorrectionA.RowCount, 2);
  EXPECT_EQ(f.IatCorrectionB.RowCount, 2);
}

TEST_F(DefaultsTest, TrimOxygenAndEngineScalars) {
  EXPECT_EQ(f.ColdStartTable.ColumnAxis[9], 4500);
  EXPECT_EQ(f.IdleStartTable.ColumnAxis[3], 2000);
  EXPECT_EQ(f.WidebandAfrTable.ColumnAxis[9], 1000);
  EXPECT_EQ(f.WidebandAfrTable.RowCount, 2);
  EXPECT_EQ(f.TpsVoltMax, 500);
  EXPECT_EQ(f.OxygenSensorTable.ColumnAxis[29], 3000);
  EXPECT_EQ(f.OxygenSensorTable.RowAxis[19], 5);
  EXPECT_EQ(f.OxygenSensorTable.RowAxis[20], 0);
  EXPECT_EQ(f.EngineParams[0], 1500);
  EXPECT_EQ(f.EngineParams[11], 11000);
  // Entries 16 and 17 are checked as a pair, a set value followed by 0, so a list that is shifted
  // by one fails here.
  EXPECT_EQ(f.EngineParams[16], 500);
  EXPECT_EQ(f.EngineParams[17], 0);
  EXPECT_EQ(f.RevLimitRpm, 15000);
  EXPECT_EQ(f.PitLaneSpeed, 58);
  EXPECT_EQ(f.VvaRpm, 6000);
  EXPECT_EQ(f.AccelerationParams[4], 300);
  EXPECT_EQ(f.AccelerationParams[12], 0);
}

TEST_F(DefaultsTest, CurvesAreRunningSums) {
  EXPECT_DOUBLE_EQ(f.SpeedCorrCurve[0].x, 0);
  EXPECT_NEAR(f.SpeedCorrCurve[1].x, 13.33, 1e-9);
  EXPECT_NEAR(f.SpeedCorrCurve[14].x, 186.62, 1e-9);
  // Fourteen steps of 13.33 give 186.62, and a fifteenth would give 199.95. The last point is
  // therefore exactly 200 and not the running sum.
  EXPECT_DOUBLE_EQ(f.SpeedCorrCurve[15].x, 200);
  EXPECT_DOUBLE_EQ(f.SpeedCorrCurve[7].y, 100);
  // Here the last point does keep the sum: 15 steps of 1066.67 make 16000.05, not a round 16000.
  // Adding step by step gathers small floating-point errors, hence the tolerance.
  EXPECT_NEAR(f.IgnPwCurve[15].x, 16000.05, 1e-6);
  EXPECT_NEAR(f.SpareCurve[15].x, 16000.05, 1e-6);
  EXPECT_EQ(f.IatCorrectionA.RowAxis[0], 0);
}

TEST_F(DefaultsTest, ResetDatalogLeavesTheLastFiveSamples) {
  // Marks both sides of the limit in each channel. The reset clears samples 0 to 79999 and leaves
  // 80000 to 80004 as they were.
  for (int ch = 0; ch < DatalogStore::kChannels; ++ch) {
    f.Sample(ch, 0) = 7;
    f.Sample(ch, 79999) = 7;
    f.Sample(ch, 80000) = 9;
    f.Sample(ch, 80004) = 9;
  }
  f.DatalogRecording = true;
  f.DatalogWriteIndex = 44;
  ResetDatalog(f);
  EXPECT_FALSE(f.DatalogRecording);
  EXPECT_EQ(f.DatalogWriteIndex, 0);
  EXPECT_EQ(f.DatalogChannelMax[14], 650);
  EXPECT_TRUE(f.DatalogChannelShown[15]);
  EXPECT_FALSE(f.DatalogChannelShown[16]);
  for (int ch = 0; ch < DatalogStore::kChannels; ++ch) {
    EXPECT_EQ(f.Sample(ch, 0), 0);
    EXPECT_EQ(f.Sample(ch, 79999), 0);
    EXPECT_EQ(f.Sample(ch, 80000), 9);
    EXPECT_EQ(f.Sample(ch, 80004), 9);
  }
}

TEST(FrameModelTest, ConstructionSetsTheNamedStartValues) {
  FrameModel f;
  EXPECT_EQ(f.EcuModelText, "No Model Found.");
  EXPECT_EQ(f.EcuSerialText, "None");
  EXPECT_FLOAT_EQ(f.MapIncDecStep, 0.01f);
  EXPECT_EQ(f.ProcessEnableFlags[8], 1);
  EXPECT_EQ(f.ProcessEnableFlags[9], 0);
  EXPECT_FLOAT_EQ(f.ManualTrimPoints[1][2].rpm, 5500);
  EXPECT_EQ(f.MapSet, 0);
}

TEST(FrameModelTest, TheStepTravelsThroughTheProfileAsRoundedHundredths) {
  struct Case {
    float step;
    int saved;
  };
  // 0.29f lies slightly below 0.29, so cutting off its hundredths would save 28, and rounding is
  // needed. For 21474836 the product must be formed in double, since a float would round it to
  // 2147483648, beyond an int. Larger values and infinity stop at the ends of int, and NaN becomes
  // 0.
  for (const Case& c : {Case{0.01f, 1}, Case{0.29f, 29}, Case{0.57f, 57}, Case{-2.0f, -200},
                        Case{0.004f, 0}, Case{0.006f, 1}, Case{21474836.0f, 2147483600},
                        Case{3e7f, 2147483647}, Case{-3e7f, -2147483647 - 1},
                        Case{std::numeric_limits<float>::infinity(), 2147483647},
                        Case{std::numeric_limits<float>::quiet_NaN(), 0}})
    EXPECT_EQ(IncDecStepToProfile(c.step), c.saved) << c.step;
  // A saved number must come back unchanged, or the step would drift a little with each save and
  // load.
  for (int hundredths : {1, 5, 29, 57, -200, 100, 12345})
    EXPECT_EQ(IncDecStepToProfile(IncDecStepFromProfile(hundredths)), hundredths) << hundredths;
  EXPECT_EQ(IncDecStepFromProfile(1), 0.01f);
  EXPECT_EQ(IncDecStepFromProfile(29), 0.29f);
  EXPECT_EQ(IncDecStepFromProfile(-200), -2.0f);
}

TEST(FrameModelTest, OnlyAFiniteStepWhoseHundredthsFitTheProfileIsTaken) {
  struct Case {
    double step;
    bool fits;
  };
  // The limits follow from int: 21474836.47 is 2147483647 hundredths, the largest that fits, and
  // one hundredth more is refused. On the negative side -21474836.49 is one below the smallest
  // int. Negative steps as such are allowed.
  for (const Case& c : {Case{0.01, true}, Case{-999999, true}, Case{21474836.47, true},
                        Case{21474836.48, false}, Case{-21474836.49, false}, Case{1e9, false},
                        Case{std::numeric_limits<double>::infinity(), false},
                        Case{std::numeric_limits<double>::quiet_NaN(), false}})
    EXPECT_EQ(IncDecStepFits(c.step), c.fits) << c.step;
}

// Replaces the redraw with a counter, so a test can see how often a function refreshes the live
// views.
struct CountingModel : FrameModel {
  int updates = 0;
  void UpdateLiveViews() override { ++updates; }
};

TEST(FrameModelTest, ClearLiveValuesZeroesAndShowsTheZeros) {
  CountingModel f;
  f.LiveRpm = 5000;
  f.LiveEnrichment[4] = 3;
  ClearLiveValues(f);
  EXPECT_EQ(f.LiveRpm, 0);
  EXPECT_EQ(f.LiveEnrichment[4], 0);
  EXPECT_EQ(f.updates, 1);
}

}  // namespace
}  // namespace v9
