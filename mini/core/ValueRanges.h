#pragma once
// What each value of the parameter image may hold: the range its editor
// keeps it in, inside what its page word carries, and for a table the
// list that pairs it with its ranges. The pages, the setup dialogs, the
// curve editors and the 3D view take their limits from here, and a
// parameter file that brings a value from outside is held to them when it
// is opened, so that what is shown, saved and sent is one number.
//
// Each range is given in the units its value is stored in: table cells and
// the throttle calibration in hundredths (the shown value times 100), the
// axes and the other scalars in whole rpm, %, kPa or steps, curve points
// in their own units.
#include <array>
#include <span>

#include "common/files/HeldTable.h"
#include "common/files/HeldValues.h"
#include "common/forms/FieldRules.h"
#include "mini/core/AxisRange.h"
#include "mini/core/ParameterImage.h"

namespace mini {

using common::files::HeldRange;
using common::files::HeldSpan;
using common::files::ShownMax;
using common::files::ShownMin;

// An axis as its page word carries it (the axes whose editor sets no limit
// of its own).
inline constexpr HeldRange kAxisWord{kAxisMin, kAxisMax};
// The engine speeds of the maps' column axes: their editor keeps them to
// what their page word carries.
inline constexpr HeldRange kSpeedAxisRange = kAxisWord;
// The load axes as stored: throttle 0..100 %, manifold pressure 0..250 kPa.
inline constexpr HeldRange kTpsAxisRange{0, 100};
inline constexpr HeldRange kKpaAxisRange{0, 250};

// The cells of the map tabs, hundredths. The 3D view holds each map's
// heights to its cells' range, but for the ignition map, which it draws on
// a scale of -50..50 degrees inside cells of -60..60.
inline constexpr HeldRange kIgnitionCells{-6000, 6000};
inline constexpr HeldRange kIgnitionHeights{-5000, 5000};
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

// Every table a file brings in and a tab keeps, with the name the program
// shows it by, the ranges of its cells and of its axes. The pages take a
// table's limits from here (RangesOf), so that the file and the editor
// hold it to one range.
using TableRanges = common::files::HeldTableRanges<ParameterImage>;

namespace rangedetail {
using P = ParameterImage;
// The builders of the list's entries, over the speed axis the maps share.
inline constexpr common::files::HeldTableList<P> kTableEntries{kSpeedAxisRange};
inline constexpr HeldRange kCorrection[3] = {kIgnitionCorrection, kInjectionCorrection, kIdleControlCorrection};
// The enrichment tables of both sets: a column axis as its words carry it,
// and rows.
constexpr std::array<TableRanges, 2> Corrections(MapTable P::*a, MapTable P::*b, const char* name, int rows,
                                                 const HeldRange* ranges = kCorrection) {
  return kTableEntries.RowSets(a, b, name, rows, 25, ranges, kAxisWord, 25);
}
// A trim setup table: a column axis as its words carry it, and two rows.
constexpr std::array<TableRanges, 1> TrimSetup(MapTable P::*t, const char* name, int row) {
  return kTableEntries.Rows(t, name, 2, 10, kTrimSetupRows[row], kAxisWord, 10);
}
inline constexpr auto kTables = common::files::Joined(
    kTableEntries.MapSets(&P::IgnitionTpsMapA, &P::IgnitionTpsMapB, "IGN degree [Tps] (Tps-1%1)", kIgnitionCells,
                          kTpsAxisRange),
    kTableEntries.MapSets(&P::InjectionKpaMapA, &P::InjectionKpaMapB, "INJ VE [Map] (Map-4%1)", kInjectionCells,
                          kKpaAxisRange),
    kTableEntries.MapSets(&P::InjectionTpsMapA, &P::InjectionTpsMapB, "INJ VE [Tps] (Tps-5%1)", kInjectionCells,
                          kTpsAxisRange),
    Corrections(&P::EctCorrectionA, &P::EctCorrectionB, "Enrichment correction (ECT 9-%1)", 3),
    Corrections(&P::IatCorrectionA, &P::IatCorrectionB, "Enrichment correction (IAT 9-%1)", 2),
    Corrections(&P::HumidityCorrectionA, &P::HumidityCorrectionB, "Enrichment correction (Humidity 9-%1)", 2),
    Corrections(&P::BaroCorrectionA, &P::BaroCorrectionB, "Enrichment correction (Barometer 9-%1)", 2),
    Corrections(&P::IdleTpsTableA, &P::IdleTpsTableB, "Enrichment correction (Tps 9-%1)", 1, &kIdleControlCorrection),
    // The AFR monitor's row axis as its words carry it.
    kTableEntries.MapSets(&P::AfrAnalyzeMapA, &P::AfrAnalyzeMapB, "AFR mornitor (Tps-10%1)", kAfrMonitorCells,
                          kAxisWord),
    // The sensor's points and rows, no axis.
    kTableEntries.Rows(&P::OxygenSensorTable, "Oxygen sensor characteristics", 2, 30, kOxygenRows, kAxisWord, 0),
    TrimSetup(&P::ColdStartTable, "[TRIM] SETUP (Cold start)", 0),
    TrimSetup(&P::IdleStartTable, "[TRIM] SETUP (Idle start)", 1),
    TrimSetup(&P::WidebandAfrTable, "[TRIM] SETUP (Wideband AFR)", 2),
    // The trim tunings as their page shows them: set A's two, then set B's.
    kTableEntries.Map(&P::TrimInjectionMapA, "[TRIM] TUNNING (Injection A)", kTrimInjectionCells, kTpsAxisRange, 15,
                      11),
    kTableEntries.Map(&P::TrimIgnitionMapA, "[TRIM] TUNNING (Ignition A)", kTrimIgnitionCells, kTpsAxisRange, 15, 11),
    kTableEntries.Map(&P::TrimInjectionMapB, "[TRIM] TUNNING (Injection B)", kTrimInjectionCells, kTpsAxisRange, 15,
                      11),
    kTableEntries.Map(&P::TrimIgnitionMapB, "[TRIM] TUNNING (Ignition B)", kTrimIgnitionCells, kTpsAxisRange, 15, 11));
}  // namespace rangedetail

inline constexpr auto& kTableRanges = rangedetail::kTables;

// The ranges the list gives a table.
constexpr const TableRanges& RangesOf(MapTable ParameterImage::*table) {
  return common::files::RangesOf(kTableRanges, table);
}

// The curves' values as their editors place them; their engine speeds as
// far as the page words carry them.
inline constexpr HeldSpan kCurveRpm{0.0, kAxisWord.max};
inline constexpr HeldSpan kIgnPwValues{0.0, 15.0};     // ms
inline constexpr HeldSpan kInjDegValues{0.0, 330.0};   // degrees

// The scalars: the throttle calibration (hundredths of a volt) and the
// needle acceleration of "Parameter setup...".
inline constexpr HeldRange kTpsVoltRange{0, 500};
inline constexpr HeldRange kNeedleAccelerationRange{0, 50};

// The edits of "Main parameter" on EngineParams (valueIndex), in store
// order: control id, form and range.
std::span<const common::forms::FieldEdit> MainParamEdits();

// Holds every value of the image that lies outside its range at the
// nearer end, counting it under the name the program shows its table by.
// Tables no tab shows and no page carries, and the datalogger's captures,
// are left as they are.
void HoldParameterRanges(ParameterImage& image, common::files::HeldValues& held);

}  // namespace mini
