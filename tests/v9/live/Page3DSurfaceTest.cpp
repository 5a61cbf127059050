// The 3D map view's initial data block and how the shared surface geometry
// reads it.
#include <gtest/gtest.h>

#include "v9/live/CPage3DView.h"

namespace v9 {
namespace {

// The depth is twice the rows over the columns, here 2 * 11 / 15. The span of 20 is a value of its
// own, not ZMax - ZMin, which would be 30; with the update flag at 0 the heights run from 0 up to
// it.
TEST(Page3DSurface, TheInitialBlockIsAFlatFifteenByElevenSurface) {
  SurfaceData s;
  ResetSurface(s);
  EXPECT_EQ(s.UpdateFlag, 0);
  EXPECT_FLOAT_EQ(s.ColumnAxis[0], 1000);
  EXPECT_FLOAT_EQ(s.ColumnAxis[14], 15000);
  EXPECT_FLOAT_EQ(s.RowAxis[0], 100);
  EXPECT_FLOAT_EQ(s.RowAxis[10], 0);
  EXPECT_FLOAT_EQ(s.ZMin, -20);
  EXPECT_FLOAT_EQ(s.ZMax, 10);
  EXPECT_FLOAT_EQ(s.ZSpan, 20);
  EXPECT_FLOAT_EQ(s.ColumnSpan, 14000);
  EXPECT_FLOAT_EQ(s.RowSpan, 100);
  const common::view3d::SurfaceSource source = SourceOf(s);
  EXPECT_EQ(common::view3d::UsedColumns(source), 15);
  EXPECT_EQ(common::view3d::UsedRows(source), 11);
  EXPECT_NEAR(common::view3d::BoxDepth(source), 22.0f / 15, 1e-6);
}

TEST(Page3DSurface, TheBlocksFieldsReachTheGeometry) {
  SurfaceData s;
  ResetSurface(s);
  s.UpdateFlag = 1;
  s.ZMin = -5;
  s.ZMax = 5;
  s.ZSpan = 10;
  // The two indices differ, so a mix-up of column and row on the way to the source would show.
  s.Height(2, 3) = 5;
  const common::view3d::SurfaceSource source = SourceOf(s);
  EXPECT_EQ(source.rangeMode, 1);
  EXPECT_FLOAT_EQ(source.labelBase, -5);
  EXPECT_FLOAT_EQ(source.rangeTop, 5);
  EXPECT_FLOAT_EQ(source.heightSpan, 10);
  EXPECT_FLOAT_EQ(source.Height(2, 3), 5);
  // This is the capacity of a row of the block, not the 15 columns in use.
  EXPECT_EQ(source.columnLimit, 50);
}

}  // namespace
}  // namespace v9
