#pragma once
// The ECU's parameter pages by their id on the link. Every piece that
// names a page (the page images, the tab table, the transfer routes) uses
// these names; the page images handle every id in a switch the compiler
// checks, and the tab table proves that each page travels somewhere.
namespace v9 {

enum EcuPageId : int {
  kEngineParamsPage,     // engine parameters and the process switches
  kIgnitionTpsPageA,     // ignition by TPS, set A
  kIgnitionTpsPageB,     // ignition by TPS, set B
  kInjectionKpaPageA,    // injection by manifold pressure, set A
  kInjectionKpaPageB,    // injection by manifold pressure, set B
  kInjectionTpsPageA,    // injection by TPS, set A
  kInjectionTpsPageB,    // injection by TPS, set B
  kEnrichmentPageA,      // engine and intake-air temperature corrections, set A
  kEnrichmentPageB,      // engine and intake-air temperature corrections, set B
  kIgnPwCurvePage,       // the ignition pulse-width curve
  kInjectionTimingPage,  // injection timing
  kOxygenSensorPage,     // the oxygen-sensor characteristic
  kTrimParametersPage,   // start tables, wideband AFR, TPS voltages, acceleration, switches
  kTrimTuningPageA,      // injection and ignition trims, set A
  kTrimTuningPageB,      // injection and ignition trims, set B
  kQuickShifterPageA,    // quickshifter, set A
  kQuickShifterPageB,    // quickshifter, set B
  kSpeedCorrCurvePage,   // the speed-correction curve
  kPageCount             // not a page: the number of pages
};

// The hundredths one word of a page's table cells carries: the
// injection-timing page travels in tenths (a word is the cell divided by
// 10, toward zero), every other page in hundredths. The page packer
// divides by it and the page's editor settles typed values on it, so that
// what a grid shows is what the ECU holds.
constexpr int CellHundredthsPerWord(int pageId) { return pageId == kInjectionTimingPage ? 10 : 1; }

// The pages that travel other than as a tab's page (the tab table names
// those): the engine parameters of their dialog, the two curves of their
// editors, and the oxygen-sensor characteristic of its dialog.
inline constexpr EcuPageId kPopUpPages[] = {kEngineParamsPage, kIgnPwCurvePage, kOxygenSensorPage,
                                            kSpeedCorrCurvePage};

}  // namespace v9
