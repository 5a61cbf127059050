// The surface view renders again only when the block it draws changed: a
// call after every live frame must not cost a render while the map stays
// as it was.
#include <gtest/gtest.h>

#include <functional>

#include "common/view3d/SurfaceView.h"

namespace common::view3d {
namespace {

// A view over a 3 x 2 block of its own.
class BlockView : public SurfaceView {
 public:
  BlockView() {
    columnAxis[0] = 1000, columnAxis[1] = 2000, columnAxis[2] = 3000;
    rowAxis[0] = 100, rowAxis[1] = 0;
    // Gives the heights 0 .. 3, with the corner at column 0, row 0 exactly 0; the minus zero case
    // below starts from that value.
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 2; ++j) heights[SurfaceSource::kPoints * i + j] = static_cast<float>(i + j);
  }
  // Returned by value, but its pointers lead into this view's arrays. A changed height therefore
  // leaves the source's own fields as they were, and the view has to compare the contents behind
  // the pointers to notice it.
  SurfaceSource Source() const override {
    SurfaceSource s;
    s.columnCount = columnCount;
    s.rowCount = 2;
    s.columnAxis = columnAxis;
    s.rowAxis = rowAxis;
    s.heights = heights;
    s.rangeMode = rangeMode;
    s.rangeTop = rangeTop;
    s.columnSpan = 2000;
    s.rowSpan = 100;
    s.heightSpan = 20;
    return s;
  }
  float columnCount = 3;
  int rangeMode = 0;
  float rangeTop = 10;
  float columnAxis[SurfaceSource::kPoints] = {};
  float rowAxis[SurfaceSource::kPoints] = {};
  float heights[SurfaceSource::kPoints * SurfaceSource::kPoints] = {};
};

TEST(SurfaceViewRefresh, TheFirstRefreshRendersAndAnUnchangedBlockDoesNotRenderAgain) {
  BlockView view;
  view.Refresh();
  EXPECT_EQ(view.RenderRequests, 1);
  // Stands for twenty live frames during which the map stays the same.
  for (int frame = 0; frame < 20; ++frame) view.Refresh();
  EXPECT_EQ(view.RenderRequests, 1);
}

// The minus zero case needs more than ==, as 0.0f == -0.0f is true; the change must still cost one
// render.
TEST(SurfaceViewRefresh, AnyChangeOfTheBlockRendersOnceAndTheSameBlockAgainDoesNot) {
  const struct {
    const char* what;
    std::function<void(BlockView&)> change;
  } cases[] = {
      {"one height", [](BlockView& v) { v.heights[SurfaceSource::kPoints * 2 + 1] = 7.5f; }},
      {"a height to minus zero", [](BlockView& v) { v.heights[0] = -0.0f; }},
      {"a column axis value", [](BlockView& v) { v.columnAxis[1] = 2500; }},
      {"a row axis value", [](BlockView& v) { v.rowAxis[1] = 10; }},
      {"the column count", [](BlockView& v) { v.columnCount = 2; }},
      {"the range mode", [](BlockView& v) { v.rangeMode = 1; }},
      {"the top of the range", [](BlockView& v) { v.rangeTop = 12; }},
  };
  for (const auto& c : cases) {
    BlockView view;
    view.Refresh();
    c.change(view);
    view.Refresh();
    EXPECT_EQ(view.RenderRequests, 2) << c.what;
    // The block rendered last is now the changed one, so a further call has to find nothing new.
    view.Refresh();
    EXPECT_EQ(view.RenderRequests, 2) << c.what;
  }
}

TEST(SurfaceViewRefresh, TurningAndZoomingRenderWhateverTheBlock) {
  BlockView view;
  view.Refresh();
  view.ZoomIn();
  view.ZoomOut();
  // One render for the first refresh and one for each zoom step, though the block never changed.
  EXPECT_EQ(view.RenderRequests, 3);
  // The zoom steps must not make the block count as changed, so this refresh adds nothing.
  view.Refresh();
  EXPECT_EQ(view.RenderRequests, 3);
}

}  // namespace
}  // namespace common::view3d
