#pragma once
// The program's OpenGL view base: the shared one, unchanged.
#include "common/view3d/CGraph3DView.h"

namespace v9 {
using common::view3d::CGraph3DView;
using common::view3d::GlErrorText;
}  // namespace v9
