#pragma once
// The program's grids run on the shared grid engine, bound to the main
// frame: StoreCurrentPage, RefreshPageViews and LiveValid are the frame's.
#include "common/grids/GridEngine.h"
#include "v9/core/FrameModel.h"
#include "v9/grids/CommitRules.h"
#include "common/grids/GridBlock.h"

namespace v9 {

using GridBlock = common::grids::GridBlock;
using GridCore = common::grids::GridEngine;

// An engine of the shared grids bound to this program's main frame.
template <class Engine>
using FrameGrid = common::grids::FrameBound<FrameModel, Engine>;

}  // namespace v9
