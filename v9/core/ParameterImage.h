#pragma once
// The PC copy of every ECU parameter: map tables, curves and scalars.
#include <array>
#include <cstdint>

namespace v9 {

// One parameter table: counts, 40 column-axis and 40 row-axis values, then
// 40 x 40 cells row by row (cell (r, c) at raw index 82 + 40 r + c).
struct MapTable {
  static constexpr int kMax = 40;
  static constexpr int kWords = 1682;

  std::int32_t ColumnCount = 0;
  std::int32_t RowCount = 0;
  std::int32_t ColumnAxis[kMax] = {};
  std::int32_t RowAxis[kMax] = {};
  std::int32_t Cells[kMax][kMax] = {};

  // Raw access by record index 0..1681, the order of the file and the copies.
  std::int32_t& Raw(int index) { return reinterpret_cast<std::int32_t*>(this)[index]; }
  std::int32_t Raw(int index) const { return reinterpret_cast<const std::int32_t*>(this)[index]; }

  // Counts kept inside 1..max before anything indexes with them.
  int Columns(int max = kMax) const { return ClampCount(ColumnCount, max); }
  int Rows(int max = kMax) const { return ClampCount(RowCount, max); }
  static int ClampCount(int n, int max) { return n < 1 ? 1 : (n > max ? max : n); }

  // Every cell and axis entry to 0 (counts stay).
  void ClearCellsAndAxes();

  bool operator==(const MapTable&) const = default;
};
static_assert(sizeof(MapTable) == MapTable::kWords * 4, "MapTable is 1682 words");

struct CurvePoint {
  double x = 0;
  double y = 0;
  bool operator==(const CurvePoint&) const = default;
};

// A 16-point curve held in an area of 50 points.
using CurveArea = std::array<CurvePoint, 50>;

struct TrimPoint {
  float rpm = 0;
  float value = 0;
  bool operator==(const TrimPoint&) const = default;
};

struct ParameterImage {
  MapTable IgnitionTpsMapA, IgnitionTpsMapB;
  CurveArea IgnPwCurve{};
  MapTable InjectionTpsMapA, InjectionTpsMapB;
  MapTable InjectionKpaMapA, InjectionKpaMapB;
  MapTable InjectionTimingMap;
  MapTable EctCorrectionA, EctCorrectionB, IatCorrectionA, IatCorrectionB;
  MapTable TrimIgnitionMapA, TrimIgnitionMapB, TrimInjectionMapA, TrimInjectionMapB;
  MapTable QuickShifterMapA, QuickShifterMapB;
  MapTable OxygenSensorTable;
  MapTable ColdStartTable, IdleStartTable, WidebandAfrTable;
  MapTable SubThrottleMap;
  MapTable AfrAnalyzeMapA, AfrAnalyzeMapB;
  // The spare tables that only the parameter file and the defaults touch:
  // 0..1 used as 15 x 11, 2..11 as 25 x 30, 12..17 as an axis with 2 or 1
  // cell rows.
  static constexpr int kSpareCount = 18;
  static constexpr int kSpare15x11First = 0;
  static constexpr int kSpare25x30First = 2;
  static constexpr int kSpareAxisFirst = 12;
  std::array<MapTable, kSpareCount> SpareMapTables{};
  float MapIncDecStep = 0.01f;
  std::array<std::array<TrimPoint, 9>, 2> ManualTrimPoints{};
  CurveArea SpeedCorrCurve{};
  CurveArea SpareCurve{};
  std::int32_t TpsVoltMin = 0, TpsVoltMax = 0, SubTpsVoltMin = 0, SubTpsVoltMax = 0;
  std::int32_t EngineParams[41] = {};
  std::int32_t RevLimitRpm = 0, SwitchMode = 0, LaunchControlRpm = 0, PitLaneSpeed = 0,
               ShiftLightRpm = 0, VvaRpm = 0;
  std::int32_t AccelerationParams[13] = {};

  bool operator==(const ParameterImage&) const = default;
};

}  // namespace v9
