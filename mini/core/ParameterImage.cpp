/*
 * Fills the tables, curves and scalars of a parameter image with their built-in start values.
 * Small axis writers return the next free slot, so an axis can be joined from runs with different
 * steps. The layout helpers build on them and also set the table's counts, and the public fillers
 * choose a helper and its numbers. Some helpers clear a whole table and others only part of it, so
 * slots outside the used range can keep earlier contents.
 */
#include "mini/core/ParameterImage.h"

#include <algorithm>
#include <initializer_list>

namespace mini {

namespace {

// Clears the full storage, not just the part in use. It wipes the axes too, so it has to run
// before they are written; the counts are left for the caller to set.
void ZeroAll(MapTable& t) {
  for (auto& row : t.Cells) std::fill(std::begin(row), std::end(row), 0);
  std::fill(std::begin(t.ColumnAxis), std::end(t.ColumnAxis), 0);
  std::fill(std::begin(t.RowAxis), std::end(t.RowAxis), 0);
}

// Cells of rows 0..rows-1 and columns 0..columns-1 to 0.
void ZeroCells(MapTable& t, int rows, int columns) {
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) t.Cells[r][c] = 0;
}

// Writes `count` values from `first` by `step` into the axis from slot `at`;
// returns the slot after the last one written.
int Steps(std::int32_t* axis, int at, int first, int step, int count) {
  // First 100, step -4, count 14 gives 100, 96 and so on down to 48. The caller keeps at + count
  // within the axis.
  for (int i = 0; i < count; ++i) axis[at + i] = first + i * step;
  return at + count;
}

// The counterpart of Steps for values without even spacing; it returns the next free slot as well.
int Values(std::int32_t* axis, int at, std::initializer_list<int> values) {
  for (int v : values) axis[at++] = v;
  return at;
}

// The 25 x 30 maps by rpm and TPS % (or kPa): every cell `cell`.
void DefaultRpmTpsMap(MapTable& t, int cell) {
  ZeroAll(t);
  Steps(t.ColumnAxis, 0, 1000, 500, 25);
  // The inner call fills slots 0 to 13 with 100 down to 48 and returns 14, where the outer run
  // puts 45 down to 0 into the remaining 16 slots.
  Steps(t.RowAxis, Steps(t.RowAxis, 0, 100, -4, 14), 45, -3, 16);
  for (int r = 0; r < 30; ++r)
    for (int c = 0; c < 25; ++c) t.Cells[r][c] = cell;
  t.ColumnCount = 25;
  t.RowCount = 30;
}

// The 25 x 30 maps by rpm and load of pages 3 and 6.
void DefaultRpmLoadMap(MapTable& t) {
  ZeroAll(t);
  // Five closer points up to 2200, then 2500 to 12000 by 500: 5 + 20 = 25 columns.
  Steps(t.ColumnAxis, Values(t.ColumnAxis, 0, {1000, 1300, 1600, 1900, 2200}), 2500, 500, 20);
  // 140 down to 124, then 120 down to 90, then five single values: 9 + 16 + 5 = 30 rows.
  int at = Steps(t.RowAxis, 0, 140, -2, 9);
  at = Steps(t.RowAxis, at, 120, -2, 16);
  Values(t.RowAxis, at, {85, 80, 60, 40, 20});
  t.ColumnCount = 25;
  t.RowCount = 30;
}

// The 15 x 11 trim and AFR capture maps.
void DefaultTrimMap(MapTable& t) {
  ZeroAll(t);
  Steps(t.ColumnAxis, 0, 1000, 1000, 15);
  Steps(t.RowAxis, 0, 100, -10, 11);
  t.ColumnCount = 15;
  t.RowCount = 11;
}

// An enrichment table: 25 columns on the given axis, `rows` rows.
void DefaultEnrichment(MapTable& t, int rows, std::initializer_list<std::initializer_list<int>> axis) {
  // Unlike ZeroAll, this clears only 4 x 30 cells and 30 slots of each axis. The axis parts
  // together have to give 25 columns.
  ZeroCells(t, 4, 30);
  for (int i = 0; i < 30; ++i) t.ColumnAxis[i] = t.RowAxis[i] = 0;
  int at = 0;
  for (auto part : axis) {
    // {first, step, count} or a single value.
    const int* p = part.begin();
    // {2000, 500, 23} writes 2000 to 13000 into 23 slots; {5500} writes one slot. A part must not
    // be empty, as its first number is read either way.
    at = part.size() == 3 ? Steps(t.ColumnAxis, at, p[0], p[1], p[2]) : Values(t.ColumnAxis, at, {p[0]});
  }
  t.ColumnCount = 25;
  t.RowCount = rows;
}

// Depends on the order in which EnrichmentTables returns the tables. The row counts 3, 2, 2, 2 and
// 1 equal the cell rows of these tables in the parameter file, where each has one more line for
// its axis.
void DefaultEnrichmentSet(ParameterImage& image, TableSet set) {
  const auto t = image.EnrichmentTables(set);
  DefaultEnrichment(*t[0], 3, {{0}, {1000}, {2000, 500, 23}});
  DefaultEnrichment(*t[1], 2, {{600, 200, 24}, {5500}});
  DefaultEnrichment(*t[2], 2, {{4200, 200, 25}});
  DefaultEnrichment(*t[3], 2, {{5300, 200, 25}});
  // 0 to 8800 in 23 slots, then 9500 and 10000, make up the 25 columns.
  DefaultEnrichment(*t[4], 1, {{0, 400, 23}, {9500}, {10000}});
}

// A trim setup table: 10 x 2 on the given column axis; the row axis and
// column-axis slots from 25 on are left as they are.
void DefaultTrimSetupTable(MapTable& t, std::initializer_list<int> axis) {
  ZeroCells(t, 4, 30);
  for (int i = 0; i < 25; ++i) t.ColumnAxis[i] = 0;
  Values(t.ColumnAxis, 0, axis);
  // The size is fixed, so the axis list passed in has to hold ten values.
  t.ColumnCount = 10;
  t.RowCount = 2;
}

// The rpm runs from 600 to 600 + 15 x 1026.67 = 16000.05 over the 16 points, with every value 0.
void DefaultCurve(CurvePoint* curve) {
  double rpm = 600.0;
  for (int i = 0; i < ParameterImage::kCurvePoints; ++i) {
    curve[i] = CurvePoint{rpm, 0.0};
    rpm += 1026.67;
  }
}

}  // namespace

