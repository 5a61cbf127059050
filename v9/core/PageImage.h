#pragma once
// The word images of the ECU's 18 parameter pages. On the link every page
// is 812 unsigned 16-bit words; each parameter has a fixed word, signed
// tables travel shifted by a fixed offset, and the two curves travel
// resampled. One packer and one unpacker serve the one-page and the
// all-pages transfers alike.
#include <array>
#include <cstdint>

#include "v9/core/FrameModel.h"
#include "v9/core/ParameterImage.h"

namespace v9 {

constexpr int kPageCount = 18;
constexpr int kPageWords = 812;

// The pages that travel other than as a tab's page (the tab table names
// those): the engine parameters of their dialog, the two curves of their
// editors, and the oxygen-sensor characteristic of its dialog.
enum EcuPageId : int {
  kEngineParamsPage = 0,
  kIgnPwCurvePage = 9,
  kOxygenSensorPage = 11,
  kSpeedCorrCurvePage = 17,
};
using PageWords = std::array<std::uint16_t, kPageWords>;

// The engine-parameter page also carries the "Enable Process" switches,
// which the frame keeps beside the image.
using ProcessFlags = int[10];

// The page image of `pageId` (0..17). Every word is kept inside 0..65535
// (a value below 0 travels as 0, one above 65535 as 65535) and every word
// of the pulse-width page inside 0..50000. An id outside 0..17 gives a
// page of zeros.
PageWords PackPage(const ParameterImage& image, const ProcessFlags& processEnableFlags, int pageId);
PageWords PackPage(const FrameModel& frame, int pageId);

// Stores a received page image into the parameters of `pageId`, removing
// the offsets. Table counts are never changed; the resampled curve words
// are not read back. An id outside 0..17 changes nothing.
void UnpackPage(ParameterImage& image, ProcessFlags& processEnableFlags, int pageId,
                const PageWords& words);
void UnpackPage(FrameModel& frame, int pageId, const PageWords& words);

}  // namespace v9
