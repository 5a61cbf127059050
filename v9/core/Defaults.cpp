/*
 * Fills the parameter image, the live values and the datalog settings with the program's defaults.
 * Small helpers write the shared axes and clear the tables, the Default functions apply them to
 * one table or group each, and ResetAllDefaults runs them all on one FrameModel. The table
 * builders clear first and write axes and counts afterwards, an order to keep, because the
 * clearing covers the axes too. Cells are left at zero throughout; the defaults lie in the axes,
 * counts, curves and single parameters.
 */
#include "v9/core/Defaults.h"

#include <algorithm>
#include <iterator>

#include "v9/core/DatalogChannels.h"

namespace v9 {

// 25 columns from 1000 to 13000 in steps of 500.
void SetRpm25(MapTable& t) {
  t.ColumnCount = 25;
  for (int k = 0; k < 25; ++k) t.ColumnAxis[k] = 1000 + 500 * k;
}

// Two step widths that meet without a gap: rows 0 to 13 fall by 4 from 100 to 48, rows 14 to 29
// fall by 3 from 45 to 0.
void SetTps30(MapTable& t) {
  t.RowCount = 30;
  for (int k = 0; k < 14; ++k) t.RowAxis[k] = 100 - 4 * k;
  for (int k = 14; k < 30; ++k) t.RowAxis[k] = 45 - 3 * (k - 14);
}

void SetRpm15(MapTable& t) {
  t.ColumnCount = 15;
  for (int k = 0; k < 15; ++k) t.ColumnAxis[k] = 1000 * (k + 1);
}

void SetTps11(MapTable& t) {
  t.RowCount = 11;
  for (int k = 0; k < 11; ++k) t.RowAxis[k] = 100 - 10 * k;
}

namespace {

void Map25x30(MapTable& t) {
  t.ClearCellsAndAxes();
  SetRpm25(t);
  SetTps30(t);
}

void Map15x11(MapTable& t) {
  t.ClearCellsAndAxes();
  SetRpm15(t);
  SetTps11(t);
}

// Shares the 15 columns of the trim maps but has its own row axis, falling by 20 from 200 to 0.
void QuickShifter(MapTable& t) {
  t.ClearCellsAndAxes();
  SetRpm15(t);
  t.RowCount = 11;
  for (int k = 0; k < 11; ++k) t.RowAxis[k] = 200 - 20 * k;
}

// The first 30 entries of both axes and the first 30 cells of rows 0..3.
void ClearAxisTable(MapTable& t, int axisEntries) {
  // axisEntries must fit both axes, as one index runs over the two. The row and column counts are
  // not touched, so a caller that needs new ones sets them itself.
  for (int k = 0; k < axisEntries; ++k) {
    t.ColumnAxis[k] = 0;
    t.RowAxis[k] = 0;
  }
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 30; ++c) t.Cells[r][c] = 0;
}

void EnrichmentSet(MapTable& ect, MapTable& iat) {
  ClearAxisTable(ect, 30);
  ClearAxisTable(iat, 30);
  ect.ColumnCount = 25;
  ect.RowCount = 3;
  ect.ColumnAxis[0] = 0;
  ect.ColumnAxis[1] = 1000;
  // Continues the two entries above at 2000 and ends at 2000 + 500 * 22 = 13000, which fills all
  // 25 columns.
  for (int k = 0; k < 23; ++k) ect.ColumnAxis[2 + k] = 2000 + 500 * k;
  iat.ColumnCount = 25;
  // The intake-air corrections have two cell rows (ignition, injection);
  // a count of 0 would leave them impossible to show, edit or send.
  iat.RowCount = 2;
  // Runs from 600 to 5200 in steps of 200; the last column is set apart because it lies 300
  // further on, at 5500.
  for (int k = 0; k < 24; ++k) iat.ColumnAxis[k] = 600 + 200 * k;
  iat.ColumnAxis[24] = 5500;
}

void SixteenPoints(CurveArea& curve, double x0, double step, double y) {
  double x = x0;
  for (int k = 0; k < 16; ++k) {
    curve[k] = CurvePoint{x, y};
    x += step;
  }
}

}  // namespace