// The pointers lead into this image, so they are valid only as long as it exists, and writing
// through them changes it.
std::array<MapTable*, 5> ParameterImage::EnrichmentTables(TableSet set) {
  if (set == TableSet::A)
    return {&EctCorrectionA, &IatCorrectionA, &HumidityCorrectionA, &BaroCorrectionA, &IdleTpsTableA};
  return {&EctCorrectionB, &IatCorrectionB, &HumidityCorrectionB, &BaroCorrectionB, &IdleTpsTableB};
}

void ParameterImage::DefaultEngineParamPage() {
  // The last two lines repeat the same twelve values, for slots 13 to 24 and 25 to 36.
  static constexpr int kValues[kEngineParams] = {
      1600, 20,  20,  400, 900, 5,   900, 5,   50,  5,   90,  11000, 130,
      2,    2,   2,   1,   1,   1,   150, 150, 150, 100, 100, 100,
      2,    2,   2,   1,   1,   1,   150, 150, 150, 100, 100, 100};
  std::copy(std::begin(kValues), std::end(kValues), EngineParams);
  // EngineParamsExtra[0] is not reset here and keeps its value.
  EngineParamsExtra[1] = 10;
  EngineParamsExtra[2] = 5200;
}

void ParameterImage::DefaultIgnitionTpsMapA() { DefaultRpmTpsMap(IgnitionTpsMapA, 0); }
void ParameterImage::DefaultIgnitionTpsMapB() { DefaultRpmTpsMap(IgnitionTpsMapB, 0); }
void ParameterImage::DefaultPage2TableA() { DefaultRpmTpsMap(Page2TableA, 0); }
void ParameterImage::DefaultPage2TableB() { DefaultRpmTpsMap(Page2TableB, 0); }
void ParameterImage::DefaultPage3TableA() { DefaultRpmLoadMap(Page3TableA); }
void ParameterImage::DefaultPage3TableB() { DefaultRpmLoadMap(Page3TableB); }
void ParameterImage::DefaultInjectionKpaMapA() { DefaultRpmTpsMap(InjectionKpaMapA, 0); }
void ParameterImage::DefaultInjectionKpaMapB() { DefaultRpmTpsMap(InjectionKpaMapB, 0); }
void ParameterImage::DefaultInjectionTpsMapA() { DefaultRpmTpsMap(InjectionTpsMapA, 0); }
void ParameterImage::DefaultInjectionTpsMapB() { DefaultRpmTpsMap(InjectionTpsMapB, 0); }
void ParameterImage::DefaultPage6TableA() { DefaultRpmLoadMap(Page6TableA); }
void ParameterImage::DefaultPage6TableB() { DefaultRpmLoadMap(Page6TableB); }
void ParameterImage::DefaultPage7TableA() { DefaultRpmTpsMap(Page7TableA, 0); }
void ParameterImage::DefaultPage7TableB() { DefaultRpmTpsMap(Page7TableB, 0); }
// The cells of page 8 start at 5000, where the other maps of this layout start at 0.
void ParameterImage::DefaultPage8TableA() { DefaultRpmTpsMap(Page8TableA, 5000); }
void ParameterImage::DefaultPage8TableB() { DefaultRpmTpsMap(Page8TableB, 5000); }
void ParameterImage::DefaultEnrichmentA() { DefaultEnrichmentSet(*this, TableSet::A); }
void ParameterImage::DefaultEnrichmentB() { DefaultEnrichmentSet(*this, TableSet::B); }
void ParameterImage::DefaultAfrAnalyzeMapA() { DefaultRpmTpsMap(AfrAnalyzeMapA, 0); }
void ParameterImage::DefaultAfrAnalyzeMapB() { DefaultRpmTpsMap(AfrAnalyzeMapB, 0); }

