#include "mini/core/ValueRanges.h"

#include <QString>
#include <vector>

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

void HoldParameterRanges(ParameterImage& p, HeldValues& held) {
  for (const TableRanges& r : kTableRanges) common::files::HoldTable(p, r, held);
  using common::files::HoldCurve;
  HoldCurve(std::span(p.IgnPwCurve), &CurvePoint::rpm, kCurveRpm, &CurvePoint::value, kIgnPwValues,
            QStringLiteral("Ignition pulse width adjust"), held);
  HoldCurve(std::span(p.InjDegCurve), &CurvePoint::rpm, kCurveRpm, &CurvePoint::value, kInjDegValues,
            QStringLiteral("Injection degree adjust"), held);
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
