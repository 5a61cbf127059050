#pragma once
#include "common/grids/GridBlock.h"

namespace v9 {
using GridBlock = grids::GridBlock;
}  // namespace v9
