#pragma once
// A program's data block of the 3D map view, read and reset through a
// layout of its fields, and the surface view that holds one block for the
// program's frame. The frame keeps a pointer to the block of the open view
// (Page3DSurface) and an open flag (Page3DWndOpen); the view hands them
// back when it goes.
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
  // A copy of the row count the block keeps beside it.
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
    const Heights& h = s.*heights;
    if constexpr (std::rank_v<Heights> == 2)
      source.heights = &h[0][0];
    else
      source.heights = &h[0];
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

// Clears the frame's open flag and its pointer to the 3D block when that
// pointer is `own` or no block's; a view opened since keeps its own.
template <class Frame, class Block>
void ReleaseSurface(Frame& frame, const Block& own) {
  if (frame.Page3DSurface && frame.Page3DSurface != &own) return;
  frame.Page3DWndOpen = {};
  frame.Page3DSurface = nullptr;
}

// The surface view over one block of the program's layout, starting with
// the initial block; going away it hands the frame's fields back.
template <class Frame, class Layout>
class BlockSurfaceView : public SurfaceView {
 public:
  using Block = typename Layout::BlockType;

  BlockSurfaceView(Frame* frame, const Layout& layout, QWidget* parent)
      : SurfaceView(parent), MainFrame(frame), layout_(layout) {
    layout_.Reset(Surface);
  }
  ~BlockSurfaceView() override {
    if (MainFrame) ReleaseSurface(*MainFrame, Surface);
  }

  SurfaceSource Source() const override { return layout_.Read(Surface); }

  // Null once the main frame is going away (nothing to clear then).
  Frame* MainFrame;
  Block Surface;

 private:
  Layout layout_;
};

}  // namespace common::view3d
