#pragma once
#include "common/grids/GridBlock.h"

namespace v9 {
using GridBlock = common::grids::GridBlock;
}  // namespace v9
