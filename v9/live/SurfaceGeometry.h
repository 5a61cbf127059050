#pragma once
// The geometry of the 3D map view without any OpenGL: where the vertices of
// the surface stand, their colours by height, the box, the grid lines and
// labels of the axes, and the turning and zooming by the mouse. The view
// only hands what these functions return to OpenGL.
#include <QString>
#include <vector>

#include "v9/core/SurfaceData.h"

namespace v9 {

struct Vec3 {
  float x = 0, y = 0, z = 0;
};

struct Rgb {
  float r = 0, g = 0, b = 0;
};

// The view's initial data block: 15 columns 1000 .. 15000, 11 rows 100 .. 0,
// all heights 0, heights between 0 and ZSpan (UpdateFlag 0), ZMin -20,
// ZMax 10, ZSpan 20.
void ResetSurface(SurfaceData& surface);

// The counts of the block limited to what it holds (0 .. 50 each).
int UsedColumns(const SurfaceData& surface);
int UsedRows(const SurfaceData& surface);

// Depth of the box (2 wide, 2 high): RowCount x 2 / ColumnCount.
float BoxDepth(const SurfaceData& surface);

// The vertices of the surface, per column its rows, placed by their axis
// values: x from -1 (first column) to 1, z from -depth / 2 (row 0, the
// back) to depth / 2 (the last row), y from -1 to 1 over the height range.
struct SurfaceVertices {
  int columns = 0, rows = 0;
  Vec3 points[SurfaceData::kPoints][SurfaceData::kPoints];
  const Vec3& At(int column, int row) const { return points[column][row]; }
};
void BuildVertices(const SurfaceData& surface, float depth, SurfaceVertices& out);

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

// The grid lines, the zero-plane outline and the labels of the three axes.
struct AxisScene {
  std::vector<LineSegment> lines;
  // Closed strip around the level whose label value is exactly 0 (only
  // with UpdateFlag set); empty when there is none.
  std::vector<Vec3> zeroPlane;
  Rgb zeroPlaneColour;
  std::vector<AxisLabel> labels;
};
AxisScene BuildAxes(const SurfaceData& surface, const SurfaceVertices& vertices, float depth);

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

}  // namespace v9
