/*
 * Brings values from outside into the ranges their editors allow. HoldParameterRanges walks the
 * tables, the two curves and then the scalars, and hands each to the held collector with the name
 * shown to the user. EngineParamEdits supplies the limits of the engine parameters, so the
 * dialog's list and the check on an opened file use the same numbers.
 */
#include "v9/core/ValueRanges.h"

#include <vector>

#include "common/forms/EngineFields.h"

namespace v9 {

std::span<const common::forms::FieldEdit> EngineParamEdits() {
  // Built once, on the first call, and kept, so the returned span stays valid after the function
  // ends.
  static const std::vector<common::forms::FieldEdit> edits = [] {
    // Offsets are stored in hundredths plus 500: 0 stands for -5.00, 500 for no offset and 1000
    // for +5.00.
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

using common::files::HeldValues;

void HoldParameterRanges(ParameterImage& p, std::int32_t (&flags)[10], HeldValues& held) {
  for (const TableRanges& r : kTableRanges) common::files::HoldTable(p, r, held);
  const auto curve = [&](CurveArea& c, HeldSpan x, HeldSpan y, const QString& name) {
    // Only the first 16 points of a curve area are held.
    common::files::HoldCurve(std::span(c).first<16>(), &CurvePoint::x, x, &CurvePoint::y, y, name, held);
  };
  curve(p.IgnPwCurve, kIgnPwCurveX, kIgnPwCurveY, QStringLiteral("Ignition pulse width curve"));
  curve(p.SpeedCorrCurve, kSpeedCorrCurveX, kSpeedCorrCurveY, QStringLiteral("Speed correction curve"));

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

  // A range that starts above 0 also lifts an empty value: a limiter of 0 becomes 3000.
  held.Hold(p.RevLimitRpm, kRevLimitRange, QStringLiteral("Engine Rev Limiter Setup"));
  const QString sw = QStringLiteral("Sw-Mode Setup");
  held.Hold(p.SwitchMode, kSwitchRange, sw);
  held.Hold(p.LaunchControlRpm, kLaunchControlRange, sw);
  held.Hold(p.PitLaneSpeed, kPitLaneSpeedRange, sw);
  held.Hold(p.ShiftLightRpm, kShiftLightRange, sw);
  held.Hold(p.VvaRpm, kVvaRange, sw);
}

}  // namespace v9
