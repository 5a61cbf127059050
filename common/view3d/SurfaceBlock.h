#pragma once
// A program's data block of the 3D map view, reset and read through a
// layout of its fields, and the surface view that holds one block for the
// program's frame. While a view is open the frame's Page3DSurface points at
// its block and its Page3DWndOpen is set; the view hands both back when it
// goes.
#include <type_traits>

#include "common/view3d/SurfaceView.h"

namespace common::view3d {

// Where a program's block keeps each field the surface geometry reads.
// `Count` is the type of the column and row counts; `Heights` the array of
// 50 heights per column, column after column (one or two dimensions).
template <class Block, class Count, class Heights>
struct SurfaceLayout {
  using BlockType = Block;
  static_assert(sizeof(Heights) == sizeof(float) * SurfaceSource::kPoints * SurfaceSource::kPoints,
                "heights are 50 per column, column after column");

  int Block::*rangeMode;
  Count Block::*columnCount;
  Count Block::*rowCount;
  // The copy of the row count the block keeps beside it.
  Count Block::*rowCountCopy;
  float (Block::*columnAxis)[SurfaceSource::kPoints];
  float (Block::*rowAxis)[SurfaceSource::kPoints];
  Heights Block::*heights;
  float Block::*labelBase;
  float Block::*rangeTop;
  float Block::*columnSpan;
  float Block::*heightSpan;
  float Block::*rowSpan;
  // The most columns and rows the program's view places.
  int columnLimit = SurfaceSource::kPoints;
  int rowLimit = SurfaceSource::kPoints;

  // The block a view shows before its first feed: 15 columns 1000 ..
  // 15000, 11 rows 100 .. 0, all heights 0, range mode 0 over a height
  // span of 20 labelled from -20, range top 10, column span 14000, row
  // span 100.
  void Reset(Block& s) const {
    s = Block{};
    s.*rangeMode = 0;
    s.*columnCount = 15;
    s.*rowCount = s.*rowCountCopy = 11;
    for (int j = 0; j < 11; ++j) (s.*rowAxis)[j] = static_cast<float>(100 - 10 * j);
    for (int i = 0; i < 15; ++i) (s.*columnAxis)[i] = static_cast<float>(1000 * (i + 1));
    s.*labelBase = -20;
    s.*rangeTop = 10;
    s.*columnSpan = 14000;
    s.*heightSpan = 20;
    s.*rowSpan = 100;
  }

  // The block as the surface geometry reads it (any range mode but 0 is 1).
  SurfaceSource Read(const Block& s) const {
    SurfaceSource source;
    source.columnCount = static_cast<float>(s.*columnCount);
    source.rowCount = static_cast<float>(s.*rowCount);
    source.columnAxis = s.*columnAxis;
    source.rowAxis = s.*rowAxis;
    source.heights = reinterpret_cast<const float*>(&(s.*heights));
    source.rangeMode = s.*rangeMode ? 1 : 0;
    source.labelBase = s.*labelBase;
    source.rangeTop = s.*rangeTop;
    source.columnSpan = s.*columnSpan;
    source.rowSpan = s.*rowSpan;
    source.heightSpan = s.*heightSpan;
    source.columnLimit = columnLimit;
    source.rowLimit = rowLimit;
    return source;
  }
};

// Which frame fields a going view or window hands back: only those that
// point at its own block, or also an open flag whose block pointer is
// already null.
enum class Release { OwnBlock, OwnOrNoBlock };

// Clears the frame's Page3DWndOpen and Page3DSurface when the rule lets
// `own` (null: no block yet) hand them back; a view opened since keeps
// its own. True when they were cleared.
template <class Frame, class Block>
bool ReleaseSurface(Frame& frame, const Block* own, Release rule) {
  const bool mine = own && frame.Page3DSurface == own;
  const bool unclaimed = !frame.Page3DSurface && rule == Release::OwnOrNoBlock;
  if (!mine && !unclaimed) return false;
  frame.Page3DWndOpen = {};
  frame.Page3DSurface = nullptr;
  return true;
}

// The surface view over one block of the program's layout, starting with
// the initial block; going away it hands the frame's fields back by the
// program's rule, as its window does.
template <class Frame, class Layout, Release kRule>
class FrameSurfaceView : public SurfaceView {
 public:
  using FrameType = Frame;
  using Block = typename Layout::BlockType;
  static constexpr Release kRelease = kRule;

  // `parent` is the window that hosts the view, never the frame.
  FrameSurfaceView(Frame* frame, const Layout& layout, QWidget* parent)
      : SurfaceView(parent), MainFrame(frame), layout_(layout) {
    layout_.Reset(Surface);
  }
  ~FrameSurfaceView() override {
    if (MainFrame) ReleaseSurface(*MainFrame, &Surface, kRule);
  }

  SurfaceSource Source() const override { return layout_.Read(Surface); }

  // Null once the main frame is going away (nothing to hand back then).
  Frame* MainFrame;
  Block Surface;

 private:
  Layout layout_;
};

}  // namespace common::view3d
