#pragma once
// The PC copy of every ECU parameter: map tables, curves and scalars.
#include <array>
#include <cstdint>

#include "common/tables/MapTable.h"

namespace v9 {

using MapTable = common::tables::MapTable;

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
