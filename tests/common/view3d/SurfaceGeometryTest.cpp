// Where the 3D map view puts its surface, its colours and its axis labels,
// and how the mouse turns and zooms it; no OpenGL needed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "common/view3d/SurfaceGeometry.h"

namespace common::view3d {
namespace {

// A block with its own arrays, as a program's view hands it over.
struct Block {
  float columnAxis[SurfaceSource::kPoints] = {};
  float rowAxis[SurfaceSource::kPoints] = {};
  // One flat array, column after column: a step of one column is kPoints floats, whatever the
  // number of columns and rows in use.
  float heights[SurfaceSource::kPoints * SurfaceSource::kPoints] = {};
  SurfaceSource source;

  // The source holds only pointers, so the arrays must live as long as anything reads the source.
  Block() {
    source.columnAxis = columnAxis;
    source.rowAxis = rowAxis;
    source.heights = heights;
  }
  // A copy's source would still point into the arrays of the block it was copied from.
  Block(const Block&) = delete;
  float& Height(int column, int row) { return heights[SurfaceSource::kPoints * column + row]; }
};

// Columns and rows with the given axes, range mode 1 from low to top.
void Feed(Block& b, std::vector<float> columns, std::vector<float> rows, float low, float top) {
  SurfaceSource& s = b.source;
  // The axes must not be empty, as front() and back() are read below, and must not hold more than
  // kPoints values.
  s.rangeMode = 1;
  s.columnCount = static_cast<float>(columns.size());
  s.rowCount = static_cast<float>(rows.size());
  std::copy(columns.begin(), columns.end(), b.columnAxis);
  std::copy(rows.begin(), rows.end(), b.rowAxis);
  s.labelBase = low;
  s.rangeTop = top;
  // The spans are derived from the values so that they agree with the axes: -100 to 150 gives a
  // height span of 250.
  s.heightSpan = top - low;
  s.columnSpan = columns.back() - columns.front();
  // First minus last, the other way round from the columns, because the row axis falls: 100 .. 0
  // gives +100.
  s.rowSpan = rows.front() - rows.back();
}

// The unfed block of a view: 15 columns 1000 .. 15000, 11 rows 100 .. 0,
// range mode 0 over 20 units labelled from -20.
void FeedInitial(Block& b) {
  Feed(b, {1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000, 10000, 11000, 12000, 13000, 14000, 15000},
       {100, 90, 80, 70, 60, 50, 40, 30, 20, 10, 0}, -20, 10);
  // Feed has set mode 1 and a height span of 10 - (-20) = 30; both are replaced here, as mode 0
  // takes its span on its own and not from the top of the range.
  b.source.rangeMode = 0;
  b.source.heightSpan = 20;
}

bool HasLabel(const AxisScene& scene, const QString& text) {
  // Compares whole texts, so looking for "2" does not find "-20" or "12".
  return std::any_of(scene.labels.begin(), scene.labels.end(),
                     [&](const AxisLabel& l) { return l.text == text; });
}

bool AllFinite(const SurfaceVertices& v, const AxisScene& scene) {
  // Only the columns and rows in use are looked at; with none in use the vertices pass without a
  // check.
  for (int i = 0; i < v.columns; ++i)
    for (int j = 0; j < v.rows; ++j)
      for (float c : {v.At(i, j).x, v.At(i, j).y, v.At(i, j).z})
        if (!std::isfinite(c)) return false;
  for (const LineSegment& l : scene.lines)
    for (float c : {l.a.x, l.a.y, l.a.z, l.b.x, l.b.y, l.b.z})
      if (!std::isfinite(c)) return false;
  for (const AxisLabel& l : scene.labels)
    for (float c : {l.at.x, l.at.y, l.at.z})
      if (!std::isfinite(c)) return false;
  return true;
}

TEST(SurfaceGeometry, BoxDepthFollowsRowsOverColumns) {
  Block b;
  struct Case {
    // The depth is 2 * rows / columns, so 15 x 11 gives 22 / 15 and 25 x 30 gives 2.4. With a
    // count of 1 or 0 on either side there is no surface to span and the depth is 0.
    float columns, rows, depth;
  } cases[] = {{15, 11, 22.0f / 15}, {25, 30, 2.4f}, {2, 2, 2}, {1, 11, 0}, {15, 1, 0}, {0, 0, 0}};
  for (const Case& c : cases) {
    b.source.columnCount = c.columns;
    b.source.rowCount = c.rows;
    EXPECT_NEAR(BoxDepth(b.source), c.depth, 1e-6) << c.columns << " x " << c.rows;
  }
}

TEST(SurfaceGeometry, VerticesStandByTheirAxisValuesAndHeights) {
  // Unevenly spaced columns; the range -100 .. 150.
  Block b;
  // Each coordinate is the value's share of its span, stretched over the box: column 2000 lies
  // 1000 / 4000 along, so x = -1 + 2 * 0.25 = -0.5, and height 25 lies 125 / 250 up, so y = 0.
  // Spacing by index would put the middle column at x = 0 instead.
  Feed(b, {1000, 2000, 5000}, {100, 50, 0}, -100, 150);
  b.Height(0, 0) = 150;   // top
  b.Height(1, 1) = -100;  // bottom
  b.Height(2, 2) = 25;    // middle
  const float d = BoxDepth(b.source);
  // Depth 2 puts the rows between z = -1 and z = 1, half the depth to each side.
  EXPECT_FLOAT_EQ(d, 2);
  SurfaceVertices v;
  BuildVertices(b.source, d, v);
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

TEST(SurfaceGeometry, InRangeModeZeroHeightsLieBetweenZeroAndTheSpan) {
  Block b;
  FeedInitial(b);
  // 20 is the whole height span, so it reaches the top. The label base of -20 takes no part in
  // mode 0: if it were subtracted, height 0 would land at the top instead of the bottom.
  b.Height(3, 4) = 20;
  SurfaceVertices v;
  BuildVertices(b.source, BoxDepth(b.source), v);
  EXPECT_FLOAT_EQ(v.At(0, 0).y, -1);  // height 0
  EXPECT_FLOAT_EQ(v.At(3, 4).y, 1);   // height span
}

TEST(SurfaceGeometry, DegenerateBlocksGiveAFlatBoxAndFinitePlaces) {
  struct Case {
    // Each case makes at least one span or count zero, where a plain division by it would give
    // infinity or NaN. The depth follows from the counts alone, so three equal column values with
    // two rows still give 2 * 2 / 3 = 4 / 3.
    const char* name;
    std::vector<float> columns, rows;
    float low, top;
    float columnCount = -1, rowCount = -1;  // -1: as many as the axis
    float expectDepth;
  } cases[] = {
      {"one column, one row, no height range", {3000}, {50}, 12, 12, -1, -1, 0},
      {"one column", {3000}, {100, 50, 0}, -10, 10, -1, -1, 0},
      {"one row", {1000, 2000, 3000}, {50}, -10, 10, -1, -1, 0},
      {"no columns, no rows", {1000}, {100}, -10, 10, 0, 0, 0},
      {"all column-axis values equal", {2000, 2000, 2000}, {100, 0}, -10, 10, -1, -1, 4.0f / 3},
      {"all row-axis values equal", {1000, 2000}, {40, 40, 40}, -10, 10, -1, -1, 3},
      {"no height range", {1000, 2000}, {100, 0}, 5, 5, -1, -1, 2},
  };
  for (const Case& c : cases) {
    Block b;
    Feed(b, c.columns, c.rows, c.low, c.top);
    // The case without columns and rows still feeds one value for each axis, because Feed reads
    // the first and last; its counts are set to 0 only afterwards. That is why "not given" is -1
    // and not 0.
    if (c.columnCount >= 0) b.source.columnCount = c.columnCount;
    if (c.rowCount >= 0) b.source.rowCount = c.rowCount;
    // Equals low and top of the case without a height range, where the share of the height would
    // be 0 / 0.
    for (float& h : b.heights) h = 5;
    const float d = BoxDepth(b.source);
    EXPECT_FLOAT_EQ(d, c.expectDepth) << c.name;
    SurfaceVertices v;
    BuildVertices(b.source, d, v);
    const AxisScene scene = BuildAxes(b.source, v, d);
    EXPECT_TRUE(AllFinite(v, scene)) << c.name;
    for (const Vec3& p : BoxOutline(d)) EXPECT_TRUE(std::isfinite(p.z)) << c.name;
  }
}

// A count below zero is used as 0 and one above its limit as the limit: -3 rows become 0, and 31
// columns with a limit of 30 become 30. Columns and rows have separate limits.
TEST(SurfaceGeometry, CountsAreLimitedToTheViewsVertexTable) {
  struct Case {
    float columns, rows;
    int columnLimit, rowLimit;
    int usedColumns, usedRows;
  } cases[] = {
      {80, -3, 50, 50, 50, 0}, {40, 40, 30, 50, 30, 40}, {25, 60, 30, 50, 25, 50}, {31, 30, 30, 50, 30, 30},
  };
  for (const Case& c : cases) {
    Block b;
    b.source.columnCount = c.columns;
    b.source.rowCount = c.rows;
    b.source.columnLimit = c.columnLimit;
    b.source.rowLimit = c.rowLimit;
    EXPECT_EQ(UsedColumns(b.source), c.usedColumns) << c.columns;
    EXPECT_EQ(UsedRows(b.source), c.usedRows) << c.rows;
  }
}

// The channels are cut down to whole steps of 1 / 255: at y = -0.5, a quarter of the way up, red
// is 63.75 and becomes 63, blue is 191.25 and becomes 191. Green peaks in the middle and falls to
// 0 at both ends.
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

TEST(SurfaceGeometry, InRangeModeZeroEveryLevelIsLabelledWithoutDecimals) {
  Block b;
  FeedInitial(b);
  SurfaceVertices v;
  BuildVertices(b.source, BoxDepth(b.source), v);
  const AxisScene scene = BuildAxes(b.source, v, BoxDepth(b.source));
  // 21 levels labelled -20 .. 0, 11 row labels, title, columns 1, 3, .. 15.
  EXPECT_TRUE(HasLabel(scene, "-20"));
  EXPECT_TRUE(HasLabel(scene, "0"));
  // The levels stop at 0, and of the columns only every other one is labelled, so neither gives a
  // "2".
  EXPECT_FALSE(HasLabel(scene, "2"));
  EXPECT_TRUE(HasLabel(scene, "100"));
  EXPECT_TRUE(HasLabel(scene, "Rpm [x1000]"));
  EXPECT_TRUE(HasLabel(scene, "15"));
  EXPECT_FALSE(HasLabel(scene, "14"));
  EXPECT_EQ(scene.labels.size(), 21u + 11u + 1u + 8u);
  // Mode 0 outlines no zero level, even though one of its levels is labelled 0.
  EXPECT_TRUE(scene.zeroPlane.empty());
  // Two lines per level, row and column.
  EXPECT_EQ(scene.lines.size(), 2u * (21 + 11 + 15));
}

TEST(SurfaceGeometry, InRangeModeOneEveryFifthLevelIsLabelledAndTheZeroLevelOutlined) {
  Block b;
  // A range of 60 units has a level at every unit; the labels fall on -30, -25 and so on, written
  // with one decimal.
  Feed(b, {1000, 2000}, {100, 0}, -30, 30);
  SurfaceVertices v;
  BuildVertices(b.source, BoxDepth(b.source), v);
  const AxisScene scene = BuildAxes(b.source, v, BoxDepth(b.source));
  EXPECT_TRUE(HasLabel(scene, "-30.0"));
  EXPECT_TRUE(HasLabel(scene, "-25.0"));
  EXPECT_TRUE(HasLabel(scene, "30.0"));
  EXPECT_FALSE(HasLabel(scene, "-29.0"));
  ASSERT_EQ(scene.zeroPlane.size(), 5u);
  EXPECT_FLOAT_EQ(scene.zeroPlane[0].y, 0);  // the middle of -30 .. 30
  // The outline has a colour of its own: the ramp at this height, y = 0, would give a red of only
  // 127 / 255.
  EXPECT_FLOAT_EQ(scene.zeroPlaneColour.r, 1);
  EXPECT_FLOAT_EQ(scene.zeroPlaneColour.b, 0);
}

TEST(SurfaceGeometry, TheZeroPlaneNeedsALevelOfExactlyZero) {
  SurfaceVertices v;
  Block bottom;
  // The lowest level counts too: with a range of 0 .. 60 the zero plane lies on the floor of the
  // box.
  Feed(bottom, {1000, 2000}, {100, 0}, 0, 60);
  BuildVertices(bottom.source, BoxDepth(bottom.source), v);
  const AxisScene atBottom = BuildAxes(bottom.source, v, BoxDepth(bottom.source));
  ASSERT_EQ(atBottom.zeroPlane.size(), 5u);
  EXPECT_FLOAT_EQ(atBottom.zeroPlane[0].y, -1);

  Block off;
  // Levels go up in whole units from the low end, -2.5, -1.5, -0.5, 0.5, so they step over zero
  // although the range contains it.
  Feed(off, {1000, 2000}, {100, 0}, -2.5f, 7.5f);
  BuildVertices(off.source, BoxDepth(off.source), v);
  EXPECT_TRUE(BuildAxes(off.source, v, BoxDepth(off.source)).zeroPlane.empty());
}

TEST(SurfaceGeometry, DraggingTurnsByTheDistanceFromThePressPointEachMove) {
  ViewTurn turn;
  turn.BeginDrag(200, 200);
  // A hundredth of the distance in each direction: 100 to the right adds 1 to RotationY and 50
  // upwards takes 0.5 from RotationX. Both start at 50.
  turn.DragTo(300, 150);
  EXPECT_FLOAT_EQ(turn.RotationX, 50 - 0.5f);
  EXPECT_FLOAT_EQ(turn.RotationY, 50 + 1.0f);
  turn.DragTo(300, 150);  // still away from the press point: turns again
  EXPECT_FLOAT_EQ(turn.RotationX, 50 - 1.0f);
  EXPECT_FLOAT_EQ(turn.RotationY, 50 + 2.0f);
  // Back on the press point the distance is zero, so nothing is added; the turn already made is
  // not undone.
  turn.DragTo(200, 200);
  EXPECT_FLOAT_EQ(turn.RotationY, 52.0f);
}

TEST(SurfaceGeometry, TheWheelZoomsByFivePercent) {
  ViewTurn turn;
  turn.Zoom(120);
  EXPECT_FLOAT_EQ(turn.ScaleX, 0.8f * 1.05f);
  EXPECT_FLOAT_EQ(turn.ScaleZ, 0.8f * 1.05f);
  // A delta of 0 zooms out like a negative one: 0.84 goes back to 0.8 here, and the next call
  // gives 0.8 / 1.05.
  turn.Zoom(0);
  turn.Zoom(-120);
  EXPECT_NEAR(turn.ScaleY, 0.8f / 1.05f, 1e-6);
}

TEST(SurfaceGeometry, TheBoxOutlineRunsAlongTheRightWallBackWallAndFloor) {
  // The depth of 2.4 is split evenly about the middle, which puts the back at z = -1.2 and the
  // front at 1.2.
  const std::vector<Vec3> box = BoxOutline(2.4f);
  ASSERT_EQ(box.size(), 11u);
  EXPECT_FLOAT_EQ(box[0].z, -1.2f);
  EXPECT_FLOAT_EQ(box[1].z, 1.2f);
  EXPECT_FLOAT_EQ(box[10].x, 1);
  EXPECT_FLOAT_EQ(box[10].y, -1);
  EXPECT_FLOAT_EQ(box[10].z, 1.2f);
}

}  // namespace
}  // namespace common::view3d
