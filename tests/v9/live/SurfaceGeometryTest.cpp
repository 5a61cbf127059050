// Where the 3D map view puts its surface, its colours and its axis labels,
// and how the mouse turns and zooms it; no OpenGL needed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "v9/live/SurfaceGeometry.h"

namespace v9 {
namespace {

// A fed block: columns and rows with the given axes, range ZMin..ZMax.
SurfaceData Fed(std::vector<float> columns, std::vector<float> rows, float zMin, float zMax) {
  // Both lists must hold at least one value and fit the block's axis arrays, since they are copied
  // without a check. Rows are given from the highest value down, so the row span, first minus
  // last, comes out positive.
  SurfaceData s;
  s.UpdateFlag = 1;
  s.ColumnCount = static_cast<float>(columns.size());
  s.RowCount = s.RowCountCopy = static_cast<float>(rows.size());
  std::copy(columns.begin(), columns.end(), s.ColumnAxis);
  std::copy(rows.begin(), rows.end(), s.RowAxis);
  s.ZMin = zMin;
  s.ZMax = zMax;
  s.ZSpan = zMax - zMin;
  s.ColumnSpan = columns.back() - columns.front();
  s.RowSpan = rows.front() - rows.back();
  return s;
}

bool HasLabel(const AxisScene& scene, const QString& text) {
  // Compares whole texts, so looking for "0" is not satisfied by "100".
  return std::any_of(scene.labels.begin(), scene.labels.end(),
                     [&](const AxisLabel& l) { return l.text == text; });
}

TEST(SurfaceGeometry, TheInitialBlockIsAFlatFifteenByElevenSurface) {
  SurfaceData s;
  ResetSurface(s);
  EXPECT_EQ(s.UpdateFlag, 0);
  EXPECT_EQ(UsedColumns(s), 15);
  EXPECT_EQ(UsedRows(s), 11);
  EXPECT_FLOAT_EQ(s.ColumnAxis[0], 1000);
  EXPECT_FLOAT_EQ(s.ColumnAxis[14], 15000);
  EXPECT_FLOAT_EQ(s.RowAxis[0], 100);
  EXPECT_FLOAT_EQ(s.RowAxis[10], 0);
  EXPECT_FLOAT_EQ(s.ZMin, -20);
  EXPECT_FLOAT_EQ(s.ZMax, 10);
  EXPECT_FLOAT_EQ(s.ZSpan, 20);
  EXPECT_FLOAT_EQ(s.ColumnSpan, 14000);
  EXPECT_FLOAT_EQ(s.RowSpan, 100);
  EXPECT_NEAR(BoxDepth(s), 22.0f / 15, 1e-6);
}

// Twice the rows over the columns: 2 * 30 / 25 = 2.4.
TEST(SurfaceGeometry, BoxDepthFollowsRowsOverColumns) {
  SurfaceData s;
  s.RowCount = 30;
  s.ColumnCount = 25;
  EXPECT_FLOAT_EQ(BoxDepth(s), 2.4f);
}

// Places are proportional to the axis values, not to the index. Column 2000 is 1000 of 4000 along,
// so x is -1 + 2 * 0.25 = -0.5, where even spacing would give 0. Height 25 is 125 of 250 above the
// bottom, so y is 0.
TEST(SurfaceGeometry, VerticesStandByTheirAxisValuesAndHeights) {
  // Unevenly spaced columns; the range -100 .. 150.
  SurfaceData s = Fed({1000, 2000, 5000}, {100, 50, 0}, -100, 150);
  s.Height(0, 0) = 150;   // top
  s.Height(1, 1) = -100;  // bottom
  s.Height(2, 2) = 25;    // middle
  // Three rows over three columns give a depth of 2, so z runs from -1 to 1.
  const float d = BoxDepth(s);
  EXPECT_FLOAT_EQ(d, 2);
  SurfaceVertices v;
  BuildVertices(s, d, v);
  ASSERT_EQ(v.columns, 3);
  ASSERT_EQ(v.rows, 3);
  EXPECT_FLOAT_EQ(v.At(0, 0).x, -1);
  EXPECT_FLOAT_EQ(v.At(1, 0).x, -0.5f);  // 1000 of 4000 from the first
  EXPECT_FLOAT_EQ(v.At(2, 0).x, 1);
  EXPECT_FLOAT_EQ(v.At(0, 0).z, -1);  // row 0 at the back
  EXPECT_FLOAT_EQ(v.At(0, 1).z, 0);
  EXPECT_FLOAT_EQ(v.At(0, 2).z, 1);  // last row at the front
  EXPECT_FLOAT_EQ(v.At(0, 0).y, 1);
  EXPECT_FLOAT_EQ(v.At(1, 1).y, -1);
  EXPECT_FLOAT_EQ(v.At(2, 2).y, 0);
}

// The reset block has its update flag at 0, so ZMin and ZMax play no part in the heights: y is -1
// + 2 * height / 20, which puts 0 on the floor and 20 at the top.
TEST(SurfaceGeometry, WithoutRangeHeightsLieBetweenZeroAndTheSpan) {
  SurfaceData s;
  ResetSurface(s);
  s.Height(3, 4) = 20;
  SurfaceVertices v;
  BuildVertices(s, BoxDepth(s), v);
  EXPECT_FLOAT_EQ(v.At(0, 0).y, -1);  // height 0
  EXPECT_FLOAT_EQ(v.At(3, 4).y, 1);   // height ZSpan
}

// All three spans are 0 here, so a plain division by them would give 0 / 0. The vertex must
// instead land on fixed places: left edge, top and front.
TEST(SurfaceGeometry, AFlatTableWithAZeroSpanStaysAtFinitePlaces) {
  // One column, one row and no height range: nothing may become NaN.
  SurfaceData s = Fed({3000}, {50}, 12, 12);
  s.Height(0, 0) = 12;
  SurfaceVertices v;
  BuildVertices(s, BoxDepth(s), v);
  ASSERT_EQ(v.columns, 1);
  EXPECT_FLOAT_EQ(v.At(0, 0).x, -1);
  EXPECT_FLOAT_EQ(v.At(0, 0).y, 1);
  EXPECT_FLOAT_EQ(v.At(0, 0).z, 1);
  // The axis lines are built from the same spans and must stay finite too, so all six coordinates
  // of each line are checked.
  const AxisScene scene = BuildAxes(s, v, BoxDepth(s));
  for (const LineSegment& l : scene.lines)
    for (float c : {l.a.x, l.a.y, l.a.z, l.b.x, l.b.y, l.b.z}) EXPECT_TRUE(std::isfinite(c));
}

// Counts are floats that come with the data. They are cut to the 50 columns the block can hold and
// raised to 0 when negative, so that loops over them stay inside the arrays.
TEST(SurfaceGeometry, CountsBeyondTheBlockAreLimited) {
  SurfaceData s;
  s.ColumnCount = 80;
  s.RowCount = -3;
  EXPECT_EQ(UsedColumns(s), 50);
  EXPECT_EQ(UsedRows(s), 0);
}

// Channels sit on whole 8-bit levels with the fraction dropped. At -0.5, half way from blue to the
// middle colour, red is 63.5 cut to 63, green 127.5 cut to 127, and blue 191, half way between 255
// and 127.
TEST(SurfaceGeometry, RampRunsFromBlueThroughLightGreenToRed) {
  struct Case {
    float y;
    int r, g, b;
  } cases[] = {{-1, 0, 0, 255}, {0, 127, 255, 127}, {1, 255, 0, 0}, {-0.5f, 63, 127, 191}};
  for (const Case& c : cases) {
    const Rgb got = RampColour(c.y);
    EXPECT_FLOAT_EQ(got.r, c.r / 255.0f) << c.y;
    EXPECT_FLOAT_EQ(got.g, c.g / 255.0f) << c.y;
    EXPECT_FLOAT_EQ(got.b, c.b / 255.0f) << c.y;
  }
}

TEST(SurfaceGeometry, UnfedAxesLabelEveryLevelWithoutDecimals) {
  SurfaceData s;
  ResetSurface(s);
  SurfaceVertices v;
  BuildVertices(s, BoxDepth(s), v);
  const AxisScene scene = BuildAxes(s, v, BoxDepth(s));
  // 21 levels labelled -20 .. 0, 11 row labels, title, columns 1, 3, .. 15.
  EXPECT_TRUE(HasLabel(scene, "-20"));
  EXPECT_TRUE(HasLabel(scene, "0"));
  // Covers two rules at once: unfed levels end at 0, and even columns carry no label.
  EXPECT_FALSE(HasLabel(scene, "2"));
  EXPECT_TRUE(HasLabel(scene, "100"));
  EXPECT_TRUE(HasLabel(scene, "Rpm [x1000]"));
  EXPECT_TRUE(HasLabel(scene, "15"));
  EXPECT_FALSE(HasLabel(scene, "14"));
  // 21 levels, 11 rows, the title and the 8 odd columns make 41 labels.
  EXPECT_EQ(scene.labels.size(), 21u + 11u + 1u + 8u);
  EXPECT_TRUE(scene.zeroPlane.empty());
  // Two lines per level, row and column.
  EXPECT_EQ(scene.lines.size(), 2u * (21 + 11 + 15));
}

// Levels are 1 apart, so labels on every fifth one read -30.0, -25.0 and so on up to 30.0, with
// one decimal once the block is fed. The zero plane lies 30 of 60 up, hence y = 0.
TEST(SurfaceGeometry, FedAxesLabelEveryFifthLevelAndOutlineTheZeroPlane) {
  SurfaceData s = Fed({1000, 2000}, {100, 0}, -30, 30);
  SurfaceVertices v;
  BuildVertices(s, BoxDepth(s), v);
  const AxisScene scene = BuildAxes(s, v, BoxDepth(s));
  EXPECT_TRUE(HasLabel(scene, "-30.0"));
  EXPECT_TRUE(HasLabel(scene, "-25.0"));
  EXPECT_TRUE(HasLabel(scene, "30.0"));
  EXPECT_FALSE(HasLabel(scene, "-29.0"));
  ASSERT_EQ(scene.zeroPlane.size(), 5u);
  EXPECT_FLOAT_EQ(scene.zeroPlane[0].y, 0);  // the middle of -30 .. 30
  EXPECT_FLOAT_EQ(scene.zeroPlaneColour.r, 1);
  EXPECT_FLOAT_EQ(scene.zeroPlaneColour.b, 0);
}

// Levels are counted from ZMin in steps of 1. From 0 the first one is zero itself, which puts the
// plane on the floor at -1. From -2.5 they go from -0.5 to 0.5 and miss zero, so there is no
// plane.
TEST(SurfaceGeometry, TheZeroPlaneNeedsALevelOfExactlyZero) {
  SurfaceVertices v;
  SurfaceData bottom = Fed({1000, 2000}, {100, 0}, 0, 60);
  BuildVertices(bottom, BoxDepth(bottom), v);
  const AxisScene atBottom = BuildAxes(bottom, v, BoxDepth(bottom));
  ASSERT_EQ(atBottom.zeroPlane.size(), 5u);
  EXPECT_FLOAT_EQ(atBottom.zeroPlane[0].y, -1);

  SurfaceData off = Fed({1000, 2000}, {100, 0}, -2.5f, 7.5f);
  // The vertex buffer is shared by both blocks and must be refilled before the axes of the second
  // are built.
  BuildVertices(off, BoxDepth(off), v);
  EXPECT_TRUE(BuildAxes(off, v, BoxDepth(off)).zeroPlane.empty());
}

// The press point stays fixed during a drag, and each move adds the distance from it divided by
// 100. At (300, 150) that is +1 for Y from the 100 pixels sideways and -0.5 for X from the 50
// upwards. Back at the press point the distance is 0 and nothing is added.
TEST(SurfaceGeometry, DraggingTurnsByTheDistanceFromThePressPointEachMove) {
  ViewTurn turn;
  turn.BeginDrag(200, 200);
  turn.DragTo(300, 150);
  EXPECT_FLOAT_EQ(turn.RotationX, 50 - 0.5f);
  EXPECT_FLOAT_EQ(turn.RotationY, 50 + 1.0f);
  turn.DragTo(300, 150);  // still away from the press point: turns again
  EXPECT_FLOAT_EQ(turn.RotationX, 50 - 1.0f);
  EXPECT_FLOAT_EQ(turn.RotationY, 50 + 2.0f);
  turn.DragTo(200, 200);
  EXPECT_FLOAT_EQ(turn.RotationY, 52.0f);
}

TEST(SurfaceGeometry, TheWheelZoomsByFivePercent) {
  ViewTurn turn;
  turn.Zoom(120);
  EXPECT_FLOAT_EQ(turn.ScaleX, 0.8f * 1.05f);
  EXPECT_FLOAT_EQ(turn.ScaleZ, 0.8f * 1.05f);
  // A delta of 0 counts as a step out, like a negative one: 0.84 goes to 0.8 here and to 0.8 /
  // 1.05, about 0.762, with the next call.
  turn.Zoom(0);
  turn.Zoom(-120);
  EXPECT_NEAR(turn.ScaleY, 0.8f / 1.05f, 1e-6);
}

// The depth is centred on 0, so a box of 2.4 runs from -1.2 at the back to 1.2 at the front.
TEST(SurfaceGeometry, TheBoxOutlineRunsAlongTheRightWallBackWallAndFloor) {
  const std::vector<Vec3> box = BoxOutline(2.4f);
  ASSERT_EQ(box.size(), 11u);
  EXPECT_FLOAT_EQ(box[0].z, -1.2f);
  EXPECT_FLOAT_EQ(box[1].z, 1.2f);
  EXPECT_FLOAT_EQ(box[10].x, 1);
  EXPECT_FLOAT_EQ(box[10].y, -1);
  EXPECT_FLOAT_EQ(box[10].z, 1.2f);
}

}  // namespace
}  // namespace v9
