#pragma once
// The colours and words of QueltEFI8's picture (main form, About box,
// firmware update).
#include "common/gauges/ProgramPicture.h"

namespace mini {

const common::gauges::PictureLook& ProgramLook();

// The picture's size where it stands whole: 231 x 108 dialog units of the
// firmware dialog, as in the About box.
inline constexpr int kPictureWidth = 346;
inline constexpr int kPictureHeight = 175;

}  // namespace mini
