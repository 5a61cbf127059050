/*
 * Turns a SurfaceSource into points, grid lines, labels and colours in a box from -1 to 1 in x and
 * y, with a depth given by the caller. UsedColumns and UsedRows limit the counts before the arrays
 * are read. BuildAxes takes its counts from the vertices, so BuildVertices has to run first, with
 * the same source and depth if the grid is to meet the surface.
 */
#include "common/view3d/SurfaceGeometry.h"

#include <algorithm>
#include <cmath>

#include "platform/NumberText.h"

namespace common::view3d {

namespace {

constexpr Rgb kGridGrey{0.9f, 0.9f, 0.9f};

// part / whole, or 0 when the whole is 0: a table with one column, one row
// or one value everywhere puts its points on the first column, the front
// row or the top of the box instead of at an undefined place.
float Ratio(float part, float whole) { return whole == 0 ? 0.0f : part / whole; }

int Limited(float count, int limit) {
  // Written as a negation so that NaN also gives 0. The limit is tested before the cast, which
  // drops fractions: 15.7 becomes 15.
  if (!(count > 0)) return 0;
  if (count > limit) return limit;
  return static_cast<int>(count);
}

float ColumnX(const SurfaceSource& s, int i) {
  // Maps the axis to -1 .. 1: for 1000 .. 15000 with span 14000, column 8000 lands at 7000 * 2 /
  // 14000 - 1 = 0.
  return Ratio((s.columnAxis[i] - s.columnAxis[0]) * 2, s.columnSpan) - 1;
}

float RowZ(const SurfaceSource& s, int j, float depth) {
  const int rows = UsedRows(s);
  const float last = rows > 0 ? s.rowAxis[rows - 1] : 0.0f;
  // The last used row lies at the front, depth / 2. For rows 100 .. 0 with span 100, the first
  // lies at -depth / 2.
  return depth / 2 - Ratio((s.rowAxis[j] - last) * depth, s.rowSpan);
}

float HeightY(const SurfaceSource& s, float h) {
  // rangeTop maps to y = 1: with top 10 and span 20, a height of -10 gives -1. Heights outside the
  // range are not clamped and leave the box.
  if (s.rangeMode) return 1 - Ratio((s.rangeTop - h) * 2, s.heightSpan);
  return 1 - Ratio((s.heightSpan - h) * 2, s.heightSpan);
}

}  // namespace

int UsedColumns(const SurfaceSource& s) {
  return Limited(s.columnCount, std::min(s.columnLimit, SurfaceSource::kPoints));
}
int UsedRows(const SurfaceSource& s) {
  return Limited(s.rowCount, std::min(s.rowLimit, SurfaceSource::kPoints));
}

float BoxDepth(const SurfaceSource& s) {
  const int columns = UsedColumns(s), rows = UsedRows(s);
  if (columns < 2 || rows < 2) return 0;
  // Gives a row the same spacing as a column, 2 / columns: 11 rows and 15 columns make a depth of
  // 22 / 15, about 1.47.
  return static_cast<float>(rows * 2) / static_cast<float>(columns);
}

void BuildVertices(const SurfaceSource& s, float depth, SurfaceVertices& out) {
  out.columns = UsedColumns(s);
  out.rows = UsedRows(s);
  for (int i = 0; i < out.columns; ++i) {
    const float x = ColumnX(s, i);
    for (int j = 0; j < out.rows; ++j)
      out.points[i][j] = Vec3{x, HeightY(s, s.Height(i, j)), RowZ(s, j, depth)};
  }
}

Rgb RampColour(float y) {
  const float a = y + 1;
  Rgb c;
  // Runs from blue at y = -1 through light green at 0, about (0.5, 1, 0.5), to red at 1.
  c.r = std::trunc(a * 127.5f) / 255;
  c.g = a < 1 ? std::trunc(255 * a) / 255 : std::trunc(255 - 255 * (a - 1)) / 255;
  c.b = std::trunc(255 - a * 127.5f) / 255;
  return c;
}

AxisScene BuildAxes(const SurfaceSource& s, const SurfaceVertices& v, float depth) {
  AxisScene scene;
  const float b = v.rows > 0 ? RowZ(s, 0, depth) : -depth / 2;
  auto line = [&scene](Vec3 a, Vec3 e) { scene.lines.push_back({a, e, kGridGrey}); };

  // Height levels on the back and the right wall.
  for (int k = 0; k < s.heightSpan + 1; ++k) {
    // One level per unit of height: span 20 gives 21 levels, 0.1 apart.
    const float y = -1 + Ratio(static_cast<float>(k) * 2, s.heightSpan);
    const float value = s.labelBase + static_cast<float>(k);
    line({-1, y, b}, {1, y, b});
    line({1, y, 0.05f - b}, {1, y, b});
    if (!s.rangeMode) {
      scene.labels.push_back({{1.05f, y, 0.05f - b}, platform::QFormat("%.0f", value)});
      continue;
    }
    if (k % 5 == 0)
      scene.labels.push_back({{1.05f, y, 0.05f - b}, platform::QFormat("%.1f", value)});
    // The plane needs a level of exactly 0: base -10 with span 20 meets it at k = 10, where y = 0.
    if (value == 0 && scene.zeroPlane.empty()) {
      scene.zeroPlane = {{1, y, b}, {1, y, -b}, {-1, y, -b}, {-1, y, b}, {1, y, b}};
      scene.zeroPlaneColour = Rgb{1, y, 0};
    }
  }

  // Rows: floor and right wall.
  for (int j = 0; j < v.rows; ++j) {
    const float z = RowZ(s, j, depth);
    line({1, -1, z}, {-1.05f, -1, z});
    line({1, 1, z}, {1, -1, z});
    scene.labels.push_back({{-1.1f, -1, z}, platform::QFormat("%.0f", s.rowAxis[j])});
  }

  scene.labels.push_back({{0, -1, 1.5f}, QStringLiteral("Rpm [x1000]")});

  // Columns: floor and back wall.
  const float front = v.rows > 0 ? RowZ(s, v.rows - 1, depth) : depth / 2;
  for (int i = 0; i < v.columns; ++i) {
    const float x = ColumnX(s, i);
    line({x, -1, b}, {x, -1, -1.05f * b});
    line({x, 1, b}, {x, -1, b});
    if (i % 2 == 0)
      scene.labels.push_back(
          {{x, -1, front + 0.15f}, platform::QFormat("%.0f", s.columnAxis[i] / 1000)});
  }
  return scene;
}

std::vector<Vec3> BoxOutline(float d) {
  const float h = d / 2;
  // One continuous path around the right wall, back wall and floor; it runs along the lower back
  // edge twice to avoid a break.
  return {{1, 1, -h},  {1, 1, h},   {1, -1, h},   {1, -1, -h},  {1, 1, -h}, {-1, 1, -h},
          {-1, -1, -h}, {1, -1, -h}, {-1, -1, -h}, {-1, -1, h}, {1, -1, h}};
}

void ViewTurn::DragTo(int x, int y) {
  // 100 pixels add 1 to the angle. The full offset from the drag start is added on each call, and
  // the start is not moved here.
  RotationX -= static_cast<float>(DragStartY - y) / 100;
  RotationY -= static_cast<float>(DragStartX - x) / 100;
}

void ViewTurn::Zoom(int wheelDelta) {
  if (wheelDelta > 0) {
    ScaleX *= 1.05f;
    ScaleY *= 1.05f;
    ScaleZ *= 1.05f;
  } else {
    ScaleX /= 1.05f;
    ScaleY /= 1.05f;
    ScaleZ /= 1.05f;
  }
}

}  // namespace common::view3d
