/*
 * Checks PackPage and UnpackPage, which turn a parameter image and its ten process flags into the
 * 16-bit words of an ECU page and back, for pages 0 to 17. One test sends a fully filled image
 * through the pages into another filled image and compares the result with a hand-built
 * expectation, so a lost value and a wrongly touched one both show. Table-driven tests pin single
 * words, their offsets and their limits. The remaining tests cover the two curve pages, 9 and 17,
 * which hold a resampled curve as well as its points, and what a page read must leave alone. Each
 * test builds its own images, so no state passes between tests.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "v9/core/PageImage.h"

namespace v9 {
namespace {

// Joins the two things a page call takes separately, so that copying one object snapshots both.
// The tests keep it on the heap through make_unique.
struct Image {
  ParameterImage p;
  // Kept outside the parameters, so comparing p does not cover them. They travel in page 0 at
  // words 50 to 59.
  int flags[10] = {};
};

// Gives every table in a fixed order, so index t means the same table in two images and they can
// be compared pairwise. The pointers point into p and hold only while that image lives. A table
// missing from this list is neither filled by FillDistinct nor compared word by word.
std::vector<MapTable*> AllTables(ParameterImage& p) {
  std::vector<MapTable*> t = {
      &p.IgnitionTpsMapA,  &p.IgnitionTpsMapB,   &p.InjectionTpsMapA,   &p.InjectionTpsMapB,
      &p.InjectionKpaMapA, &p.InjectionKpaMapB,  &p.InjectionTimingMap, &p.EctCorrectionA,
      &p.EctCorrectionB,   &p.IatCorrectionA,    &p.IatCorrectionB,     &p.TrimIgnitionMapA,
      &p.TrimIgnitionMapB, &p.TrimInjectionMapA, &p.TrimInjectionMapB,  &p.QuickShifterMapA,
      &p.QuickShifterMapB, &p.OxygenSensorTable, &p.ColdStartTable,     &p.IdleStartTable,
      &p.WidebandAfrTable, &p.SubThrottleMap,    &p.AfrAnalyzeMapA,     &p.AfrAnalyzeMapB};
  for (auto& s : p.SpareMapTables) t.push_back(&s);
  return t;
}

// Every element of the image gets its own value (seeded, so that two images
// differ everywhere), inside what the pages can carry.
void FillDistinct(Image& im, int seed) {
  int n = seed;
  // Yields 1 to 5000 and then starts again, so values do repeat within one image. What matters is
  // the distance between seeds: 7 and 3001 are 2994 apart, not a multiple of 5000, so the same
  // element never gets the same value in both images. That holds only while both images draw in
  // the same order.
  auto next = [&] { return (n++ % 5000) + 1; };
  ParameterImage& p = im.p;
  for (MapTable* t : AllTables(p))
    for (int i = 0; i < MapTable::kWords; ++i) t->Raw(i) = next();
  // Replaces the values just given to this table. Its page carries tenths of a cell, so only
  // multiples of ten come back unchanged: 50 travels as 5 and returns as 50, whereas 57 would
  // return as 50. The multiplied axis values still fit, as 50000 is below 65535.
  for (int i = 0; i < MapTable::kWords; ++i) p.InjectionTimingMap.Raw(i) = next() * 10;
  for (int k = 0; k < 50; ++k) {
    // The seed shifts both coordinates, so the image that gets packed needs a small one. With seed
    // 7, point 15 lies at 15007 rpm and 15.50 ms, which is sent as 1550. With seed 3001 the widths
    // start at 3002 ms, far above the limit of 50000 hundredths, but that image is only written
    // to.
    p.IgnPwCurve[k] = {600.0 + 960 * k + seed, 1.0 + 0.5 * k + seed};
    // Speeds travel in hundredths and corrections as whole numbers, so steps of 12.5 and of 1 both
    // survive the trip exactly. Seed 7 puts point 15 at 194.5 km/h, sent as 19450.
    p.SpeedCorrCurve[k] = {12.5 * k + seed, 100.0 + k + seed};
    p.SpareCurve[k] = {double(next()), double(next())};
  }
  for (auto& e : p.EngineParams) e = next();
  for (auto& e : p.AccelerationParams) e = next();
  // Overrides the value from the loop above, because this parameter is sent as 101 minus itself
  // and anything above 101 is cut to 0. The formula stays within 3 to 92: seed 7 gives 10, sent as
  // 91, and seed 3001 gives 34.
  p.AccelerationParams[2] = seed % 90 + 3;
  for (int* v : {&p.TpsVoltMin, &p.TpsVoltMax, &p.SubTpsVoltMin, &p.SubTpsVoltMax, &p.RevLimitRpm,
                 &p.SwitchMode, &p.LaunchControlRpm, &p.PitLaneSpeed, &p.ShiftLightRpm, &p.VvaRpm})
    *v = next();
  for (auto& curve : p.ManualTrimPoints)
    for (auto& point : curve) point = {float(next()), float(next())};
  p.MapIncDecStep = float(seed);
  for (auto& f : im.flags) f = next();
}

// Copies back from `old` what a page does not carry: the counts, the cells
// outside the rows x columns the page moves, and the axis entries beyond
// them (all of an axis that does not travel).
void KeepOutside(MapTable& expected, const MapTable& old, int rows, int columns, bool columnAxis,
                 bool rowAxis) {
  // `expected` begins as a copy of the source image, and this puts back the target's former
  // values. Counts are restored for every table, whatever its size.
  expected.ColumnCount = old.ColumnCount;
  expected.RowCount = old.RowCount;
  for (int r = 0; r < 40; ++r)
    for (int c = 0; c < 40; ++c)
      if (r >= rows || c >= columns) expected.Cells[r][c] = old.Cells[r][c];
  // Starting at `columns` keeps the entries that travelled and restores the rest. Starting at 0
  // restores the whole axis, for a page that sends none.
  for (int k = columnAxis ? columns : 0; k < 40; ++k) expected.ColumnAxis[k] = old.ColumnAxis[k];
  for (int k = rowAxis ? rows : 0; k < 40; ++k) expected.RowAxis[k] = old.RowAxis[k];
}

// The target starts out full of foreign values rather than zeros. A word the pages fail to write
// then keeps a value from seed 3001, and a write outside a page's share destroys one, so both
// errors show up in the comparison.
TEST(PageImageTest, AllPagesRoundTripAFullImageAndTouchNothingElse) {
  auto source = std::make_unique<Image>();
  auto target = std::make_unique<Image>();
  FillDistinct(*source, 7);
  FillDistinct(*target, 3001);
  // Must be taken before the pages are unpacked, since it is the only record of what the target
  // held.
  const auto before = std::make_unique<Image>(*target);

  // Each page is packed from the source and unpacked into the same target, so the result is the
  // sum of all eighteen. A page that disturbed the work of an earlier one would be seen too.
  for (int page = 0; page < 18; ++page)
    UnpackPage(target->p, target->flags, page, PackPage(source->p, source->flags, page));

  // The expectation is the source image with everything the pages do not carry replaced by the
  // target's earlier content. Anything not replaced below is therefore claimed to travel.
  auto expected = std::make_unique<Image>(*source);
  ParameterImage& e = expected->p;
  const ParameterImage& old = before->p;
  // These tables fill pages 1 to 6, one each: 750 cells row by row, the 25 column axis entries
  // from word 750 and the 30 row axis entries from word 775. Only the first entry spells out
  // std::pair; the others take their type from it.
  for (auto [exp, o] : {std::pair{&e.IgnitionTpsMapA, &old.IgnitionTpsMapA},
                        {&e.IgnitionTpsMapB, &old.IgnitionTpsMapB},
                        {&e.InjectionTpsMapA, &old.InjectionTpsMapA},
                        {&e.InjectionTpsMapB, &old.InjectionTpsMapB},
                        {&e.InjectionKpaMapA, &old.InjectionKpaMapA},
                        {&e.InjectionKpaMapB, &old.InjectionKpaMapB}})
    KeepOutside(*exp, *o, 30, 25, true, true);
  // A block of this size takes 191 words: 165 cells, then the column axis from word 165 and the
  // row axis from word 180. Pages 13 and 14 hold two blocks each, injection trim from word 0 and
  // ignition trim from word 200.
  for (auto [exp, o] : {std::pair{&e.InjectionTimingMap, &old.InjectionTimingMap},
                        {&e.TrimIgnitionMapA, &old.TrimIgnitionMapA},
                        {&e.TrimIgnitionMapB, &old.TrimIgnitionMapB},
                        {&e.TrimInjectionMapA, &old.TrimInjectionMapA},
                        {&e.TrimInjectionMapB, &old.TrimInjectionMapB},
                        {&e.QuickShifterMapA, &old.QuickShifterMapA},
                        {&e.QuickShifterMapB, &old.QuickShifterMapB}})
    KeepOutside(*exp, *o, 11, 15, true, true);
  // Pages 7 and 8 put the column axis before the cells: ECT axis at 0 to 24, its three rows up to
  // word 99, IAT axis at 100 to 124 and its two rows up to word 174. The row axes are not sent, so
  // they keep the old values.
  KeepOutside(e.EctCorrectionA, old.EctCorrectionA, 3, 25, true, false);
  KeepOutside(e.EctCorrectionB, old.EctCorrectionB, 3, 25, true, false);
  KeepOutside(e.IatCorrectionA, old.IatCorrectionA, 2, 25, true, false);
  KeepOutside(e.IatCorrectionB, old.IatCorrectionB, 2, 25, true, false);
  // Page 11 is just the two rows of 30 cells, with neither axis.
  KeepOutside(e.OxygenSensorTable, old.OxygenSensorTable, 2, 30, false, false);
  // The three tables of ten columns share page 12, each as axis, row 0 and row 1: cold start from
  // word 20, idle start from word 50 and wideband from word 80.
  KeepOutside(e.ColdStartTable, old.ColdStartTable, 2, 10, true, false);
  KeepOutside(e.IdleStartTable, old.IdleStartTable, 2, 10, true, false);
  KeepOutside(e.WidebandAfrTable, old.WidebandAfrTable, 2, 10, true, false);
  // In no page at all.
  e.SubThrottleMap = old.SubThrottleMap;
  e.AfrAnalyzeMapA = old.AfrAnalyzeMapA;
  e.AfrAnalyzeMapB = old.AfrAnalyzeMapB;
  e.SpareMapTables = old.SpareMapTables;
  e.SpareCurve = old.SpareCurve;
  e.ManualTrimPoints = old.ManualTrimPoints;
  e.MapIncDecStep = old.MapIncDecStep;
  e.SubTpsVoltMin = old.SubTpsVoltMin;
  e.SubTpsVoltMax = old.SubTpsVoltMax;
  // A curve has 50 points in the image, but its page carries the first 16.
  for (int k = 16; k < 50; ++k) {
    e.IgnPwCurve[k] = old.IgnPwCurve[k];
    e.SpeedCorrCurve[k] = old.SpeedCorrCurve[k];
  }
  // Page 0 closes the gaps these leave: parameter 10 is at word 8 and parameter 12 at word 9.
  for (int i : {8, 9, 11}) e.EngineParams[i] = old.EngineParams[i];
  e.AccelerationParams[3] = old.AccelerationParams[3];
  // A read of the engine page clears these two.
  e.EngineParams[6] = 0;
  e.EngineParams[7] = 0;

  // The flags need their own check because they are not part of p.
  for (int i = 0; i < 10; ++i) EXPECT_EQ(target->flags[i], expected->flags[i]) << i;
  auto tables = AllTables(target->p);
  auto expectedTables = AllTables(e);
  // Goes first so that a failure names the table and the word. ASSERT stops at the first
  // difference, as one shifted block would otherwise report thousands.
  for (size_t t = 0; t < tables.size(); ++t)
    for (int i = 0; i < MapTable::kWords; ++i)
      ASSERT_EQ(tables[t]->Raw(i), expectedTables[t]->Raw(i)) << "table " << t << " index " << i;
  // Covers what the word loop does not: curves, parameters, single settings and trim points.
  EXPECT_TRUE(target->p == e);
}

// One value followed through one page. `set` changes a blank image, `sent` is what must then stand
// at index `word` of the packed page, and `readBack` fetches the value after unpacking.
// `expectedBack` is separate because some trips lose digits: 7199 is sent as 719 and returns as
// 7190.
struct PackCase {
  const char* what;
  int page;
  std::function<void(Image&)> set;
  int word;
  int sent;
  // May be empty, given as nullptr, where a test checks only the packed word. Calling an empty
  // std::function throws, so such cases must not go through the loop that reads back.
  std::function<int(const Image&)> readBack;
  int expectedBack;
};

// Unlike the full round trip, this fixes the word positions and offsets themselves. If packing and
// unpacking shared the same mistake, the round trip would still pass and only these numbers would
// fail.
TEST(PageImageTest, PacksEachPageFamilyAsTheWireExpects) {
  // Signed cells get an offset so that their lowest value travels as 0. Ignition cells add 6000,
  // so 1234 is sent as 7234; injection cells add 10000, so 250 is sent as 10250. The correction,
  // trim and start tables have offsets of their own, which can differ by row: cold start adds 6000
  // in row 0 and 500 in row 1. Word positions follow from the layout, such as 29 x 25 + 24 = 749
  // for the last ignition cell.
  const std::vector<PackCase> cases = {
      {"engine parameter 3", 0, [](Image& m) { m.p.EngineParams[3] = 42; }, 3, 42,
       [](const Image& m) { return m.p.EngineParams[3]; }, 42},
      {"engine parameter 10 at word 8", 0, [](Image& m) { m.p.EngineParams[10] = 710; }, 8, 710,
       [](const Image& m) { return m.p.EngineParams[10]; }, 710},
      {"engine parameter 12 at word 9", 0, [](Image& m) { m.p.EngineParams[12] = 712; }, 9, 712,
       [](const Image& m) { return m.p.EngineParams[12]; }, 712},
      {"engine parameter 17 at word 20", 0, [](Image& m) { m.p.EngineParams[17] = 17; }, 20, 17,
       [](const Image& m) { return m.p.EngineParams[17]; }, 17},
      {"engine parameter 40 at word 43", 0, [](Image& m) { m.p.EngineParams[40] = 40; }, 43, 40,
       [](const Image& m) { return m.p.EngineParams[40]; }, 40},
      {"engine parameter 13 at word 44", 0, [](Image& m) { m.p.EngineParams[13] = 13; }, 44, 13,
       [](const Image& m) { return m.p.EngineParams[13]; }, 13},
      {"engine parameter 6 is sent as 0", 0, [](Image& m) { m.p.EngineParams[6] = 66; }, 6, 0,
       [](const Image& m) { return m.p.EngineParams[6]; }, 0},
      {"process flag 9 at word 59", 0, [](Image& m) { m.flags[9] = 1; }, 59, 1,
       [](const Image& m) { return m.flags[9]; }, 1},
      {"ignition cell of -60.00 travels as 0", 1,
       [](Image& m) { m.p.IgnitionTpsMapA.Cells[0][0] = -6000; }, 0, 0,
       [](const Image& m) { return m.p.IgnitionTpsMapA.Cells[0][0]; }, -6000},
      {"last ignition cell of set B", 2, [](Image& m) { m.p.IgnitionTpsMapB.Cells[29][24] = 1234; },
       749, 7234, [](const Image& m) { return m.p.IgnitionTpsMapB.Cells[29][24]; }, 1234},
      {"ignition column axis", 1, [](Image& m) { m.p.IgnitionTpsMapA.ColumnAxis[24] = 13000; }, 774,
       13000, [](const Image& m) { return m.p.IgnitionTpsMapA.ColumnAxis[24]; }, 13000},
      {"ignition row axis", 1, [](Image& m) { m.p.IgnitionTpsMapA.RowAxis[29] = 3; }, 804, 3,
       [](const Image& m) { return m.p.IgnitionTpsMapA.RowAxis[29]; }, 3},
      {"injection cell of -100.00 by kPa travels as 0", 3,
       [](Image& m) { m.p.InjectionKpaMapA.Cells[1][2] = -10000; }, 27, 0,
       [](const Image& m) { return m.p.InjectionKpaMapA.Cells[1][2]; }, -10000},
      {"injection by kPa, set B", 4, [](Image& m) { m.p.InjectionKpaMapB.Cells[0][1] = 250; }, 1,
       10250, [](const Image& m) { return m.p.InjectionKpaMapB.Cells[0][1]; }, 250},
      {"injection by TPS, set A", 5, [](Image& m) { m.p.InjectionTpsMapA.Cells[2][0] = 5; }, 50,
       10005, [](const Image& m) { return m.p.InjectionTpsMapA.Cells[2][0]; }, 5},
      {"injection by TPS, set B", 6, [](Image& m) { m.p.InjectionTpsMapB.RowAxis[0] = 100; }, 775,
       100, [](const Image& m) { return m.p.InjectionTpsMapB.RowAxis[0]; }, 100},
      {"ECT axis", 7, [](Image& m) { m.p.EctCorrectionA.ColumnAxis[24] = 12000; }, 24, 12000,
       [](const Image& m) { return m.p.EctCorrectionA.ColumnAxis[24]; }, 12000},
      {"ECT ignition row", 7, [](Image& m) { m.p.EctCorrectionA.Cells[0][0] = -2000; }, 25, 0,
       [](const Image& m) { return m.p.EctCorrectionA.Cells[0][0]; }, -2000},
      {"ECT injection row", 8, [](Image& m) { m.p.EctCorrectionB.Cells[1][24] = -1; }, 74, 999,
       [](const Image& m) { return m.p.EctCorrectionB.Cells[1][24]; }, -1},
      {"ECT idle row", 8, [](Image& m) { m.p.EctCorrectionB.Cells[2][0] = 77; }, 75, 77,
       [](const Image& m) { return m.p.EctCorrectionB.Cells[2][0]; }, 77},
      {"IAT axis", 7, [](Image& m) { m.p.IatCorrectionA.ColumnAxis[0] = 4; }, 100, 4,
       [](const Image& m) { return m.p.IatCorrectionA.ColumnAxis[0]; }, 4},
      {"IAT ignition row", 8, [](Image& m) { m.p.IatCorrectionB.Cells[0][3] = 100; }, 128, 2100,
       [](const Image& m) { return m.p.IatCorrectionB.Cells[0][3]; }, 100},
      {"IAT injection row", 7, [](Image& m) { m.p.IatCorrectionA.Cells[1][24] = -500; }, 174, 500,
       [](const Image& m) { return m.p.IatCorrectionA.Cells[1][24]; }, -500},
      {"injection timing cell of 7199 travels as 719", 10,
       [](Image& m) { m.p.InjectionTimingMap.Cells[0][0] = 7199; }, 0, 719,
       [](const Image& m) { return m.p.InjectionTimingMap.Cells[0][0]; }, 7190},
      {"injection timing cell of 125 travels as 12", 10,
       [](Image& m) { m.p.InjectionTimingMap.Cells[10][14] = 125; }, 164, 12,
       [](const Image& m) { return m.p.InjectionTimingMap.Cells[10][14]; }, 120},
      {"injection timing row axis", 10, [](Image& m) { m.p.InjectionTimingMap.RowAxis[10] = 9; },
       190, 9, [](const Image& m) { return m.p.InjectionTimingMap.RowAxis[10]; }, 9},
      {"oxygen voltage row", 11, [](Image& m) { m.p.OxygenSensorTable.Cells[0][29] = 450; }, 29,
       450, [](const Image& m) { return m.p.OxygenSensorTable.Cells[0][29]; }, 450},
      {"oxygen AFR row", 11, [](Image& m) { m.p.OxygenSensorTable.Cells[1][0] = 1470; }, 30, 1470,
       [](const Image& m) { return m.p.OxygenSensorTable.Cells[1][0]; }, 1470},
      {"TPS volt max", 12, [](Image& m) { m.p.TpsVoltMax = 480; }, 1, 480,
       [](const Image& m) { return m.p.TpsVoltMax; }, 480},
      {"cold start row 0", 12, [](Image& m) { m.p.ColdStartTable.Cells[0][9] = -6000; }, 39, 0,
       [](const Image& m) { return m.p.ColdStartTable.Cells[0][9]; }, -6000},
      {"cold start row 1", 12, [](Image& m) { m.p.ColdStartTable.Cells[1][0] = -500; }, 40, 0,
       [](const Image& m) { return m.p.ColdStartTable.Cells[1][0]; }, -500},
      {"idle start axis", 12, [](Image& m) { m.p.IdleStartTable.ColumnAxis[3] = 2000; }, 53, 2000,
       [](const Image& m) { return m.p.IdleStartTable.ColumnAxis[3]; }, 2000},
      {"idle start row 0", 12, [](Image& m) { m.p.IdleStartTable.Cells[0][0] = 10; }, 60, 1010,
       [](const Image& m) { return m.p.IdleStartTable.Cells[0][0]; }, 10},
      {"idle start row 1", 12, [](Image& m) { m.p.IdleStartTable.Cells[1][9] = -10000; }, 79, 0,
       [](const Image& m) { return m.p.IdleStartTable.Cells[1][9]; }, -10000},
      {"wideband AFR row 1", 12, [](Image& m) { m.p.WidebandAfrTable.Cells[1][9] = 2000; }, 109,
       2000, [](const Image& m) { return m.p.WidebandAfrTable.Cells[1][9]; }, 2000},
      {"acceleration 1", 12, [](Image& m) { m.p.AccelerationParams[1] = 11; }, 120, 11,
       [](const Image& m) { return m.p.AccelerationParams[1]; }, 11},
      {"acceleration 2 of 1 travels as 100", 12, [](Image& m) { m.p.AccelerationParams[2] = 1; },
       121, 100, [](const Image& m) { return m.p.AccelerationParams[2]; }, 1},
      {"acceleration 12", 12, [](Image& m) { m.p.AccelerationParams[12] = 12; }, 130, 12,
       [](const Image& m) { return m.p.AccelerationParams[12]; }, 12},
      {"acceleration 0 at word 131", 12, [](Image& m) { m.p.AccelerationParams[0] = 5; }, 131, 5,
       [](const Image& m) { return m.p.AccelerationParams[0]; }, 5},
      {"rev limit", 12, [](Image& m) { m.p.RevLimitRpm = 12500; }, 135, 12500,
       [](const Image& m) { return m.p.RevLimitRpm; }, 12500},
      {"switch mode", 12, [](Image& m) { m.p.SwitchMode = 2; }, 136, 2,
       [](const Image& m) { return m.p.SwitchMode; }, 2},
      {"launch control rpm", 12, [](Image& m) { m.p.LaunchControlRpm = 6000; }, 137, 6000,
       [](const Image& m) { return m.p.LaunchControlRpm; }, 6000},
      {"pit-lane speed", 12, [](Image& m) { m.p.PitLaneSpeed = 60; }, 138, 60,
       [](const Image& m) { return m.p.PitLaneSpeed; }, 60},
      {"shift light rpm", 12, [](Image& m) { m.p.ShiftLightRpm = 11000; }, 139, 11000,
       [](const Image& m) { return m.p.ShiftLightRpm; }, 11000},
      {"TPS volt min", 12, [](Image& m) { m.p.TpsVoltMin = 45; }, 0, 45,
       [](const Image& m) { return m.p.TpsVoltMin; }, 45},
      {"cold start axis", 12, [](Image& m) { m.p.ColdStartTable.ColumnAxis[0] = 7; }, 20, 7,
       [](const Image& m) { return m.p.ColdStartTable.ColumnAxis[0]; }, 7},
      {"wideband AFR axis", 12, [](Image& m) { m.p.WidebandAfrTable.ColumnAxis[9] = 1000; }, 89,
       1000, [](const Image& m) { return m.p.WidebandAfrTable.ColumnAxis[9]; }, 1000},
      {"wideband AFR row 0", 12, [](Image& m) { m.p.WidebandAfrTable.Cells[0][0] = 3; }, 90, 3,
       [](const Image& m) { return m.p.WidebandAfrTable.Cells[0][0]; }, 3},
      {"acceleration 4 at word 122", 12, [](Image& m) { m.p.AccelerationParams[4] = 44; }, 122, 44,
       [](const Image& m) { return m.p.AccelerationParams[4]; }, 44},
      {"engine parameter 5", 0, [](Image& m) { m.p.EngineParams[5] = 55; }, 5, 55,
       [](const Image& m) { return m.p.EngineParams[5]; }, 55},
      {"engine parameter 16 at word 47", 0, [](Image& m) { m.p.EngineParams[16] = 16; }, 47, 16,
       [](const Image& m) { return m.p.EngineParams[16]; }, 16},
      {"process flag 0 at word 50", 0, [](Image& m) { m.flags[0] = 1; }, 50, 1,
       [](const Image& m) { return m.flags[0]; }, 1},
      {"ECT idle row, last column", 7, [](Image& m) { m.p.EctCorrectionA.Cells[2][24] = 9; }, 99, 9,
       [](const Image& m) { return m.p.EctCorrectionA.Cells[2][24]; }, 9},
      {"injection timing column axis", 10,
       [](Image& m) { m.p.InjectionTimingMap.ColumnAxis[0] = 1000; }, 165, 1000,
       [](const Image& m) { return m.p.InjectionTimingMap.ColumnAxis[0]; }, 1000},
      {"ignition trim row axis", 13, [](Image& m) { m.p.TrimIgnitionMapA.RowAxis[10] = 1; }, 390, 1,
       [](const Image& m) { return m.p.TrimIgnitionMapA.RowAxis[10]; }, 1},
      {"VVA rpm", 12, [](Image& m) { m.p.VvaRpm = 7000; }, 140, 7000,
       [](const Image& m) { return m.p.VvaRpm; }, 7000},
      {"injection trim cell", 13, [](Image& m) { m.p.TrimInjectionMapA.Cells[10][14] = -3000; },
       164, 0, [](const Image& m) { return m.p.TrimInjectionMapA.Cells[10][14]; }, -3000},
      {"injection trim row axis", 14, [](Image& m) { m.p.TrimInjectionMapB.RowAxis[0] = 100; }, 180,
       100, [](const Image& m) { return m.p.TrimInjectionMapB.RowAxis[0]; }, 100},
      {"ignition trim cell", 13, [](Image& m) { m.p.TrimIgnitionMapA.Cells[0][0] = -500; }, 200, 0,
       [](const Image& m) { return m.p.TrimIgnitionMapA.Cells[0][0]; }, -500},
      {"ignition trim set B", 14, [](Image& m) { m.p.TrimIgnitionMapB.Cells[1][1] = 100; }, 216,
       600, [](const Image& m) { return m.p.TrimIgnitionMapB.Cells[1][1]; }, 100},
      {"ignition trim column axis", 14,
       [](Image& m) { m.p.TrimIgnitionMapB.ColumnAxis[14] = 15000; }, 379, 15000,
       [](const Image& m) { return m.p.TrimIgnitionMapB.ColumnAxis[14]; }, 15000},
      {"quickshifter cell as is", 15, [](Image& m) { m.p.QuickShifterMapA.Cells[1][0] = 130; }, 15,
       130, [](const Image& m) { return m.p.QuickShifterMapA.Cells[1][0]; }, 130},
      {"quickshifter set B axis", 16, [](Image& m) { m.p.QuickShifterMapB.RowAxis[9] = 20; }, 189,
       20, [](const Image& m) { return m.p.QuickShifterMapB.RowAxis[9]; }, 20},
  };
  for (const PackCase& c : cases) {
    SCOPED_TRACE(c.what);
    // A new image for each case, so no earlier case can supply the value.
    auto m = std::make_unique<Image>();
    c.set(*m);
    const PageWords words = PackPage(m->p, m->flags, c.page);
    EXPECT_EQ(words[c.word], c.sent);
    // Unpacks into another blank image, so a nonzero result can only have come through the words.
    auto back = std::make_unique<Image>();
    UnpackPage(back->p, back->flags, c.page, words);
    EXPECT_EQ(c.readBack(*back), c.expectedBack);
  }
}

// Values outside the word range must stop at 0 or 65535. Plain truncation would turn a slightly
// low cell into a huge one: -6001 + 6000 is -1, which becomes 65535 in 16 bits, and 60000 + 10000
// would become 4464. The cases with 2147483647 also require that adding the offset does not
// overflow a 32-bit int.
TEST(PageImageTest, WordsNeverWrapWhenCutTo16Bits) {
  const std::vector<PackCase> cases = {
      {"ignition cell below its offset", 1,
       [](Image& m) { m.p.IgnitionTpsMapA.Cells[0][0] = -6001; }, 0, 0, nullptr, 0},
      {"injection cell above the word range", 5,
       [](Image& m) { m.p.InjectionTpsMapA.Cells[0][0] = 60000; }, 0, 65535, nullptr, 0},
      {"negative injection timing", 10, [](Image& m) { m.p.InjectionTimingMap.Cells[0][0] = -125; },
       0, 0, nullptr, 0},
      {"acceleration 2 above 101", 12, [](Image& m) { m.p.AccelerationParams[2] = 150; }, 121, 0,
       nullptr, 0},
      {"engine parameter at the 32-bit limit", 0,
       [](Image& m) { m.p.EngineParams[0] = 2147483647; }, 0, 65535, nullptr, 0},
      {"trim cell at the 32-bit limit", 13,
       [](Image& m) { m.p.TrimInjectionMapA.Cells[0][0] = 2147483647; }, 0, 65535, nullptr, 0},
      {"negative axis", 16, [](Image& m) { m.p.QuickShifterMapB.ColumnAxis[0] = -1; }, 165, 0,
       nullptr, 0},
  };
  // Checks the packed word only; these cases have no `readBack`, and a limited value could not
  // return unchanged anyway.
  for (const PackCase& c : cases) {
    SCOPED_TRACE(c.what);
    auto m = std::make_unique<Image>();
    c.set(*m);
    EXPECT_EQ(PackPage(m->p, m->flags, c.page)[c.word], c.sent);
  }
}

// 16 points: 600 rpm and then every 960 rpm up to 14040, the last at 16000;
// the pulse width 1.00 ms rising by 0.50 ms a point, flat to the last.
void EvenPulseWidthCurve(ParameterImage& p) {
  for (int k = 0; k < 15; ++k) p.IgnPwCurve[k] = {600.0 + 960 * k, 1.0 + 0.5 * k};
  // Breaks the even spacing, which would put this point at 15000. Point 14 already has 8.0, so the
  // last segment is flat.
  p.IgnPwCurve[15] = {16000, 8.0};
}

// Word i of page 9 stands for 60 x i rpm, up to word 331. The 16 points follow unsampled, rpm from
// word 332 and pulse width in hundredths of a millisecond from word 348, and the rest of the page
// is 0.
TEST(PageImageTest, PulseWidthCurveIsResampledAt60RpmSteps) {
  auto m = std::make_unique<Image>();
  EvenPulseWidthCurve(m->p);
  const PageWords w = PackPage(m->p, m->flags, 9);
  for (int i = 0; i <= 10; ++i) EXPECT_EQ(w[i], 100) << i;  // below 600 rpm: the first point
  // 60 of the 960 rpm to the next point adds 0.5 x 60 / 960 = 0.03125 ms; the 103.125 hundredths
  // lose their fraction.
  EXPECT_EQ(w[11], 103);                                    // 660 rpm: 1.03125 ms
  EXPECT_EQ(w[18], 125);                                    // 1080 rpm
  EXPECT_EQ(w[26], 150);                                    // 1560 rpm, the second point
  EXPECT_EQ(w[234], 800);                                   // 14040 rpm
  EXPECT_EQ(w[266], 800);                                   // 15960 rpm
  // Words 267 to 331 stand for 16020 to 19860 rpm, past the last point, and hold its value.
  for (int i = 267; i <= 331; ++i) EXPECT_EQ(w[i], 800) << i;
  EXPECT_EQ(w[332], 600);
  EXPECT_EQ(w[333], 1560);
  EXPECT_EQ(w[347], 16000);
  EXPECT_EQ(w[348], 100);
  EXPECT_EQ(w[349], 150);
  EXPECT_EQ(w[363], 800);
  for (int i = 364; i < 812; ++i) EXPECT_EQ(w[i], 0) << i;

  auto back = std::make_unique<Image>();
  UnpackPage(back->p, back->flags, 9, w);
  // Exact equality works because each width is a multiple of a half and each rpm is whole. Only
  // the 16 points are compared, as the resampled words have no field of their own in the image.
  for (int k = 0; k < 16; ++k) EXPECT_EQ(back->p.IgnPwCurve[k], m->p.IgnPwCurve[k]) << k;
}

// 600.00 ms gives 60000, which would still fit in a word, so this limit is the curve's own and not
// the 16-bit one. It applies both to the resampled words and to the point's own word.
TEST(PageImageTest, PulseWidthWordsAreLimitedTo50000) {
  auto m = std::make_unique<Image>();
  EvenPulseWidthCurve(m->p);
  m->p.IgnPwCurve[0].y = 600.0;  // 600.00 ms, as a loaded file may hold
  const PageWords w = PackPage(m->p, m->flags, 9);
  for (int i = 0; i <= 10; ++i) EXPECT_EQ(w[i], 50000) << i;
  EXPECT_EQ(w[348], 50000);
  EXPECT_EQ(w[349], 150);
}

// A resampled word's index comes from the point's x, so x must not decide how far the loop writes.
// 60000 rpm would mean word 1000, beyond the 812 words looked at here, and -9000 would mean a
// negative index. The zeros checked below are the areas that no curve data may reach.
TEST(PageImageTest, CurvePointsOutsideTheEditorRangeStayInsideTheResampledWords) {
  auto m = std::make_unique<Image>();
  EvenPulseWidthCurve(m->p);
  m->p.IgnPwCurve[15] = {60000, 8.0};  // far above 16000 rpm
  m->p.IgnPwCurve[3] = {-9000, 2.0};   // below zero and out of order
  for (int k = 0; k < 16; ++k) m->p.SpeedCorrCurve[k] = {25.0 * k, 100};  // up to 375 km/h
  m->p.SpeedCorrCurve[1].x = -50;
  const PageWords pw = PackPage(m->p, m->flags, 9);
  for (int i = 364; i < 812; ++i) ASSERT_EQ(pw[i], 0) << i;
  // Words 250 to 281 are left out of the zero checks, since the 16 points themselves are stored
  // there.
  const PageWords speed = PackPage(m->p, m->flags, 17);
  for (int i = 201; i < 250; ++i) ASSERT_EQ(speed[i], 0) << i;
  for (int i = 282; i < 812; ++i) ASSERT_EQ(speed[i], 0) << i;
  EXPECT_EQ(speed[200], 100);
}

// Two points at the same speed form a segment of no length, which has no slope to interpolate with
// and writes 0 at its word. Whether that 0 remains depends on a later segment starting at the same
// word.
TEST(PageImageTest, PointsThatShareTheirSpeedGiveZeroAtTheirWord) {
  auto m = std::make_unique<Image>();
  for (int k = 0; k < 16; ++k) m->p.SpeedCorrCurve[k] = {8.0 * k, 100};
  m->p.SpeedCorrCurve[15] = {200, 100};
  m->p.SpeedCorrCurve[4].x = 24;  // same speed as point 3
  const PageWords w = PackPage(m->p, m->flags, 17);
  EXPECT_EQ(w[24], 100);  // the next segment writes word 24 again
  EXPECT_EQ(w[23], 100);
  // Point 14 is also at 8 x 14 = 112. No segment follows this one to overwrite word 112, so the 0
  // stays.
  m->p.SpeedCorrCurve[15] = {112, 100};  // last segment flat at 112
  EXPECT_EQ(PackPage(m->p, m->flags, 17)[112], 0);
}

// Word i of page 17 is the correction at i km/h, for 0 to 200. The points follow, speeds in
// hundredths from word 250 and corrections from word 266. The limit of 200 applies only to the
// resampled words.
TEST(PageImageTest, SpeedCorrectionIsResampledPerKmhAndLimitedTo200) {
  auto m = std::make_unique<Image>();
  for (int k = 0; k < 15; ++k) m->p.SpeedCorrCurve[k] = {8.0 * k, 100.0 + 2 * k};
  m->p.SpeedCorrCurve[15] = {200, 128};
  m->p.SpeedCorrCurve[5].y = 250;
  const PageWords w = PackPage(m->p, m->flags, 17);
  EXPECT_EQ(w[0], 100);
  EXPECT_EQ(w[5], 101);   // 100 + 5 x 0.25
  EXPECT_EQ(w[36], 179);  // 108 + 4 x 17.75 on the way to the point of 250
  // Interpolation gives 108 + 6 x 17.75 = 214.5 here, so the limit already acts before the point
  // of 250 is reached.
  EXPECT_EQ(w[38], 200);
  EXPECT_EQ(w[40], 200);  // the point itself
  EXPECT_EQ(w[200], 128);
  EXPECT_EQ(w[201], 0);
  EXPECT_EQ(w[250], 0);
  EXPECT_EQ(w[251], 800);      // 8 km/h
  EXPECT_EQ(w[265], 20000);    // 200 km/h
  EXPECT_EQ(w[266 + 5], 250);  // the point's own word keeps 250
  EXPECT_EQ(w[281], 128);

  auto back = std::make_unique<Image>();
  PageWords in{};
  in[250] = 1333;
  in[266] = 95;
  UnpackPage(back->p, back->flags, 17, in);
  // The speed is worked out in float and then widened, so it equals 13.33f and not the double
  // 13.33. A comparison with the double would fail.
  EXPECT_EQ(back->p.SpeedCorrCurve[0].x, static_cast<double>(13.33f));
  EXPECT_EQ(back->p.SpeedCorrCurve[0].y, 95.0);
}

// The values to be kept are set first, then three pages filled with 7 are read over them. As 7
// matches none of these values, a field that was wrongly written shows at once.
TEST(PageImageTest, ReadingAPageKeepsTableCountsAndUnnamedParameters) {
  auto m = std::make_unique<Image>();
  m->p.IgnitionTpsMapA.ColumnCount = 25;
  m->p.IgnitionTpsMapA.RowCount = 30;
  m->p.EngineParams[8] = 8;
  m->p.EngineParams[6] = 6;
  m->p.AccelerationParams[3] = 3;
  PageWords words{};
  words.fill(7);
  UnpackPage(m->p, m->flags, 1, words);
  UnpackPage(m->p, m->flags, 0, words);
  UnpackPage(m->p, m->flags, 12, words);
  EXPECT_EQ(m->p.IgnitionTpsMapA.ColumnCount, 25);
  EXPECT_EQ(m->p.IgnitionTpsMapA.RowCount, 30);
  EXPECT_EQ(m->p.EngineParams[8], 8);
  // Word 6 held 7, so the 0 shows that the read clears this parameter instead of copying the word.
  EXPECT_EQ(m->p.EngineParams[6], 0);
  EXPECT_EQ(m->p.AccelerationParams[3], 3);
  // Proves that page 1 was really read: the word loses the ignition offset and gives -5993.
  EXPECT_EQ(m->p.IgnitionTpsMapA.Cells[0][0], 7 - 6000);
}

}  // namespace
}  // namespace v9
