#include "v9/live/CPage3DView.h"

#include <GL/gl.h>

#include <QMouseEvent>
#include <QWheelEvent>

#include "v9/core/FrameModel.h"

namespace v9 {

namespace {
void Vertex(const Vec3& p) { glVertex3f(p.x, p.y, p.z); }
void Colour(const Rgb& c) { glColor3f(c.r, c.g, c.b); }
}  // namespace

CPage3DView::CPage3DView(FrameModel& frame, QWidget* parent)
    : CGraph3DView(parent), MainFrame(&frame) {
  ResetSurface(Surface);
}

CPage3DView::~CPage3DView() {
  if (!MainFrame) return;  // the frame is being destroyed itself
  // A window opened again meanwhile keeps its own fields.
  if (MainFrame->Page3DSurface && MainFrame->Page3DSurface != &Surface) return;
  MainFrame->Page3DWndOpen = false;
  MainFrame->Page3DSurface = nullptr;
}

bool& CPage3DView::PaintBusyFlag() {
  static bool busy = false;
  return busy;
}

void CPage3DView::InitScene() {
  glEnable(GL_DEPTH_TEST);
  glClearColor(1, 1, 1, 1);
  glClearDepth(1);
  glShadeModel(GL_SMOOTH);
  BuildFontLists(QStringLiteral("Arial"), 13, false, false);
}

void CPage3DView::RenderScene() {
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glPushMatrix();
  glRotatef(Turn.RotationX, 1, 0, 0.1f);
  glRotatef(Turn.RotationY, 0, 1, 0);
  glScalef(Turn.ScaleX, Turn.ScaleY, Turn.ScaleZ);
  Depth = BoxDepth(Surface);
  BuildVertices();
  DrawBox();
  DrawAxes();
  DrawSurface();
  glPopMatrix();
  glFinish();
}

void CPage3DView::BuildVertices() {
  v9::BuildVertices(Surface, Depth, Vertices);
  HeightMin = -1;
  HeightMax = 1;
}

void CPage3DView::DrawBox() {
  glColor3f(0, 0, 0);
  glBegin(GL_LINE_STRIP);
  for (const Vec3& p : BoxOutline(Depth)) Vertex(p);
  glEnd();
}

void CPage3DView::DrawAxes() {
  const AxisScene scene = BuildAxes(Surface, Vertices, Depth);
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

void CPage3DView::DrawSurface() {
  const SurfaceVertices& v = Vertices;
  for (int i = 0; i + 1 < v.columns; ++i)
    for (int j = 0; j + 1 < v.rows; ++j) {
      glBegin(GL_POLYGON);
      for (const Vec3* p : {&v.At(i, j), &v.At(i, j + 1), &v.At(i + 1, j + 1), &v.At(i + 1, j)}) {
        Colour(RampColour(p->y));
        Vertex(*p);
      }
      glEnd();
      glLineWidth(1);
      glColor3f(0, 0, 0);
      glBegin(GL_LINES);
      Vertex(v.At(i, j));
      Vertex(v.At(i, j + 1));
      Vertex(v.At(i, j));
      Vertex(v.At(i + 1, j));
      glEnd();
    }
}

void CPage3DView::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    const QPoint p = event->position().toPoint();
    Turn.BeginDrag(p.x(), p.y());
  }
  event->accept();
}

void CPage3DView::mouseMoveEvent(QMouseEvent* event) {
  if (!(event->buttons() & Qt::LeftButton)) return;
  const QPoint p = event->position().toPoint();
  Turn.DragTo(p.x(), p.y());
  update();
}

void CPage3DView::wheelEvent(QWheelEvent* event) {
  Turn.Zoom(event->angleDelta().y());
  update();
  event->accept();
}

}  // namespace v9