void ResetMapTables(ParameterImage& p) {
  for (int i = 0; i < ParameterImage::kSpareAxisFirst; ++i) p.SpareMapTables[i].ClearCellsAndAxes();
  p.AfrAnalyzeMapA.ClearCellsAndAxes();
  p.AfrAnalyzeMapB.ClearCellsAndAxes();
  SetRpm25(p.AfrAnalyzeMapA);
  SetTps30(p.AfrAnalyzeMapA);
  SetRpm25(p.AfrAnalyzeMapB);
  SetTps30(p.AfrAnalyzeMapB);
  // The spare tables from kSpareAxisFirst on get the limited clearing, which leaves their row and
  // column counts as they were.
  for (int i = ParameterImage::kSpareAxisFirst; i < ParameterImage::kSpareCount; ++i)
    ClearAxisTable(p.SpareMapTables[i], 30);
  SixteenPoints(p.SpareCurve, 600, 1026.67, 0);
}

void DefaultEngineParams(ParameterImage& p) {
  static constexpr int kFirst[17] = {1500, 10,  10,    100, 900, 5,   900, 5,  50,
                                     5,    90,  11000, 130, 500, 500, 500, 500};
  static constexpr int kAccel[13] = {0, 10, 75, 25, 300, 100, 100, 100, 100, 100, 100, 100, 0};
  std::copy(std::begin(kFirst), std::end(kFirst), p.EngineParams);
  // Entries 17 to 40 follow the 17 copied values, so EngineParams needs at least 41 entries. The
  // size of kFirst and both bounds here must change together.
  std::fill(p.EngineParams + 17, p.EngineParams + 41, 0);
  p.RevLimitRpm = 15000;
  p.SwitchMode = 0;
  p.LaunchControlRpm = 9000;
  p.PitLaneSpeed = 58;
  p.ShiftLightRpm = 9000;
  p.VvaRpm = 6000;
  std::copy(std::begin(kAccel), std::end(kAccel), p.AccelerationParams);
}

void DefaultIgnitionTpsMapA(ParameterImage& p) { Map25x30(p.IgnitionTpsMapA); }
void DefaultIgnitionTpsMapB(ParameterImage& p) { Map25x30(p.IgnitionTpsMapB); }
void DefaultInjectionTpsMapA(ParameterImage& p) { Map25x30(p.InjectionTpsMapA); }
void DefaultInjectionTpsMapB(ParameterImage& p) { Map25x30(p.InjectionTpsMapB); }
void DefaultInjectionKpaMapA(ParameterImage& p) { Map25x30(p.InjectionKpaMapA); }
void DefaultInjectionKpaMapB(ParameterImage& p) { Map25x30(p.InjectionKpaMapB); }
void DefaultSubThrottleMap(ParameterImage& p) { Map25x30(p.SubThrottleMap); }
void DefaultInjectionTimingMap(ParameterImage& p) { Map15x11(p.InjectionTimingMap); }

void DefaultTrimTuningSetA(ParameterImage& p) {
  Map15x11(p.TrimIgnitionMapA);
  Map15x11(p.TrimInjectionMapA);
}
void DefaultTrimTuningSetB(ParameterImage& p) {
  Map15x11(p.TrimIgnitionMapB);
  Map15x11(p.TrimInjectionMapB);
}

void DefaultQuickShifterMapA(ParameterImage& p) { QuickShifter(p.QuickShifterMapA); }
void DefaultQuickShifterMapB(ParameterImage& p) { QuickShifter(p.QuickShifterMapB); }

void DefaultOxygenSensorTable(ParameterImage& p) {
  MapTable& t = p.OxygenSensorTable;
  t.ClearCellsAndAxes();
  t.ColumnCount = 30;
  t.RowCount = 2;
  for (int k = 0; k < 30; ++k) t.ColumnAxis[k] = 100 * (k + 1);
  // Fills 20 row-axis entries, 100 down to 5, while RowCount is 2; the count therefore does not
  // tell how many axis entries hold values.
  for (int k = 0; k < 20; ++k) t.RowAxis[k] = 100 - 5 * k;
}

void DefaultEnrichmentSetA(ParameterImage& p) { EnrichmentSet(p.EctCorrectionA, p.IatCorrectionA); }
void DefaultEnrichmentSetB(ParameterImage& p) { EnrichmentSet(p.EctCorrectionB, p.IatCorrectionB); }

