/*
 * Draws the map surface with fixed-function OpenGL and decides when a new frame is needed. Refresh
 * compares the block from Source() with the copy in drawn_ and requests a render on a difference;
 * dragging and the wheel change Turn and request one directly. RenderScene reads Source() afresh
 * and must fill Depth and Vertices before the Draw methods use them.
 */
#include "common/view3d/SurfaceView.h"

#include <GL/gl.h>

#include <QMouseEvent>
#include <QWheelEvent>
#include <cstring>

namespace common::view3d {

namespace {
void Vertex(const Vec3& p) { glVertex3f(p.x, p.y, p.z); }
void Colour(const Rgb& c) { glColor3f(c.r, c.g, c.b); }

// Copies `count` floats into `to` (zeros for a missing array); true when
// any of them differed bit for bit.
bool TakeFloats(float* to, const float* from, size_t count) {
  static const float zeros[SurfaceSource::kPoints * SurfaceSource::kPoints] = {};
  if (!from) from = zeros;
  // Bits are compared, not values: an unchanged NaN counts as equal, where != would report a
  // change every time.
  if (std::memcmp(to, from, count * sizeof(float)) == 0) return false;
  std::memcpy(to, from, count * sizeof(float));
  return true;
}

template <typename T>
bool Take(T& to, T from) {
  if (std::memcmp(&to, &from, sizeof(T)) == 0) return false;
  to = from;
  return true;
}
}  // namespace

SurfaceView::SurfaceView(QWidget* parent) : CGraph3DView(parent) {}

bool SurfaceView::TakeIfChanged(const SurfaceSource& s) {
  constexpr size_t n = SurfaceSource::kPoints;
  Drawn& d = drawn_;
  // The first call reports a change even for an all-zero block, which would otherwise match the
  // zeroed copy.
  bool changed = !d.valid;
  d.valid = true;
  // |= runs every Take, unlike a short-circuiting ||: stopping at the first difference would leave
  // later fields stale and report a change again on the next call.
  changed |= Take(d.columnCount, s.columnCount);
  changed |= Take(d.rowCount, s.rowCount);
  changed |= Take(d.rangeMode, s.rangeMode);
  changed |= Take(d.labelBase, s.labelBase);
  changed |= Take(d.rangeTop, s.rangeTop);
  changed |= Take(d.columnSpan, s.columnSpan);
  changed |= Take(d.rowSpan, s.rowSpan);
  changed |= Take(d.heightSpan, s.heightSpan);
  changed |= Take(d.columnLimit, s.columnLimit);
  changed |= Take(d.rowLimit, s.rowLimit);
  changed |= TakeFloats(d.columnAxis, s.columnAxis, n);
  changed |= TakeFloats(d.rowAxis, s.rowAxis, n);
  changed |= TakeFloats(d.heights, s.heights, n * n);
  return changed;
}

void SurfaceView::Refresh() {
  if (TakeIfChanged(Source())) RequestRender();
}

bool& SurfaceView::PaintBusyFlag() {
  static bool busy = false;
  return busy;
}

void SurfaceView::InitScene() {
  glEnable(GL_DEPTH_TEST);
  glClearColor(1, 1, 1, 1);
  glClearDepth(1);
  glShadeModel(GL_SMOOTH);
  BuildFontLists(QStringLiteral("Arial"), 13, false, false);
}

void SurfaceView::RenderScene() {
  const SurfaceSource source = Source();
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glPushMatrix();
  // OpenGL applies the last of these calls to a vertex first: it is scaled, then turned about the
  // upright axis, then tilted.
  glRotatef(Turn.RotationX, 1, 0, 0.1f);
  glRotatef(Turn.RotationY, 0, 1, 0);
  glScalef(Turn.ScaleX, Turn.ScaleY, Turn.ScaleZ);
  Depth = BoxDepth(source);
  BuildVertices(source, Depth, Vertices);
  DrawBox();
  DrawAxes(source);
  DrawSurface();
  glPopMatrix();
  glFinish();
}

void SurfaceView::DrawBox() {
  glColor3f(0, 0, 0);
  glBegin(GL_LINE_STRIP);
  for (const Vec3& p : BoxOutline(Depth)) Vertex(p);
  glEnd();
}

void SurfaceView::DrawAxes(const SurfaceSource& source) {
  const AxisScene scene = BuildAxes(source, Vertices, Depth);
  glBegin(GL_LINES);
  for (const LineSegment& l : scene.lines) {
    Colour(l.colour);
    Vertex(l.a);
    Vertex(l.b);
  }
  glEnd();
  if (!scene.zeroPlane.empty()) {
    Colour(scene.zeroPlaneColour);
    glBegin(GL_LINE_STRIP);
    for (const Vec3& p : scene.zeroPlane) Vertex(p);
    glEnd();
  }
  glColor3f(0, 0, 1);
  for (const AxisLabel& label : scene.labels) DrawText3D(label.at.x, label.at.y, label.at.z, label.text);
}

void SurfaceView::DrawSurface() {
  const SurfaceVertices& v = Vertices;
  // Cells lie between neighbouring vertices: 50 columns by 50 rows give 49 x 49 cells, and a
  // single column or row draws nothing.
  for (int i = 0; i + 1 < v.columns; ++i)
    for (int j = 0; j + 1 < v.rows; ++j) {
      glBegin(GL_POLYGON);
      // The corners go round the cell in order, as a crossed outline would be no valid polygon;
      // smooth shading blends their colours.
      for (const Vec3* p : {&v.At(i, j), &v.At(i, j + 1), &v.At(i + 1, j + 1), &v.At(i + 1, j)}) {
        Colour(RampColour(p->y));
        Vertex(*p);
      }
      glEnd();
      glLineWidth(1);
      glColor3f(0, 0, 0);
      // Two edges per cell suffice inside the grid, as the neighbours draw the others; the outer
      // edges of the last column and row get no black line.
      glBegin(GL_LINES);
      Vertex(v.At(i, j));
      Vertex(v.At(i, j + 1));
      Vertex(v.At(i, j));
      Vertex(v.At(i + 1, j));
      glEnd();
    }
}

void SurfaceView::ZoomIn() {
  Turn.Zoom(1);
  RequestRender();
}

void SurfaceView::ZoomOut() {
  Turn.Zoom(-1);
  RequestRender();
}

void SurfaceView::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    const QPoint p = event->position().toPoint();
    Turn.BeginDrag(p.x(), p.y());
  }
  event->accept();
}

void SurfaceView::mouseMoveEvent(QMouseEvent* event) {
  if (!(event->buttons() & Qt::LeftButton)) return;
  const QPoint p = event->position().toPoint();
  Turn.DragTo(p.x(), p.y());
  RequestRender();
}

void SurfaceView::wheelEvent(QWheelEvent* event) {
  // Only the sign counts: deltas of 120 and 240 both zoom one step, and a purely sideways turn (y
  // of 0) zooms out.
  if (event->angleDelta().y() > 0)
    ZoomIn();
  else
    ZoomOut();
  event->accept();
}

}  // namespace common::view3d
