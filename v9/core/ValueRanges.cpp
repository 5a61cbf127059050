#include "v9/core/ValueRanges.h"

#include <vector>

#include "common/files/HeldTable.h"
#include "common/forms/EngineFields.h"

namespace v9 {

std::span<const common::forms::FieldEdit> EngineParamEdits() {
  static const std::vector<common::forms::FieldEdit> edits = [] {
    constexpr common::forms::FieldSpec kOffset{common::forms::FieldForm::Offset, kIgnitionOffsetRange.min,
                                               kIgnitionOffsetRange.max};
    std::vector<common::forms::FieldEdit> e;
    common::forms::AddEngineStartEdits(e);
    common::forms::AddTemperatureEdits(e);
    common::forms::AddStartModeEdits(e, 17, 29);
    e.push_back({69, 13, kOffset});  // ignition 1
    e.push_back({71, 14, kOffset});  // ignition 2
    e.push_back({74, 15, kOffset});  // injection 1
    e.push_back({76, 16, kOffset});  // injection 2
    return e;
  }();
  return edits;
}

namespace {

using common::files::HeldValues;
using P = ParameterImage;
using TableRanges = common::files::HeldTableRanges<P>;

constexpr TableRanges Map(MapTable P::*t, const char* name, HeldRange cells, HeldRange rowAxis, int columns = 25,
                          int rows = 30) {
  return common::files::MapRanges(t, name, cells, kSpeedAxisRange, rowAxis, columns, rows);
}

// An axis over temperature (or over the sensor's points) and rows of cells.
constexpr TableRanges Rows(MapTable P::*t, const char* name, int rows, int columns, const HeldRange* ranges,
                           HeldRange axis, int axisEntries) {
  return common::files::RowRanges(t, name, rows, columns, {ranges, static_cast<std::size_t>(rows)}, axis,
                                  axisEntries);
}

const TableRanges kTables[] = {
    Map(&P::IgnitionTpsMapA, "IGN degree [Tps] (Tps-1A)", kIgnitionCells, kTpsAxisRange),
    Map(&P::IgnitionTpsMapB, "IGN degree [Tps] (Tps-1B)", kIgnitionCells, kTpsAxisRange),
    Map(&P::InjectionTpsMapA, "INJ pw [Tps] (Tps-2A)", kInjectionCells, kTpsAxisRange),
    Map(&P::InjectionTpsMapB, "INJ pw [Tps] (Tps-2B)", kInjectionCells, kTpsAxisRange),
    Map(&P::InjectionKpaMapA, "INJ pw [Map] (Map-3A)", kInjectionCells, kKpaAxisRange),
    Map(&P::InjectionKpaMapB, "INJ pw [Map] (Map-3B)", kInjectionCells, kKpaAxisRange),
    Map(&P::InjectionTimingMap, "INJ degree (Tps-4)", kInjectionTimingCells, kTpsAxisRange, 15, 11),
    Rows(&P::EctCorrectionA, "Enrichment correction (Engine Temp A)", 3, 25, kCorrectionRows,
         kTemperatureAxisRange, 25),
    Rows(&P::EctCorrectionB, "Enrichment correction (Engine Temp B)", 3, 25, kCorrectionRows,
         kTemperatureAxisRange, 25),
    Rows(&P::IatCorrectionA, "Enrichment correction (Intake Air Temp A)", 2, 25, kCorrectionRows,
         kTemperatureAxisRange, 25),
    Rows(&P::IatCorrectionB, "Enrichment correction (Intake Air Temp B)", 2, 25, kCorrectionRows,
         kTemperatureAxisRange, 25),
    Map(&P::SubThrottleMap, "Sub-Throttle (Tps-6)", kSubThrottleCells, kTpsAxisRange),
    Map(&P::AfrAnalyzeMapA, "AFR-Analyze (Tps-7A)", kAfrAnalyzeCells, kTpsAxisRange),
    Map(&P::AfrAnalyzeMapB, "AFR-Analyze (Tps-7B)", kAfrAnalyzeCells, kTpsAxisRange),
    Rows(&P::ColdStartTable, "[TRIM] parameter (Cold Start)", 2, 10, kTrimParameterRows[0], kTemperatureAxisRange,
         10),
    Rows(&P::IdleStartTable, "[TRIM] parameter (Idle Start)", 2, 10, kTrimParameterRows[1], kTemperatureAxisRange,
         10),
    Rows(&P::WidebandAfrTable, "[TRIM] parameter (WB-AFR)", 2, 10, kTrimParameterRows[2], kPlainWordRange, 10),
    Map(&P::TrimInjectionMapA, "[TRIM] tunning (% Injection A)", kTrimInjectionCells, kTpsAxisRange, 15, 11),
    Map(&P::TrimIgnitionMapA, "[TRIM] tunning (Ignition degree A)", kTrimIgnitionCells, kTpsAxisRange, 15, 11),
    Map(&P::TrimInjectionMapB, "[TRIM] tunning (% Injection B)", kTrimInjectionCells, kTpsAxisRange, 15, 11),
    Map(&P::TrimIgnitionMapB, "[TRIM] tunning (Ignition degree B)", kTrimIgnitionCells, kTpsAxisRange, 15, 11),
    Map(&P::QuickShifterMapA, "Quickshifter (Speed-10A)", kQuickShifterCells, kVehicleSpeedAxisRange, 15, 11),
    Map(&P::QuickShifterMapB, "Quickshifter (Speed-10B)", kQuickShifterCells, kVehicleSpeedAxisRange, 15, 11),
    Rows(&P::OxygenSensorTable, "Oxygen sensor internal characteristics", 2, 30, kOxygenRows, {}, 0),
};

void HoldCurve(CurveArea& curve, HeldSpan x, HeldSpan y, const QString& name, HeldValues& held) {
  for (int k = 0; k < 16; ++k) {
    held.Hold(curve[k].y, y, name);
    held.Hold(curve[k].x, x, name);
  }
}

}  // namespace

void HoldParameterRanges(ParameterImage& p, std::int32_t (&flags)[10], HeldValues& held) {
  for (const TableRanges& r : kTables) common::files::HoldTable(p, r, held);
  HoldCurve(p.IgnPwCurve, kIgnPwCurveX, kIgnPwCurveY, QStringLiteral("Ignition pulse width curve"), held);
  HoldCurve(p.SpeedCorrCurve, kSpeedCorrCurveX, kSpeedCorrCurveY, QStringLiteral("Speed correction curve"), held);

  const QString voltage = QStringLiteral("Voltage Input Setup");
  held.Hold(p.TpsVoltMin, kTpsVoltMinRange, voltage);
  held.Hold(p.TpsVoltMax, kTpsVoltMaxRange, voltage);
  held.Hold(p.SubTpsVoltMin, kTpsVoltMinRange, voltage);
  held.Hold(p.SubTpsVoltMax, kTpsVoltMaxRange, voltage);

  const QString engine = QStringLiteral("Parameter setup");
  for (const common::forms::FieldEdit& e : EngineParamEdits())
    held.Hold(p.EngineParams[e.valueIndex], {e.spec.lo, e.spec.hi}, engine);
  for (std::int32_t& flag : flags) held.Hold(flag, kSwitchRange, engine);

  const QString accel = QStringLiteral("Acceleration Setup");
  std::int32_t* a = p.AccelerationParams;
  held.Hold(a[0], kSwitchRange, accel);
  held.Hold(a[1], kAccelMainRatioRange, accel);
  held.Hold(a[2], kAccelTimebaseRange, accel);
  held.Hold(a[4], kAccelGapTimeRange, accel);
  for (int k = 5; k <= 11; ++k) held.Hold(a[k], kAccelInjectionRange, accel);

  held.Hold(p.RevLimitRpm, kRevLimitRange, QStringLiteral("Engine Rev Limiter Setup"));
  const QString sw = QStringLiteral("Sw-Mode Setup");
  held.Hold(p.SwitchMode, kSwitchRange, sw);
  held.Hold(p.LaunchControlRpm, kLaunchControlRange, sw);
  held.Hold(p.PitLaneSpeed, kPitLaneSpeedRange, sw);
  held.Hold(p.ShiftLightRpm, kShiftLightRange, sw);
  held.Hold(p.VvaRpm, kVvaRange, sw);
}

}  // namespace v9
