#pragma once
// What each value of the parameter image may hold: the range its editor
// keeps it in, which is also what its page word carries. The grids, the
// setup dialogs and the curve editors take their limits from here, and a
// parameter file that brings a value from outside is held to them when it
// is opened, so that what is shown, saved and sent is one number.
//
// Table cells are given as stored (the shown value times 100), axes and
// scalars as whole numbers, curve points in their own units.
#include <cstdint>
#include <span>

#include "common/files/HeldValues.h"
#include "common/forms/FieldRules.h"
#include "v9/core/ParameterImage.h"

namespace v9 {

using common::files::HeldRange;
using common::files::HeldSpan;

// The ends of a range of hundredths in shown units.
constexpr float ShownMin(HeldRange r) { return static_cast<float>(r.min) / 100.0f; }
constexpr float ShownMax(HeldRange r) { return static_cast<float>(r.max) / 100.0f; }

// The axes of the maps, the trims and the corrections.
inline constexpr HeldRange kSpeedAxisRange{0, 17000};       // engine speed, rpm
inline constexpr HeldRange kTypedRowAxisRange{0, 200};      // what a map's row axis takes as typed
inline constexpr HeldRange kTpsAxisRange{0, 100};           // throttle rows as stored, %
inline constexpr HeldRange kKpaAxisRange{0, 200};           // manifold pressure rows, kPa
inline constexpr HeldRange kVehicleSpeedAxisRange{0, 200};  // the quickshifter's rows, km/h
inline constexpr HeldRange kTrimTpsAxisRange{0, 150};       // what a trim's throttle axis takes as typed
// The engine and intake-air temperature axes take whole degrees up to 140
// and hold them in hundredths.
inline constexpr HeldRange kTemperatureAxisRange{0, 14000};
// An axis no editor changes travels as a plain word.
inline constexpr HeldRange kPlainWordRange{0, 65535};

// The cells of the map pages, hundredths.
inline constexpr HeldRange kIgnitionCells{0, 6000};
inline constexpr HeldRange kInjectionCells{-10000, 15000};
inline constexpr HeldRange kInjectionTimingCells{0, 72000};
inline constexpr HeldRange kSubThrottleCells{0, 10000};
inline constexpr HeldRange kAfrAnalyzeCells{0, 6000};
inline constexpr HeldRange kQuickShifterCells{0, 13000};

// The enrichment rows: ignition, injection and (engine temperature only)
// idle control.
inline constexpr HeldRange kCorrectionRows[3] = {{-2000, 2000}, {-1000, 1000}, {0, 10000}};
// The trim tunings: injection and ignition.
inline constexpr HeldRange kTrimInjectionCells{-3000, 3000};
inline constexpr HeldRange kTrimIgnitionCells{-500, 500};
// The trim parameter tables' two rows: cold start, idle start, wideband AFR.
inline constexpr HeldRange kTrimParameterRows[3][2] = {
    {{-6000, 6000}, {-500, 500}}, {{-1000, 1000}, {-10000, 10000}}, {{0, 500}, {0, 2000}}};
// The oxygen-sensor characteristic: volts and AFR.
inline constexpr HeldRange kOxygenRows[2] = {{0, 500}, {0, 3000}};

// The curves as their editors place the points; the pulse width's engine
// speeds as far as their page words carry them (the editor pins the ends
// to 600 and 16000 rpm only when they are dragged).
inline constexpr HeldSpan kIgnPwCurveX{0.0, 65535.0};  // rpm
inline constexpr HeldSpan kIgnPwCurveY{0.0, 15.0};     // ms
inline constexpr HeldSpan kSpeedCorrCurveX{0.0, 200.0};  // km/h
inline constexpr HeldSpan kSpeedCorrCurveY{0.0, 200.0};  // multiplier

// The scalars of the setup dialogs.
inline constexpr HeldRange kTpsVoltMinRange{0, 500};
inline constexpr HeldRange kTpsVoltMaxRange{0, 1500};
inline constexpr HeldRange kIgnitionOffsetRange{0, 1000};  // hundredths plus 500
inline constexpr HeldRange kRevLimitRange{3000, 20000};
inline constexpr HeldRange kAccelMainRatioRange{0, 50};
inline constexpr HeldRange kAccelTimebaseRange{0, 100};
inline constexpr HeldRange kAccelGapTimeRange{100, 500};
inline constexpr HeldRange kAccelInjectionRange{0, 500};
inline constexpr HeldRange kLaunchControlRange{3000, 13000};
inline constexpr HeldRange kPitLaneSpeedRange{30, 100};
inline constexpr HeldRange kShiftLightRange{0, 18000};
inline constexpr HeldRange kVvaRange{1000, 18000};
// The edits of "Parameter setup..." on EngineParams (valueIndex), in the
// dialog's order: control id, form and range.
std::span<const common::forms::FieldEdit> EngineParamEdits();

// A choice of two (the acceleration mode, the switch mode, a process switch).
inline constexpr HeldRange kSwitchRange{0, 1};

// Holds every value of the image and the "Enable Process" switches that
// lies outside its range at the nearer end, counting it under the name the
// program shows its table by. Values no editor changes and no page carries
// (the spare tables and curve, the word between the temperatures) are left
// as they are.
void HoldParameterRanges(ParameterImage& image, std::int32_t (&processEnableFlags)[10],
                         common::files::HeldValues& held);

}  // namespace v9
