#pragma once
// The word images of the ECU's parameter pages (EcuPageId). On the link
// every page is 812 unsigned 16-bit words; each parameter has a fixed
// word, signed tables travel shifted by a fixed offset, and the two curves
// travel resampled. One packer and one unpacker serve the one-page and the
// all-pages transfers alike.
#include <array>
#include <cstdint>

#include "v9/core/EcuPages.h"
#include "v9/core/FrameModel.h"
#include "v9/core/ParameterImage.h"

namespace v9 {

constexpr int kPageWords = 812;

using PageWords = std::array<std::uint16_t, kPageWords>;

// The engine-parameter page also carries the "Enable Process" switches,
// which the frame keeps beside the image.
using ProcessFlags = int[10];

// The page image of `pageId`. Every word is kept inside 0..65535
// (a value below 0 travels as 0, one above 65535 as 65535) and every word
// of the pulse-width page inside 0..50000. An id that is no page (outside
// 0 .. kPageCount - 1) gives a page of zeros.
PageWords PackPage(const ParameterImage& image, const ProcessFlags& processEnableFlags, int pageId);
PageWords PackPage(const FrameModel& frame, int pageId);

// Stores a received page image into the parameters of `pageId`, removing
// the offsets. Table counts are never changed; the resampled curve words
// are not read back. An id that is no page changes nothing.
void UnpackPage(ParameterImage& image, ProcessFlags& processEnableFlags, int pageId,
                const PageWords& words);
void UnpackPage(FrameModel& frame, int pageId, const PageWords& words);

}  // namespace v9
