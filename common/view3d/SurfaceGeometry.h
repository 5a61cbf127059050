#pragma once
// The geometry of a 3D map view without any OpenGL: where the vertices of
// the surface stand, their colours by height, the box, the grid lines and
// labels of the axes, and the turning and zooming by the mouse. The view
// only hands what these functions return to OpenGL.
#include <QString>
#include <vector>

namespace common::view3d {

struct Vec3 {
  float x = 0, y = 0, z = 0;
};

struct Rgb {
  float r = 0, g = 0, b = 0;
};

// What the geometry reads of a program's surface block: counts, axes and
// heights of one map table and the height range of its box. Axes and
// heights are arrays of the block (50 values per axis, 50 heights per
// column: column i, row j at 50 i + j).
struct SurfaceSource {
  static constexpr int kPoints = 50;

  float columnCount = 0, rowCount = 0;
  const float* columnAxis = nullptr;
  const float* rowAxis = nullptr;
  const float* heights = nullptr;
  // 0: heights from 0 (the floor) to heightSpan, every level labelled
  // "%.0f" from labelBase upward; 1: heights from rangeTop - heightSpan to
  // rangeTop, every fifth level labelled "%.1f", the zero level outlined.
  int rangeMode = 0;
  float labelBase = 0;
  float rangeTop = 0;
  // Last column-axis value minus the first; first row-axis value minus the
  // last; height of the box in value units.
  float columnSpan = 0, rowSpan = 0, heightSpan = 0;
  // The most columns and rows the view places (its vertex table).
  int columnLimit = kPoints, rowLimit = kPoints;

  float Height(int column, int row) const { return heights[kPoints * column + row]; }
};

// The counts of the block limited to what the view places (0 .. limit).
int UsedColumns(const SurfaceSource& surface);
int UsedRows(const SurfaceSource& surface);

// Depth of the box (2 wide, 2 high): rows x 2 / columns; 0 (a flat box)
// when the block has fewer than two columns or rows.
float BoxDepth(const SurfaceSource& surface);

// The vertices of the surface, per column its rows, placed by their axis
// values: x from -1 (first column) to 1, z from -depth / 2 (row 0, the
// back) to depth / 2 (the last row), y from -1 to 1 over the height range.
// A zero span puts every point on the first column, the back row or the
// top instead of at an undefined place.
struct SurfaceVertices {
  int columns = 0, rows = 0;
  Vec3 points[SurfaceSource::kPoints][SurfaceSource::kPoints];
  const Vec3& At(int column, int row) const { return points[column][row]; }
};
void BuildVertices(const SurfaceSource& surface, float depth, SurfaceVertices& out);

// The colour of a vertex at height y (-1 .. 1): blue at the bottom, light
// green in the middle, red at the top.
Rgb RampColour(float y);

struct LineSegment {
  Vec3 a, b;
  Rgb colour;
};

struct AxisLabel {
  Vec3 at;
  QString text;
};

// The grid lines, the zero-level outline and the labels of the three axes.
struct AxisScene {
  std::vector<LineSegment> lines;
  // Closed strip around the level whose label value is exactly 0 (range
  // mode 1 only); empty when there is none.
  std::vector<Vec3> zeroPlane;
  Rgb zeroPlaneColour;
  std::vector<AxisLabel> labels;
};
AxisScene BuildAxes(const SurfaceSource& surface, const SurfaceVertices& vertices, float depth);

// The box outline: the right wall, the back wall and the floor edges.
std::vector<Vec3> BoxOutline(float depth);

// Rotation and zoom of the view, turned by dragging with the left button
// and zoomed by the wheel.
struct ViewTurn {
  float RotationX = 50;  // degrees about (1, 0, 0.1)
  float RotationY = 50;  // degrees about (0, 1, 0)
  float ScaleX = 0.8f, ScaleY = 0.8f, ScaleZ = 0.8f;
  int DragStartX = 0, DragStartY = 0;

  void BeginDrag(int x, int y) {
    DragStartX = x;
    DragStartY = y;
  }
  // A mouse move with the left button down: turns by the distance from the
  // point where the button went down (the start point stays).
  void DragTo(int x, int y);
  // A positive wheel delta zooms in by 1.05, zero or negative out.
  void Zoom(int wheelDelta);
};

}  // namespace common::view3d
