/*
 * Checks how a ParameterImage is turned into pages of words and back. Most tests set a few values
 * in an image, pack one page with PackPage and compare single words; the others unpack words into
 * a second image, or over the same one, and compare values. Three kinds of rule are pinned down:
 * where a value sits and which offset it carries, what happens to values too large or small for a
 * word, and what unpacking must leave alone. Curve pages get tests of their own, since they hold a
 * sampled curve besides its points. The last test covers the choice of page number by routine and
 * map set.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "mini/core/EcuPages.h"

using mini::PackPage;
using mini::PageWords;
using mini::ParameterImage;
using mini::UnpackPage;

namespace {

// An image with its default contents, for tests that need filled tables and counts; the other
// tests start from a fresh image, in which unset cells count as zero.
std::unique_ptr<ParameterImage> Defaults() {
  auto im = std::make_unique<ParameterImage>();
  im->DefaultAll();
  return im;
}

// One expected word: `word` is its index within the page, not a byte offset.
struct WordCase {
  int page;
  int word;
  int expected;
};

}  // namespace

TEST(EcuPages, ValuesTravelInTheirWordsWithTheirOffsets) {
  auto im = std::make_unique<ParameterImage>();
  // Page 0 is no straight copy of the array. EngineParams[10] lands in word 8 and [12] in word 9,
  // two extras follow in words 10 and 11, words 12 and 19 stay zero, and [13] to [36] take words
  // 20 to 43.
  im->EngineParams[0] = 11;
  im->EngineParams[10] = 1010;
  im->EngineParams[12] = 1212;
  im->EngineParamsExtra[1] = 501;
  im->EngineParamsExtra[2] = 502;
  im->EngineParams[13] = 1313;
  im->EngineParams[36] = 3636;
  // Cells go row by row, raised by 6000 so that negative values fit an unsigned word: Cells[1][2]
  // is word 1 * 25 + 2 = 27 and holds 6000 + 6000 = 12000. The column axis starts at word 750 and
  // the row axis at 775, both without an offset.
  im->IgnitionTpsMapA.Cells[0][0] = -6000;
  im->IgnitionTpsMapA.Cells[1][2] = 6000;
  im->IgnitionTpsMapB.Cells[29][24] = 100;
  im->IgnitionTpsMapA.ColumnAxis[24] = 9000;
  im->IgnitionTpsMapA.RowAxis[29] = 77;
  // Injection maps use an offset of 10000 instead, so -10000 packs to 0 and 250 to 10250.
  im->InjectionKpaMapA.Cells[0][1] = -10000;
  im->InjectionTpsMapB.Cells[2][0] = 250;
  im->EctCorrectionB.ColumnAxis[0] = -40;  // below zero: held at 0
  im->EctCorrectionA.ColumnAxis[3] = 300;
  // The offset depends on the row here: row 0 adds 2000 (-150 becomes 1850), row 1 adds 1000 (20
  // becomes 1020) and row 2 adds nothing. The 25 axis words come first, so Cells[1][24] is word 25
  // + 25 + 24 = 74.
  im->EctCorrectionA.Cells[0][0] = -150;
  im->EctCorrectionA.Cells[1][24] = 20;
  im->EctCorrectionA.Cells[2][1] = 33;
  im->IatCorrectionA.Cells[1][0] = 7;
  im->BaroCorrectionA.Cells[0][24] = 5;
  im->IdleTpsTableA.ColumnAxis[0] = 12;
  im->IdleTpsTableA.Cells[0][24] = 99;
  im->OxygenSensorTable.Cells[1][29] = 4321;
  im->TpsVoltMin = 45;
  im->TpsVoltMax = 460;
  im->ColdStartTable.Cells[0][0] = -100;
  im->ColdStartTable.Cells[1][9] = -500;
  im->IdleStartTable.Cells[1][0] = 5;
  im->WidebandAfrTable.Cells[1][9] = 1470;
  // Trim maps have 15 columns, so Cells[10][14] is word 10 * 15 + 14 = 164, and -3000 + 3000 gives
  // 0. The ignition trim map shares the page from word 200 with an offset of 500.
  im->TrimInjectionMapB.Cells[10][14] = -3000;
  im->TrimInjectionMapB.RowAxis[10] = 8;
  im->TrimIgnitionMapB.Cells[0][1] = 10;
  im->TrimIgnitionMapB.ColumnAxis[14] = 15000;

  const WordCase cases[] = {
      {0, 0, 11},       {0, 8, 1010},     {0, 9, 1212},     {0, 10, 501},   {0, 11, 502},
      {0, 12, 0},       {0, 19, 0},       {0, 20, 1313},    {0, 43, 3636},  {0, 44, 0},
      {1, 0, 0},        {1, 27, 12000},   {1, 1, 6000},     {1, 774, 9000}, {1, 804, 77},
      {2, 749, 6100},  {7, 1, 0},        {7, 0, 10000},    {10, 50, 10250}, {18, 0, 0},
      {17, 3, 300},     {17, 25, 1850},   {17, 74, 1020},   {17, 76, 33},   {17, 150, 1007},
      {17, 299, 2005},  {17, 325, 12},    {17, 374, 99},    {17, 375, 0},   {21, 59, 4321},
      {22, 0, 45},      {22, 1, 460},     {22, 30, 5900},   {22, 49, 0},    {22, 70, 10005},
      {22, 109, 1470},  {25, 164, 0},     {25, 190, 8},     {25, 201, 510}, {25, 379, 15000},
      {25, 200, 500},   {24, 0, 3000},
  };
  for (const auto& c : cases) {
    const PageWords words = PackPage(*im, c.page);
    EXPECT_EQ(words[c.word], c.expected) << "page " << c.page << " word " << c.word;
  }
}

TEST(EcuPages, EveryPageWithALayoutComesBackUnchangedFromARoundTrip) {
  auto im = Defaults();
  im->EngineParams[12] = 4242;
  // Ids without a layout are skipped, because UnpackPage refuses them. The comparison is between
  // packed words, so values that no page carries do not matter.
  for (int id = 0; id <= 26; ++id) {
    if (!mini::HasPageLayout(id)) continue;
    const PageWords sent = PackPage(*im, id);
    auto copy = std::make_unique<ParameterImage>();
    ASSERT_TRUE(UnpackPage(*copy, id, sent)) << id;
    EXPECT_EQ(PackPage(*copy, id), sent) << "page " << id;
  }
  // And the values themselves, for the tables of both sets.
  auto back = std::make_unique<ParameterImage>(*im);
  // Blanking these tables in a full copy proves that the values come from the unpacked pages and
  // not from the copy.
  back->IgnitionTpsMapB = {};
  back->EctCorrectionB = {};
  back->TrimIgnitionMapA = {};
  back->IgnPwCurve[3] = {};
  for (int id : {2, 18, 24, 19}) UnpackPage(*back, id, PackPage(*im, id));
  for (int r = 0; r < 30; ++r)
    for (int c = 0; c < 25; ++c)
      ASSERT_EQ(back->IgnitionTpsMapB.Cells[r][c], im->IgnitionTpsMapB.Cells[r][c]);
  EXPECT_EQ(back->EctCorrectionB.ColumnAxis[24], im->EctCorrectionB.ColumnAxis[24]);
  EXPECT_EQ(back->TrimIgnitionMapA.Cells[10][14], im->TrimIgnitionMapA.Cells[10][14]);
  EXPECT_EQ(back->IgnPwCurve[3].rpm, std::trunc(im->IgnPwCurve[3].rpm));  // whole rpm travel
  EXPECT_DOUBLE_EQ(back->IgnPwCurve[3].value, im->IgnPwCurve[3].value);
  EXPECT_EQ(back->EngineParams[12], 4242);
}

TEST(EcuPages, ReadingLeavesCountsAndUnnamedValuesAlone) {
  auto im = Defaults();
  const auto before = std::make_unique<ParameterImage>(*im);
  PageWords zero{};
  // Page 23 has no layout: the call returns false and the image stays as it was.
  EXPECT_FALSE(UnpackPage(*im, 23, zero));
  EXPECT_EQ(im->IgnitionTpsMapA, before->IgnitionTpsMapA);

  // Zero words are real values, not blanks: a cell becomes 0 - 6000 = -6000, while an axis entry,
  // which has no offset, becomes 0.
  ASSERT_TRUE(UnpackPage(*im, 1, zero));
  EXPECT_EQ(im->IgnitionTpsMapA.Cells[0][0], -6000);
  EXPECT_EQ(im->IgnitionTpsMapA.Cells[29][24], -6000);
  EXPECT_EQ(im->IgnitionTpsMapA.ColumnAxis[0], 0);
  EXPECT_EQ(im->IgnitionTpsMapA.ColumnCount, before->IgnitionTpsMapA.ColumnCount);
  EXPECT_EQ(im->IgnitionTpsMapA.RowCount, before->IgnitionTpsMapA.RowCount);
  EXPECT_EQ(im->IgnitionTpsMapB, before->IgnitionTpsMapB);

  ASSERT_TRUE(UnpackPage(*im, 7, zero));
  EXPECT_EQ(im->InjectionKpaMapA.Cells[3][3], -10000);

  // These two entries have no word on page 0, so a read must not clear them.
  im->EngineParams[8] = 8;
  im->EngineParamsExtra[0] = 9;
  ASSERT_TRUE(UnpackPage(*im, 0, zero));
  EXPECT_EQ(im->EngineParams[8], 8);
  EXPECT_EQ(im->EngineParamsExtra[0], 9);
}

TEST(EcuPages, OutOfRangeValuesAreHeldAtTheWordLimitsNotWrapped) {
  auto im = std::make_unique<ParameterImage>();
  im->IgnitionTpsMapA.Cells[0][0] = -7000;  // below the offset
  im->IgnitionTpsMapA.Cells[0][1] = 70000;
  im->EngineParams[0] = -1;
  // One above the largest 16-bit word; wrapping would turn it into 0 instead of 65535.
  im->EngineParams[1] = 65536;
  const PageWords p1 = PackPage(*im, 1);
  EXPECT_EQ(p1[0], 0);
  EXPECT_EQ(p1[1], 65535);
  const PageWords p0 = PackPage(*im, 0);
  EXPECT_EQ(p0[0], 0);
  EXPECT_EQ(p0[1], 65535);
}

namespace {

// Sixteen points 600 rpm apart from `firstRpm`, values from `firstValue`
// in steps of `step`.
void FillCurve(mini::CurvePoint (&c)[16], double firstRpm, double firstValue, double step) {
  for (int k = 0; k < 16; ++k) c[k] = {firstRpm + 600.0 * k, firstValue + step * k};
}

}  // namespace

TEST(EcuPages, CurvePagesHoldTheCurveEverySixtyRpmAndItsPoints) {
  auto im = std::make_unique<ParameterImage>();
  FillCurve(im->IgnPwCurve, 600, 1.00, 0.10);  // last point at 9,600 rpm
  const PageWords w = PackPage(*im, 19);
  for (int n = 0; n <= 9; ++n) EXPECT_EQ(w[n], 100) << n;
  EXPECT_EQ(w[10], 100);   // the first segment starts at the first point
  EXPECT_EQ(w[15], 105);   // half way to 1.10
  EXPECT_EQ(w[20], 110);
  EXPECT_EQ(w[160], 250);  // the last point, 9,600 rpm
  EXPECT_EQ(w[161], 0);    // above the last point
  EXPECT_EQ(w[331], 0);
  EXPECT_EQ(w[332], 600);
  EXPECT_EQ(w[347], 9600);
  EXPECT_EQ(w[348], 100);
  EXPECT_EQ(w[363], 250);
  EXPECT_EQ(w[364], 0);

  // A curve reaching past 15,960 rpm: words 267..331 repeat word 266.
  FillCurve(im->InjDegCurve, 3000, 100.0, 10.0);  // 3,000 .. 12,000 rpm
  // Word 266 stands for 266 * 60 = 15,960 rpm, between point 14 (11,400 rpm, 240.0) and this one.
  // Interpolation gives about 281.45, so the word exceeds the 24000 of point 14.
  im->InjDegCurve[15] = {18000, 300.0};
  const PageWords d = PackPage(*im, 20);
  EXPECT_EQ(d[266], d[267]);
  EXPECT_EQ(d[266], d[331]);
  EXPECT_GT(d[266], 24000);
}

TEST(EcuPages, CurveValuesAreHeldAtEachPageLimit) {
  auto im = std::make_unique<ParameterImage>();
  FillCurve(im->InjDegCurve, 600, 100.0, 0.0);
  // Times 100 this is 70000, above the 65534 limit of page 20, so it reads back as 655.34. Page 19
  // has a lower limit of 50000, which 600.0 reaches below.
  im->InjDegCurve[5].value = 700.00;
  FillCurve(im->IgnPwCurve, 600, 1.0, 0.0);
  im->IgnPwCurve[0].value = 600.0;
  im->IgnPwCurve[1].value = -5.0;  // the slope falls below zero
  const PageWords d = PackPage(*im, 20);
  EXPECT_EQ(d[348 + 5], 65534);
  EXPECT_EQ(d[60], 65534);  // 3,600 rpm, point 5
  auto back = std::make_unique<ParameterImage>();
  UnpackPage(*back, 20, d);
  EXPECT_DOUBLE_EQ(back->InjDegCurve[5].value, 655.34);

  const PageWords p = PackPage(*im, 19);
  EXPECT_EQ(p[0], 50000);
  EXPECT_EQ(p[348], 50000);
  EXPECT_EQ(p[349], 0);  // negative point value held at 0
  EXPECT_EQ(p[20], 0);
}

TEST(EcuPages, HundredthsOfACurveValueSurviveASendAndRead) {
  auto im = std::make_unique<ParameterImage>();
  FillCurve(im->IgnPwCurve, 600, 1.15, 0.01);
  const PageWords w = PackPage(*im, 19);
  // In binary floating point 1.15 * 100 falls just short of 115, so cutting off the fraction would
  // give 114; the value has to be rounded.
  EXPECT_EQ(w[348], 115);
  auto back = std::make_unique<ParameterImage>();
  UnpackPage(*back, 19, w);
  for (int k = 0; k < 16; ++k) EXPECT_DOUBLE_EQ(back->IgnPwCurve[k].value, std::round(im->IgnPwCurve[k].value * 100) / 100) << k;
}

TEST(EcuPages, CurvesWithRepeatedOrWildPointsStayInsideThePage) {
  auto im = std::make_unique<ParameterImage>();
  FillCurve(im->IgnPwCurve, 600, 1.0, 0.1);
  // Two points at one speed make a segment of width zero, over which a slope would divide by zero.
  im->IgnPwCurve[4].rpm = im->IgnPwCurve[3].rpm;  // zero-width segment
  im->IgnPwCurve[15].rpm = 1e9;
  im->IgnPwCurve[0].rpm = -1e9;
  const PageWords w = PackPage(*im, 19);
  EXPECT_EQ(w[332], 0);
  EXPECT_EQ(w[347], 50000);
  for (int n = 364; n < mini::kPageWordCount; ++n) ASSERT_EQ(w[n], 0) << n;
}

TEST(EcuPages, CurveValuesFarBeyondAnyWordOrNotNumbersAreHeldAtTheLimits) {
  // A parameter file can hold any number in a curve.
  struct Case {
    double value;
    int word;
  };
  // Converting a NaN or an out-of-range double to an integer is undefined in C++, so the limits
  // must apply before the conversion. NaN has to come out as 0.
  const Case cases[] = {{1e300, 50000}, {-1e300, 0}, {HUGE_VAL, 50000}, {std::nan(""), 0}};
  for (const Case& c : cases) {
    auto im = std::make_unique<ParameterImage>();
    FillCurve(im->IgnPwCurve, 600, 1.0, 0.0);
    im->IgnPwCurve[0].value = c.value;
    const PageWords w = PackPage(*im, 19);
    EXPECT_EQ(w[348], c.word) << c.value;  // the point itself
    EXPECT_EQ(w[0], c.word) << c.value;    // the speeds below it
  }
}

#include "mini/core/PageRoutines.h"

// A MapSet other than 0 or 1 picks no set: a group's routine then moves no
// page, as its page stores and loads no table.
TEST(EcuPages, EachRoutineMovesThePageOfTheChosenSet) {
  using mini::PageRoutine;
  struct Case { PageRoutine routine; int setA; int setB; int noSet; };
  // Curves, oxygen sensor and trim setup have one page for both sets, so even an unknown set
  // yields their page.
  const Case cases[] = {
      {PageRoutine::IgnitionTps, 1, 2, -1},    {PageRoutine::InjectionKpa, 7, 8, -1},
      {PageRoutine::InjectionTps, 9, 10, -1},  {PageRoutine::Enrichment, 17, 18, -1},
      {PageRoutine::IgnPwCurve, 19, 19, 19},   {PageRoutine::InjDegCurve, 20, 20, 20},
      {PageRoutine::OxygenSensor, 21, 21, 21}, {PageRoutine::TrimSetup, 22, 22, 22},
      {PageRoutine::TrimTuning, 24, 25, -1},   {PageRoutine::None, -1, -1, -1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(mini::PageIdOfRoutine(c.routine, 0), c.setA);
    EXPECT_EQ(mini::PageIdOfRoutine(c.routine, 1), c.setB);
    for (int mapSet : {2, -1}) EXPECT_EQ(mini::PageIdOfRoutine(c.routine, mapSet), c.noSet) << mapSet;
  }
}