void ParameterImage::DefaultTrimSetup() {
  TpsVoltMin = 0;
  TpsVoltMax = 500;
  DefaultTrimSetupTable(ColdStartTable, {0, 500, 1000, 1500, 2000, 2500, 3000, 3500, 4000, 4500});
  DefaultTrimSetupTable(IdleStartTable, {0, 500, 1000, 2000, 4000, 6000, 8000, 10000, 12000, 14000});
  DefaultTrimSetupTable(WidebandAfrTable, {100, 200, 300, 400, 500, 600, 700, 800, 900, 1000});
}

void ParameterImage::DefaultTrimTuningA() {
  DefaultTrimMap(TrimIgnitionMapA);
  DefaultTrimMap(TrimInjectionMapA);
}
void ParameterImage::DefaultTrimTuningB() {
  DefaultTrimMap(TrimIgnitionMapB);
  DefaultTrimMap(TrimInjectionMapB);
}
void ParameterImage::DefaultAfrDatalogA() { DefaultTrimMap(AfrDatalogTableA); }
void ParameterImage::DefaultAfrDatalogB() { DefaultTrimMap(AfrDatalogTableB); }
void ParameterImage::DefaultInjDegCurve() { DefaultCurve(InjDegCurve); }
void ParameterImage::DefaultIgnPwCurve() { DefaultCurve(IgnPwCurve); }
// The array is ordered 1A, 1B, 2A, 2B, so the two tables of a set are not neighbours: set A has
// slots 0 and 2.
void ParameterImage::DefaultTuningAfrA() {
  DefaultTrimMap(TuningAfrTables[kTuningAfr1A]);
  DefaultTrimMap(TuningAfrTables[kTuningAfr2A]);
}
void ParameterImage::DefaultTuningAfrB() {
  DefaultTrimMap(TuningAfrTables[kTuningAfr1B]);
  DefaultTrimMap(TuningAfrTables[kTuningAfr2B]);
}

void ParameterImage::DefaultOxygenSensorTable() {
  MapTable& t = OxygenSensorTable;
  ZeroCells(t, 4, 40);
  for (int i = 0; i < 30; ++i) t.ColumnAxis[i] = t.RowAxis[i] = 0;
  Steps(t.ColumnAxis, 0, 100, 100, 30);
  // 100 down to 5 fills slots 0 to 19; slots 20 to 29 stay 0 from the loop above.
  Steps(t.RowAxis, 0, 100, -5, 20);
  t.ColumnCount = 30;
  t.RowCount = 2;
}

// The fillers write separate fields, so their order does not alter the result. What none of them
// writes, such as EngineParamsExtra[0], survives, so an image already in use can still differ
// under operator== from a new one filled the same way.
void ParameterImage::DefaultAll() {
  DefaultEngineParamPage();
  DefaultIgnitionTpsMapA();
  DefaultIgnitionTpsMapB();
  DefaultPage2TableA();
  DefaultPage2TableB();
  DefaultPage3TableA();
  DefaultPage3TableB();
  DefaultInjectionKpaMapA();
  DefaultInjectionKpaMapB();
  DefaultInjectionTpsMapA();
  DefaultInjectionTpsMapB();
  DefaultPage6TableA();
  DefaultPage6TableB();
  DefaultPage7TableA();
  DefaultPage7TableB();
  DefaultPage8TableA();
  DefaultPage8TableB();
  DefaultEnrichmentA();
  DefaultEnrichmentB();
  DefaultAfrAnalyzeMapA();
  DefaultAfrAnalyzeMapB();
  DefaultTrimSetup();
  DefaultTrimTuningA();
  DefaultTrimTuningB();
  DefaultAfrDatalogA();
  DefaultAfrDatalogB();
  DefaultInjDegCurve();
  DefaultIgnPwCurve();
  DefaultTuningAfrA();
  DefaultTuningAfrB();
  DefaultOxygenSensorTable();
}

}  // namespace mini
