#pragma once
// What each value of the parameter image may hold: the range its editor
// keeps it in, inside what its page word carries. The pages, the setup
// dialogs and the curve editors take their limits from here, and a
// parameter file that brings a value from outside is held to them when it
// is opened, so that what is shown, saved and sent is one number.
//
// Table cells are given as stored (the shown value times 100), axes and
// scalars as whole numbers, curve points in their own units.
#include <span>

#include "common/files/HeldValues.h"
#include "common/forms/FieldRules.h"
#include "mini/core/AxisRange.h"
#include "mini/core/ParameterImage.h"

namespace mini {

using common::files::HeldRange;
using common::files::HeldSpan;

// An axis as its page word carries it (the engine speeds, and the axes
// whose editor sets no lower limit).
inline constexpr HeldRange kAxisWord{kAxisMin, kAxisMax};
// The load axes as stored: throttle 0..100 %, manifold pressure 0..250 kPa.
inline constexpr HeldRange kTpsAxisRange{0, 100};
inline constexpr HeldRange kKpaAxisRange{0, 250};

// The cells of the map tabs, hundredths.
inline constexpr HeldRange kIgnitionCells{-6000, 6000};
inline constexpr HeldRange kInjectionCells{-10000, 15000};
inline constexpr HeldRange kAfrMonitorCells{0, 5000};

// The enrichment rows: ignition, injection, and idle control (the third
// row of the engine-temperature table and the one row of the TPS table).
inline constexpr HeldRange kIgnitionCorrection{-2000, 2000};
inline constexpr HeldRange kInjectionCorrection{-1000, 1000};
inline constexpr HeldRange kIdleControlCorrection{0, 10000};

// The trim setup tables' two rows: cold start, idle start, wideband AFR.
inline constexpr HeldRange kTrimSetupRows[3][2] = {
    {{-6000, 6000}, {-500, 500}}, {{-1000, 1000}, {-10000, 10000}}, {{0, 500}, {0, 2000}}};
// The trim tunings: injection and ignition.
inline constexpr HeldRange kTrimInjectionCells{-3000, 3000};
inline constexpr HeldRange kTrimIgnitionCells{-500, 500};
// The oxygen-sensor characteristic: volts and AFR.
inline constexpr HeldRange kOxygenRows[2] = {{0, 500}, {0, 2000}};

// The curves' values as their editors place them; their engine speeds as
// far as the page words carry them.
inline constexpr HeldSpan kCurveRpm{0.0, 65535.0};
inline constexpr HeldSpan kIgnPwValues{0.0, 15.0};     // ms
inline constexpr HeldSpan kInjDegValues{0.0, 330.0};   // degrees

// The scalars: the throttle calibration (hundredths of a volt) and the
// needle acceleration of "Parameter setup...".
inline constexpr HeldRange kTpsVoltRange{0, 500};
inline constexpr HeldRange kNeedleAccelerationRange{0, 50};

// The ends of a range of hundredths in shown units.
constexpr double ShownMin(HeldRange r) { return r.min / 100.0; }
constexpr double ShownMax(HeldRange r) { return r.max / 100.0; }

// The edits of "Main parameter" on EngineParams (valueIndex), in store
// order: control id, form and range.
std::span<const common::forms::FieldEdit> MainParamEdits();

// Holds every value of the image that lies outside its range at the
// nearer end, counting it under the name the program shows its table by.
// Tables no tab shows and no page carries, and the datalogger's captures,
// are left as they are.
void HoldParameterRanges(ParameterImage& image, common::files::HeldValues& held);

}  // namespace mini
