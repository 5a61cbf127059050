#include "mini/core/ValueRanges.h"

#include <QString>
#include <vector>

#include "common/files/HeldTable.h"
#include "common/forms/EngineFields.h"

namespace mini {

using common::files::HeldValues;
using common::forms::FieldEdit;

// EngineParams: 0..7 words 0..7, 10 the fan, 12 the lamp, 13..18 and
// 19..24 the Mode 1 rows, 25..30 and 31..36 the Mode 2 rows.
std::span<const FieldEdit> MainParamEdits() {
  static const std::vector<FieldEdit> edits = [] {
    std::vector<FieldEdit> e;
    common::forms::AddEngineStartEdits(e);
    e.push_back({17, 6, common::forms::IntegerUpTo(1000)});     // idle: add injection below rpm
    e.push_back({19, 7, common::forms::HundredthsUpTo(1500)});  // idle: injection time to add
    common::forms::AddTemperatureEdits(e);
    common::forms::AddStartModeEdits(e, 13, 25);
    return e;
  }();
  return edits;
}

namespace {

using P = ParameterImage;
using TableRanges = common::files::HeldTableRanges<P>;

constexpr TableRanges Map(MapTable P::*t, const char* name, HeldRange cells, HeldRange rowAxis, int columns = 25,
                          int rows = 30) {
  return common::files::MapRanges(t, name, cells, kAxisWord, rowAxis, columns, rows);
}

// A column axis and rows of cells (the enrichment and trim setup tables,
// the oxygen sensor's rows without an axis).
constexpr TableRanges Rows(MapTable P::*t, const char* name, int rows, int columns,
                           std::initializer_list<HeldRange> ranges, int axisEntries) {
  return common::files::RowRanges(t, name, rows, columns, {ranges.begin(), ranges.size()}, kAxisWord, axisEntries);
}

constexpr HeldRange kCorrection[3] = {kIgnitionCorrection, kInjectionCorrection, kIdleControlCorrection};

const TableRanges kTables[] = {
    Map(&P::IgnitionTpsMapA, "IGN degree [Tps] (Tps-1A)", kIgnitionCells, kTpsAxisRange),
    Map(&P::IgnitionTpsMapB, "IGN degree [Tps] (Tps-1B)", kIgnitionCells, kTpsAxisRange),
    Map(&P::InjectionKpaMapA, "INJ VE [Map] (Map-4A)", kInjectionCells, kKpaAxisRange),
    Map(&P::InjectionKpaMapB, "INJ VE [Map] (Map-4B)", kInjectionCells, kKpaAxisRange),
    Map(&P::InjectionTpsMapA, "INJ VE [Tps] (Tps-5A)", kInjectionCells, kTpsAxisRange),
    Map(&P::InjectionTpsMapB, "INJ VE [Tps] (Tps-5B)", kInjectionCells, kTpsAxisRange),
    Rows(&P::EctCorrectionA, "Enrichment correction (ECT 9-A)", 3, 25, {kCorrection[0], kCorrection[1], kCorrection[2]}, 25),
    Rows(&P::EctCorrectionB, "Enrichment correction (ECT 9-B)", 3, 25, {kCorrection[0], kCorrection[1], kCorrection[2]}, 25),
    Rows(&P::IatCorrectionA, "Enrichment correction (IAT 9-A)", 2, 25, {kCorrection[0], kCorrection[1]}, 25),
    Rows(&P::IatCorrectionB, "Enrichment correction (IAT 9-B)", 2, 25, {kCorrection[0], kCorrection[1]}, 25),
    Rows(&P::HumidityCorrectionA, "Enrichment correction (Humidity 9-A)", 2, 25, {kCorrection[0], kCorrection[1]}, 25),
    Rows(&P::HumidityCorrectionB, "Enrichment correction (Humidity 9-B)", 2, 25, {kCorrection[0], kCorrection[1]}, 25),
    Rows(&P::BaroCorrectionA, "Enrichment correction (Barometer 9-A)", 2, 25, {kCorrection[0], kCorrection[1]}, 25),
    Rows(&P::BaroCorrectionB, "Enrichment correction (Barometer 9-B)", 2, 25, {kCorrection[0], kCorrection[1]}, 25),
    Rows(&P::IdleTpsTableA, "Enrichment correction (Tps 9-A)", 1, 25, {kIdleControlCorrection}, 25),
    Rows(&P::IdleTpsTableB, "Enrichment correction (Tps 9-B)", 1, 25, {kIdleControlCorrection}, 25),
    Map(&P::AfrAnalyzeMapA, "AFR mornitor (Tps-10A)", kAfrMonitorCells, kAxisWord),
    Map(&P::AfrAnalyzeMapB, "AFR mornitor (Tps-10B)", kAfrMonitorCells, kAxisWord),
    Rows(&P::OxygenSensorTable, "Oxygen sensor characteristics", 2, 30, {kOxygenRows[0], kOxygenRows[1]}, 0),
    Rows(&P::ColdStartTable, "[TRIM] SETUP (Cold start)", 2, 10, {kTrimSetupRows[0][0], kTrimSetupRows[0][1]}, 10),
    Rows(&P::IdleStartTable, "[TRIM] SETUP (Idle start)", 2, 10, {kTrimSetupRows[1][0], kTrimSetupRows[1][1]}, 10),
    Rows(&P::WidebandAfrTable, "[TRIM] SETUP (Wideband AFR)", 2, 10, {kTrimSetupRows[2][0], kTrimSetupRows[2][1]}, 10),
    Map(&P::TrimInjectionMapA, "[TRIM] TUNNING (Injection A)", kTrimInjectionCells, kTpsAxisRange, 15, 11),
    Map(&P::TrimIgnitionMapA, "[TRIM] TUNNING (Ignition A)", kTrimIgnitionCells, kTpsAxisRange, 15, 11),
    Map(&P::TrimInjectionMapB, "[TRIM] TUNNING (Injection B)", kTrimInjectionCells, kTpsAxisRange, 15, 11),
    Map(&P::TrimIgnitionMapB, "[TRIM] TUNNING (Ignition B)", kTrimIgnitionCells, kTpsAxisRange, 15, 11),
};

void HoldCurve(CurvePoint (&curve)[ParameterImage::kCurvePoints], HeldSpan values, const QString& name,
               HeldValues& held) {
  for (CurvePoint& p : curve) {
    held.Hold(p.value, values, name);
    held.Hold(p.rpm, kCurveRpm, name);
  }
}

}  // namespace

void HoldParameterRanges(ParameterImage& p, HeldValues& held) {
  for (const TableRanges& r : kTables) common::files::HoldTable(p, r, held);
  HoldCurve(p.IgnPwCurve, kIgnPwValues, QStringLiteral("Ignition pulse width adjust"), held);
  HoldCurve(p.InjDegCurve, kInjDegValues, QStringLiteral("Injection degree adjust"), held);
  const QString tps = QStringLiteral("[TRIM] SETUP (TPS calibration)");
  held.Hold(p.TpsVoltMin, kTpsVoltRange, tps);
  held.Hold(p.TpsVoltMax, kTpsVoltRange, tps);
  const QString setup = QStringLiteral("Parameter setup");
  for (const FieldEdit& e : MainParamEdits()) held.Hold(p.EngineParams[e.valueIndex], {e.spec.lo, e.spec.hi}, setup);
  held.Hold(p.EngineParamsExtra[1], kNeedleAccelerationRange, setup);
  // A word the page carries that no dialog shows.
  held.Hold(p.EngineParamsExtra[2], kAxisWord, setup);
}

}  // namespace mini
