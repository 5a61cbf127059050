#pragma once
// The word layouts of the ECU's parameter pages: which value of the
// parameter image travels in which of a page's 808 words, and with which
// offset. Packing and unpacking do no I/O.
//
// Every packed word lies inside 0..65535: a value that would fall outside
// is held at the nearer end rather than wrapped. Unpacking subtracts the
// offsets and does no range test.
#include <array>
#include <cstdint>

#include "mini/core/ParameterImage.h"
#include "mini/core/TableSet.h"

namespace mini {

inline constexpr int kPageWordCount = 808;
using PageWords = std::array<std::uint16_t, kPageWordCount>;

// The four bytes that make the ECU store the page it has just verified.
// They are fixed by the ECU's firmware, so the program has no value of its
// own: the user sets it in the profile.
using PageCommitCode = std::array<std::uint8_t, 4>;

// The ECU's pages by id. A table group with sets A and B has two pages:
// the lower id carries set A, the next id set B.
enum EcuPageId : int {
  kEnginePageId = 0,
  kIgnitionTpsPageIdA = 1,
  kIgnitionTpsPageIdB = kIgnitionTpsPageIdA + 1,
  kInjectionKpaPageIdA = 7,
  kInjectionKpaPageIdB = kInjectionKpaPageIdA + 1,
  kInjectionTpsPageIdA = 9,
  kInjectionTpsPageIdB = kInjectionTpsPageIdA + 1,
  kEnrichmentPageIdA = 17,
  kEnrichmentPageIdB = kEnrichmentPageIdA + 1,
  kIgnPwCurvePageId = 19,
  kInjDegCurvePageId = 20,
  kOxygenSensorPageId = 21,
  kTrimSetupPageId = 22,
  // The page with no place in the image: a read of all pages keeps its
  // words as they came (the frame's Page23Words) and a send of all pages
  // writes them back.
  kKeptWordsPageId = 23,
  kTrimTuningPageIdA = 24,
  kTrimTuningPageIdB = kTrimTuningPageIdA + 1,
  // The serial number and firmware version, written only and never part of
  // the all-pages transfer.
  kSerialNumberPageId = 26,
};

// The pages of the all-pages transfer, in their order: every page with a
// layout and the kept page, by ascending id (checked where the layouts are).
inline constexpr std::array<int, 16> kAllPagesSequence = {
    kEnginePageId,        kIgnitionTpsPageIdA, kIgnitionTpsPageIdB, kInjectionKpaPageIdA,
    kInjectionKpaPageIdB, kInjectionTpsPageIdA, kInjectionTpsPageIdB, kEnrichmentPageIdA,
    kEnrichmentPageIdB,   kIgnPwCurvePageId,   kInjDegCurvePageId,  kOxygenSensorPageId,
    kTrimSetupPageId,     kKeptWordsPageId,    kTrimTuningPageIdA,  kTrimTuningPageIdB};

// True for the page ids with a place in the image (kKeptWordsPageId and the
// serial number page have none).
bool HasPageLayout(int pageId);

// The page's words; all zero for a page without a layout.
PageWords PackPage(const ParameterImage& image, int pageId);
// Stores the words the layout names; returns false (and stores nothing)
// for a page without a layout.
bool UnpackPage(ParameterImage& image, int pageId, const PageWords& words);

}  // namespace mini
