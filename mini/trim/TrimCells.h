#pragma once
// What the trim pages share: a table count kept inside what a block's texts
// can show, the stored limits of a cell, the cut of a cell text, and a
// block's corners.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "common/grids/GridBlock.h"
#include "common/mapedit/CellBlock.h"
#include "common/mapedit/Steps.h"
#include "platform/NumberText.h"

namespace mini::trimcells {

// A table count kept inside what a block's texts can show.
inline int Fit(int count, int cap) { return std::clamp(count, 1, cap); }

// The stored limits of a cell in shown units: any int32 of hundredths.
inline constexpr double kStoredMax = std::numeric_limits<std::int32_t>::max() / 100.0;
inline constexpr common::mapedit::StepLimits kAnyStored{-kStoredMax, kStoredMax};

inline constexpr auto kCutText = &platform::CutTwoDecimalsAs<platform::Cut::Trim>;
inline const common::mapedit::CellFormats kCutFormats{kCutText, kCutText, kCutText};

inline common::mapedit::BlockCorners CornersOf(const GridBlock& b) {
  return {b.AnchorRow, b.AnchorColumn, b.CurrentRow, b.CurrentColumn};
}

}  // namespace mini::trimcells
