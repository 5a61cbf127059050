#pragma once
// The colours and words of QueltECM9's picture (main form, "Program
// Information", firmware update).
#include "common/gauges/ProgramPicture.h"

namespace v9 {

const common::gauges::PictureLook& ProgramLook();

// The picture's size where it stands whole: 225 x 105 dialog units of the
// firmware dialog, as in the "Program Information" box.
inline constexpr int kPictureWidth = 337;
inline constexpr int kPictureHeight = 170;

}  // namespace v9
