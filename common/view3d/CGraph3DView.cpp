/*
 * Runs the OpenGL life of a view: Qt calls initializeGL, resizeGL and paintGL, which lead to the
 * virtual InitScene, SetProjection and RenderScene. RenderToImage takes the same steps in a
 * temporary context. Text needs BuildFontLists first, and DrawText3D then calls one display list
 * per character. List ids belong to the context they were made in, so building, drawing and
 * deleting need that context current.
 */
#include "common/view3d/CGraph3DView.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QPainter>
#include <vector>

#include "platform/widgets/Dialogs.h"
#include "platform/NumberText.h"

namespace common::view3d {

// gluErrorString gives null for a code it does not know, which becomes a null QString here.
QString GlErrorText(int code) {
  const GLubyte* text = gluErrorString(static_cast<GLenum>(code));
  return text ? QString::fromLatin1(reinterpret_cast<const char*>(text)) : QString();
}

CGraph3DView::CGraph3DView(QWidget* parent) : QOpenGLWidget(parent) {
  setCursor(Qt::SizeAllCursor);
  setFormat(PixelFormat());
}

CGraph3DView::~CGraph3DView() { ReleaseGl(); }

void CGraph3DView::GetPixelFormatOptions(int& colour, int& depth, int& doubleBuffer) const {
  colour = 2;
  depth = 0;
  doubleBuffer = 1;
}

QSurfaceFormat CGraph3DView::PixelFormat() const {
  int colour = 2, depth = 0, doubleBuffer = 1;
  GetPixelFormatOptions(colour, depth, doubleBuffer);
  QSurfaceFormat f = QSurfaceFormat::defaultFormat();
  f.setRenderableType(QSurfaceFormat::OpenGL);
  f.setProfile(QSurfaceFormat::CompatibilityProfile);
  f.setSwapBehavior(doubleBuffer ? QSurfaceFormat::DoubleBuffer : QSurfaceFormat::SingleBuffer);
  // Choice 1 asks for 5 bits in each of red, green and blue; choices other than 0, 1 and 3 keep 8
  // and request no alpha.
  int bits = 8;  // per component, 24-bit colour
  switch (colour) {
    case 0: bits = 3; break;
    case 1: bits = 5; break;
    case 3: bits = 8; f.setAlphaBufferSize(8); break;
    default: break;
  }
  f.setRedBufferSize(bits);
  f.setGreenBufferSize(bits);
  f.setBlueBufferSize(bits);
  // Any other depth choice leaves the default format's depth size as it is.
  if (depth == 0) f.setDepthBufferSize(16);
  else if (depth == 1) f.setDepthBufferSize(32);
  return f;
}

void CGraph3DView::InitScene() {
  glEnable(GL_DEPTH_TEST);
  glClearColor(0, 0, 0, 1);
  glClearDepth(1);
}

void CGraph3DView::SetProjection(int width, int height) {
  glViewport(0, 0, width, height);
  // With the model-view matrix current on entry, the push and the pop act on the same stack, so a
  // resize leaves that matrix unchanged.
  glPushMatrix();
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  gluPerspective(40.0, Aspect, 0.1, 10.0);
  // The step back from the eye sits in the projection, so scenes can be drawn around the origin.
  // With the planes at 0.1 and 10, points on the view axis show from z = 3.9 down to z = -6.
  glTranslatef(0, 0, -4);
  glMatrixMode(GL_MODELVIEW);
  glPopMatrix();
}

void CGraph3DView::RenderScene() {
  glBegin(GL_LINES);
  glColor3f(1, 0, 0);
  glVertex3f(0, 0, 0), glVertex3f(1, 0, 0);
  glVertex3f(1, 0, 0), glVertex3f(0.9f, 0.1f, 0);
  glVertex3f(1, 0, 0), glVertex3f(0.9f, -0.1f, 0);
  glColor3f(0, 1, 0);
  glVertex3f(0, 0, 0), glVertex3f(0, 1, 0);
  glVertex3f(0, 1, 0), glVertex3f(0.1f, 0.9f, 0);
  glVertex3f(0, 1, 0), glVertex3f(-0.1f, 0.9f, 0);
  glColor3f(0, 0, 1);
  glVertex3f(0, 0, 0), glVertex3f(0, 0, 1);
  glVertex3f(0, 0, 1), glVertex3f(0, 0.1f, 0.9f);
  glVertex3f(0, 0, 1), glVertex3f(0, -0.1f, 0.9f);
  glEnd();
}

bool& CGraph3DView::PaintBusyFlag() {
  static bool busy = false;
  return busy;
}

void CGraph3DView::initializeGL() { InitScene(); }

void CGraph3DView::resizeGL(int w, int h) {
  // An empty size keeps the last projection and avoids a division by zero in Aspect.
  if (w <= 0 || h <= 0) return;
  const qreal ratio = devicePixelRatioF();
  // Qt passes logical sizes, but the viewport needs device pixels: 400 at a ratio of 1.5 gives
  // 600.
  Width = static_cast<int>(w * ratio);
  Height = static_cast<int>(h * ratio);
  Aspect = static_cast<double>(Width) / Height;
  SetProjection(Width, Height);
}

void CGraph3DView::paintGL() {
  bool& busy = PaintBusyFlag();
  // The message box below runs an event loop, so another paint can arrive while it is open; the
  // flag makes that paint return without drawing.
  if (busy) return;
  busy = true;
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  RenderScene();
  FinishScene();
  // Read after FinishScene, so errors raised there are reported as well.
  LastGlError = static_cast<int>(glGetError());
  if (LastGlError != GL_NO_ERROR) {
    // The view stays blank from now on: the flag is left set.
    platform::MessageBox(this,
                         platform::QFormat("GLEnabledView:\n\tAn OpenGL error occurred: %s\n",
                                           GlErrorText(LastGlError).toLatin1().constData()),
                         QApplication::applicationName(), platform::BoxButtons::Ok,
                         platform::BoxIcon::Warning);
    return;
  }
  busy = false;
}

void CGraph3DView::RequestRender() {
  ++RenderRequests;
  // update() only schedules a paint, and Qt may merge several requests into one, so RenderRequests
  // can exceed the number of paints.
  update();
}

void CGraph3DView::BuildFontLists(const QString& face, int height, bool bold, bool italic) {
  QFont font(face);
  font.setPixelSize(height > 0 ? height : 13);
  font.setWeight(bold ? QFont::Bold : QFont::Normal);
  font.setItalic(italic);
  const QFontMetrics metrics(font);
  // The former lists go first, so changing the font does not leak them.
  if (FontListBase > 0) glDeleteLists(FontListBase, GlyphCount);
  FontListBase = glGenLists(GlyphCount);
  if (FontListBase == 0) return;
  // Glyph rows are packed to whole bytes; the default alignment of 4 would make OpenGL expect
  // padding that is not there.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  const int h = metrics.height();
  // Characters 0 .. GlyphCount - 2 get their bitmaps; the last list stays
  // empty.
  for (int c = 0; c < GlyphCount - 1; ++c) {
    const QChar ch(c);
    // Control characters get no width, so they neither draw nor move the text position.
    const int advance = c < 32 ? 0 : metrics.horizontalAdvance(ch);
    const int w = advance;
    std::vector<GLubyte> bits;
    if (w > 0 && h > 0) {
      QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
      image.fill(Qt::transparent);
      QPainter p(&image);
      p.setFont(font);
      p.setPen(Qt::black);
      p.drawText(0, metrics.ascent(), QString(ch));
      p.end();
      // Rounded up to whole bytes: a glyph 10 pixels wide takes 2 bytes per row.
      const int rowBytes = (w + 7) / 8;
      bits.assign(static_cast<size_t>(rowBytes) * h, 0);
      for (int y = 0; y < h; ++y) {
        const int row = h - 1 - y;  // bitmaps run bottom up
        for (int x = 0; x < w; ++x)
          if (qAlpha(image.pixel(x, y)) > 127)
            bits[static_cast<size_t>(row) * rowBytes + x / 8] |= static_cast<GLubyte>(0x80 >> (x % 8));
      }
    }
    // An empty glyph still gets a (blank) bitmap: some drivers refuse to
    // compile a bitmap without data.
    const bool blank = bits.empty();
    if (blank) bits.assign(1, 0);
    glNewList(FontListBase + c, GL_COMPILE);
    // The origin lies `descent` pixels above the bitmap's bottom row, which puts the baseline on
    // the raster position; `advance` then moves that position on to the next character.
    glBitmap(blank ? 1 : w, blank ? 1 : h, 0, static_cast<float>(metrics.descent()),
             static_cast<float>(advance), 0, bits.data());
    glEndList();
  }
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  // On an error all the lists are dropped, so a base other than 0 is enough for DrawText3D to go
  // on.
  if (glGetError() != GL_NO_ERROR) {
    glDeleteLists(FontListBase, GlyphCount);
    FontListBase = 0;
  }
}

void CGraph3DView::DrawText3D(float x, float y, float z, const QString& text) {
  if (FontListBase == 0 || text.isEmpty()) return;
  std::vector<GLushort> codes;
  codes.reserve(text.size());
  // Codes beyond the table use the last, empty list and vanish without taking space: with 128
  // glyphs, code 233 becomes 127, while 65 stays 65.
  for (QChar c : text) codes.push_back(c.unicode() < GlyphCount ? c.unicode() : GlyphCount - 1);
  // OpenGL takes over the current colour here, so it must be set before the call. If the point is
  // clipped, the whole text is missing.
  glRasterPos3f(x, y, z);
  glListBase(FontListBase);
  glCallLists(static_cast<GLsizei>(codes.size()), GL_UNSIGNED_SHORT, codes.data());
}

QImage CGraph3DView::RenderToImage(int width, int height) {
  if (width <= 0 || height <= 0) return {};
  QOpenGLContext context;
  context.setFormat(PixelFormat());
  if (!context.create()) return {};
  QOffscreenSurface surface;
  // The surface follows the format the context really got, which can differ from the one
  // requested.
  surface.setFormat(context.format());
  surface.create();
  if (!surface.isValid() || !context.makeCurrent(&surface)) return {};
  QImage image;
  {
    // The inner block destroys the framebuffer while its context is still current.
    QOpenGLFramebufferObject fbo(width, height, QOpenGLFramebufferObject::CombinedDepthStencil);
    if (fbo.isValid() && fbo.bind()) {
      // The lists of this context are not those of the view's own one.
      const unsigned fontBase = FontListBase;
      // With 0 here, a scene that builds its fonts does not delete list ids belonging to the
      // view's context; the view's own base is put back below.
      FontListBase = 0;
      InitScene();
      Width = width;
      Height = height;
      Aspect = static_cast<double>(width) / height;
      SetProjection(width, height);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      RenderScene();
      FinishScene();
      LastGlError = static_cast<int>(glGetError());
      glFinish();
      image = fbo.toImage();
      if (FontListBase > 0) glDeleteLists(FontListBase, GlyphCount);
      FontListBase = fontBase;
      fbo.release();
    }
  }
  context.doneCurrent();
  return image;
}

void CGraph3DView::ReleaseGl() {
  // A view that was never shown has no context and so no lists to free. This runs from the
  // destructor because the context is still there at that point.
  if (!context() || !isValid()) return;
  makeCurrent();
  for (unsigned& list : DisplayLists) {
    if (list) glDeleteLists(list, 1);
    list = 0;
  }
  if (FontListBase > 0) glDeleteLists(FontListBase, GlyphCount);
  FontListBase = 0;
  doneCurrent();
}

}  // namespace common::view3d
