#pragma once
// What each value of the parameter image may hold: the range its editor
// keeps it in, which is also what its page word carries, and for a table
// the list that pairs it with its ranges. The grids, the setup dialogs,
// the curve editors, the 3D view and the page words take their limits from
// here, and a parameter file that brings a value from outside is held to
// them when it is opened, so that what is shown, saved and sent is one
// number.
//
// Each range is given in the units its value is stored in: table cells,
// the temperature axes, the voltages and the acceleration injections in
// hundredths (the shown value times 100); the other axes and scalars in
// whole rpm, %, kPa, km/h or steps; curve points in their own units.
#include <array>
#include <cstdint>
#include <span>

#include "common/files/HeldTable.h"
#include "common/files/HeldValues.h"
#include "common/forms/FieldRules.h"
#include "v9/core/ParameterImage.h"

namespace v9 {

using common::files::HeldRange;
using common::files::HeldSpan;
using common::files::ShownMax;
using common::files::ShownMin;

// What a page word carries; an axis no editor changes travels as one.
inline constexpr HeldRange kWordRange{0, 65535};
// The pulse-width page carries no word above 50000.
inline constexpr HeldRange kPulseWidthWordRange{0, 50000};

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

// The cells of the map pages, hundredths. The 3D view holds each map's
// heights to its cells' range, but for the measured AFRs, which it draws
// from 10 up to at most 20.
inline constexpr HeldRange kIgnitionCells{0, 6000};
inline constexpr HeldRange kInjectionCells{-10000, 15000};
inline constexpr HeldRange kInjectionTimingCells{0, 72000};
inline constexpr HeldRange kSubThrottleCells{0, 10000};
inline constexpr HeldRange kAfrAnalyzeCells{0, 6000};
inline constexpr HeldRange kAfrAnalyzeHeights{1000, 2000};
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
// to its scale only when they are dragged). The speed correction's page
// holds a word a km/h, up to the top speed.
inline constexpr HeldSpan kIgnPwCurveX{0.0, kWordRange.max};  // rpm
inline constexpr HeldSpan kIgnPwCurveY{0.0, 15.0};           // ms
inline constexpr HeldSpan kSpeedCorrCurveX{0.0, 200.0};      // km/h
inline constexpr HeldSpan kSpeedCorrCurveY{0.0, 200.0};      // multiplier

// Every table a file brings in and an editor or a page keeps, with the
// name the program shows it by, the ranges of its cells and of its axes.
// The grids take a table's limits from here (RangesOf), so that the file
// and the editor hold it to one range.
using TableRanges = common::files::HeldTableRanges<ParameterImage>;

namespace rangedetail {
using P = ParameterImage;
// The builders of the list's entries, over the speed axis the maps share.
inline constexpr common::files::HeldTableList<P> kTableEntries{kSpeedAxisRange};
// The temperature corrections of both sets: an axis over temperature and
// rows.
constexpr std::array<TableRanges, 2> Corrections(MapTable P::*a, MapTable P::*b, const char* name, int rows) {
  return kTableEntries.RowSets(a, b, name, rows, 25, kCorrectionRows, kTemperatureAxisRange, 25);
}
// A trim parameter table: an axis over temperature, or for the wideband
// AFR over its points as plain words, and two rows.
constexpr std::array<TableRanges, 1> TrimParameters(MapTable P::*t, const char* name, int row, HeldRange axis) {
  return kTableEntries.Rows(t, name, 2, 10, kTrimParameterRows[row], axis, 10);
}
inline constexpr auto kTables = common::files::Joined(
    kTableEntries.MapSets(&P::IgnitionTpsMapA, &P::IgnitionTpsMapB, "IGN degree [Tps] (Tps-1%1)", kIgnitionCells,
                          kTpsAxisRange),
    kTableEntries.MapSets(&P::InjectionTpsMapA, &P::InjectionTpsMapB, "INJ pw [Tps] (Tps-2%1)", kInjectionCells,
                          kTpsAxisRange),
    kTableEntries.MapSets(&P::InjectionKpaMapA, &P::InjectionKpaMapB, "INJ pw [Map] (Map-3%1)", kInjectionCells,
                          kKpaAxisRange),
    kTableEntries.Map(&P::InjectionTimingMap, "INJ degree (Tps-4)", kInjectionTimingCells, kTpsAxisRange, 15, 11),
    Corrections(&P::EctCorrectionA, &P::EctCorrectionB, "Enrichment correction (Engine Temp %1)", 3),
    Corrections(&P::IatCorrectionA, &P::IatCorrectionB, "Enrichment correction (Intake Air Temp %1)", 2),
    kTableEntries.Map(&P::SubThrottleMap, "Sub-Throttle (Tps-6)", kSubThrottleCells, kTpsAxisRange),
    kTableEntries.MapSets(&P::AfrAnalyzeMapA, &P::AfrAnalyzeMapB, "AFR-Analyze (Tps-7%1)", kAfrAnalyzeCells,
                          kTpsAxisRange),
    TrimParameters(&P::ColdStartTable, "[TRIM] parameter (Cold Start)", 0, kTemperatureAxisRange),
    TrimParameters(&P::IdleStartTable, "[TRIM] parameter (Idle Start)", 1, kTemperatureAxisRange),
    TrimParameters(&P::WidebandAfrTable, "[TRIM] parameter (WB-AFR)", 2, kWordRange),
    // The trim tunings as their page shows them: set A's two, then set B's.
    kTableEntries.Map(&P::TrimInjectionMapA, "[TRIM] tunning (% Injection A)", kTrimInjectionCells, kTpsAxisRange, 15,
                      11),
    kTableEntries.Map(&P::TrimIgnitionMapA, "[TRIM] tunning (Ignition degree A)", kTrimIgnitionCells, kTpsAxisRange,
                      15, 11),
    kTableEntries.Map(&P::TrimInjectionMapB, "[TRIM] tunning (% Injection B)", kTrimInjectionCells, kTpsAxisRange, 15,
                      11),
    kTableEntries.Map(&P::TrimIgnitionMapB, "[TRIM] tunning (Ignition degree B)", kTrimIgnitionCells, kTpsAxisRange,
                      15, 11),
    kTableEntries.MapSets(&P::QuickShifterMapA, &P::QuickShifterMapB, "Quickshifter (Speed-10%1)", kQuickShifterCells,
                kVehicleSpeedAxisRange, 15, 11),
    // The sensor's points and rows, no axis.
    kTableEntries.Rows(&P::OxygenSensorTable, "Oxygen sensor internal characteristics", 2, 30, kOxygenRows, {}, 0));
}  // namespace rangedetail

inline constexpr auto& kTableRanges = rangedetail::kTables;

// The ranges the list gives a table.
constexpr const TableRanges& RangesOf(MapTable ParameterImage::*table) {
  return common::files::RangesOf(kTableRanges, table);
}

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