void DefaultTrimParameters(ParameterImage& p) {
  static constexpr int kCold[10] = {0, 500, 1000, 1500, 2000, 2500, 3000, 3500, 4000, 4500};
  static constexpr int kIdle[10] = {0, 500, 1000, 2000, 4000, 6000, 8000, 10000, 12000, 14000};
  MapTable* tables[3] = {&p.ColdStartTable, &p.IdleStartTable, &p.WidebandAfrTable};
  // These tables are cleared only in part: four cell rows and 25 column entries. The row axis
  // keeps what it held. Ten columns are then filled, so column entries 10 to 24 stay 0.
  for (MapTable* t : tables) {
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 30; ++c) t->Cells[r][c] = 0;
    for (int k = 0; k < 25; ++k) t->ColumnAxis[k] = 0;
    t->ColumnCount = 10;
    t->RowCount = 2;
  }
  for (int k = 0; k < 10; ++k) {
    p.ColdStartTable.ColumnAxis[k] = kCold[k];
    p.IdleStartTable.ColumnAxis[k] = kIdle[k];
    p.WidebandAfrTable.ColumnAxis[k] = 100 * (k + 1);
  }
  p.TpsVoltMin = 0;
  p.TpsVoltMax = 500;
  p.SubTpsVoltMin = 0;
  p.SubTpsVoltMax = 500;
}

void ClearLiveValues(FrameModel& f) {
  f.ResetLiveValues();
  // Comes after the reset, so that the views are updated from the cleared values and not from the
  // old ones.
  f.UpdateLiveViews();
}

void ResetDatalog(DatalogStore& d) {
  // The channels the store keeps beyond the graphs: hidden, maxima 1 and 20.
  static constexpr int kMaxBeyondGraphs[] = {1, 20};
  // Stops the build when a channel is added without a maximum for it: the loop below indexes the
  // array by c - kDatalogGraphChannels and would otherwise run past its end.
  static_assert(std::size(kMaxBeyondGraphs) == DatalogStore::kChannels - kDatalogGraphChannels,
                "every stored channel has its reset");
  d.DatalogRecording = false;
  d.DatalogMode = d.DatalogSampleTimeIndex = d.DatalogRecordMaxIndex = 0;
  d.DatalogRecordCount = d.DatalogWriteIndex = d.DatalogAfrSource = 0;
  for (int c = 0; c < kDatalogGraphChannels; ++c) {
    d.DatalogChannelShown[c] = kDatalogChannels[c].shownAtReset;
    d.DatalogChannelMax[c] = kDatalogChannels[c].maxAtReset;
  }
  for (int c = kDatalogGraphChannels; c < DatalogStore::kChannels; ++c) {
    d.DatalogChannelShown[c] = false;
    d.DatalogChannelMax[c] = kMaxBeyondGraphs[c - kDatalogGraphChannels];
  }
  d.DatalogChannels.Clear(DatalogStore::kCaptureSamples);
}

void ResetAllDefaults(FrameModel& f) {
  // A FrameModel is both the parameter image and the datalog store, so the same object is passed
  // on as p and as f.
  ParameterImage& p = f;
  ResetMapTables(p);
  DefaultEngineParams(p);
  DefaultIgnitionTpsMapA(p);
  DefaultIgnitionTpsMapB(p);
  SixteenPoints(p.IgnPwCurve, 600, 1026.67, 0);
  DefaultInjectionTpsMapA(p);
  DefaultInjectionTpsMapB(p);
  DefaultInjectionKpaMapA(p);
  DefaultInjectionKpaMapB(p);
  DefaultInjectionTimingMap(p);
  DefaultEnrichmentSetA(p);
  DefaultEnrichmentSetB(p);
  DefaultTrimParameters(p);
  DefaultTrimTuningSetA(p);
  DefaultTrimTuningSetB(p);
  DefaultQuickShifterMapA(p);
  DefaultQuickShifterMapB(p);
  DefaultOxygenSensorTable(p);
  DefaultSubThrottleMap(p);
  ClearLiveValues(f);
  ResetDatalog(f);
  SixteenPoints(p.SpeedCorrCurve, 0, 13.33, 100.0);
  // Fifteen steps of 13.33 add up to 199.95, so the last point is set to exactly 200.
  p.SpeedCorrCurve[15].x = 200;
}

}  // namespace v9
