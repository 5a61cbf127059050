#pragma once
// The PC copy of every parameter page of the single-cylinder ECU: the map
// tables, the two curves and the scalar pages, with their built-in
// defaults.
#include <array>
#include <cstdint>

#include "common/tables/MapTable.h"
#include "mini/core/TableSet.h"

namespace mini {

using MapTable = common::tables::MapTable;

// One point of the ignition pulse-width and injection-degree curves.
struct CurvePoint {
  double rpm = 0;
  double value = 0;
  bool operator==(const CurvePoint&) const = default;
};

struct ParameterImage {
  static constexpr int kCurvePoints = 16;
  static constexpr int kEngineParams = 37;

  // Tables in declared order.
  MapTable IgnitionTpsMapA, IgnitionTpsMapB;
  MapTable Page2TableA, Page2TableB;
  MapTable InjectionTpsMapA, InjectionTpsMapB;
  MapTable InjectionKpaMapA, InjectionKpaMapB;
  MapTable Page7TableA, Page7TableB;
  MapTable Page8TableA, Page8TableB;
  MapTable EctCorrectionA, EctCorrectionB;
  MapTable IatCorrectionA, IatCorrectionB;
  MapTable HumidityCorrectionA, HumidityCorrectionB;
  MapTable BaroCorrectionA, BaroCorrectionB;
  MapTable IdleTpsTableA, IdleTpsTableB;
  MapTable AfrAnalyzeMapA, AfrAnalyzeMapB;
  CurvePoint IgnPwCurve[kCurvePoints] = {};
  CurvePoint InjDegCurve[kCurvePoints] = {};
  MapTable OxygenSensorTable;
  MapTable Page3TableA, Page3TableB;
  MapTable Page6TableA, Page6TableB;
  MapTable ColdStartTable, IdleStartTable, WidebandAfrTable;
  MapTable TrimIgnitionMapA, TrimIgnitionMapB;
  MapTable TrimInjectionMapA, TrimInjectionMapB;
  // 1A, 1B, 2A, 2B.
  MapTable TuningAfrTables[4];
  MapTable AfrDatalogTableA, AfrDatalogTableB;

  // Scalar pages.
  int TpsVoltMin = 0, TpsVoltMax = 0;  // hundredths of a volt
  int EngineParams[kEngineParams] = {};
  int EngineParamsExtra[3] = {};

  bool operator==(const ParameterImage&) const = default;

  enum TuningAfr { kTuningAfr1A = 0, kTuningAfr1B = 1, kTuningAfr2A = 2, kTuningAfr2B = 3 };

  // The five enrichment tables of a set in page order: ECT, IAT, humidity,
  // barometer, idle TPS.
  std::array<MapTable*, 5> EnrichmentTables(TableSet set);

  // The default fillers, each resetting one table or one fixed group.
  void DefaultEngineParamPage();
  void DefaultIgnitionTpsMapA();
  void DefaultIgnitionTpsMapB();
  void DefaultPage2TableA();
  void DefaultPage2TableB();
  void DefaultPage3TableA();
  void DefaultPage3TableB();
  void DefaultInjectionKpaMapA();
  void DefaultInjectionKpaMapB();
  void DefaultInjectionTpsMapA();
  void DefaultInjectionTpsMapB();
  void DefaultPage6TableA();
  void DefaultPage6TableB();
  void DefaultPage7TableA();
  void DefaultPage7TableB();
  void DefaultPage8TableA();
  void DefaultPage8TableB();
  void DefaultEnrichmentA();
  void DefaultEnrichmentB();
  void DefaultAfrAnalyzeMapA();
  void DefaultAfrAnalyzeMapB();
  void DefaultTrimSetup();
  void DefaultTrimTuningA();
  void DefaultTrimTuningB();
  void DefaultAfrDatalogA();
  void DefaultAfrDatalogB();
  void DefaultInjDegCurve();
  void DefaultIgnPwCurve();
  void DefaultTuningAfrA();
  void DefaultTuningAfrB();
  void DefaultOxygenSensorTable();
  // All thirty-one, in the start-up order.
  void DefaultAll();
};

}  // namespace mini
