#pragma once
// A view that draws with OpenGL 1.x: owns the rendering context (through
// QOpenGLWidget), keeps the perspective projection in step with its size,
// runs the paint cycle (clear, render, check for errors) and builds bitmap
// font display lists for text. Subclasses draw by overriding InitScene and
// RenderScene; created as itself it draws three coloured unit axes.
#include <QImage>
#include <QOpenGLWidget>
#include <QString>

namespace common::view3d {

class CGraph3DView : public QOpenGLWidget {
  Q_OBJECT
 public:
  explicit CGraph3DView(QWidget* parent = nullptr);
  ~CGraph3DView() override;

  // Colour choice 0: 8 bits, 1: 16 bits, 3: 32 bits, other: 24 bits;
  // depth choice 0: 16 bits, 1: 32 bits; double buffering when not 0.
  virtual void GetPixelFormatOptions(int& colour, int& depth, int& doubleBuffer) const;
  // The surface format of those choices.
  QSurfaceFormat PixelFormat() const;

  // Draws one text at a point of the scene through the font lists (the
  // current colour; nothing before BuildFontLists).
  void DrawText3D(float x, float y, float z, const QString& text);

  // Runs the scene once (InitScene, SetProjection, clear, RenderScene) into
  // an off-screen image of the size with a context of its own; a null image
  // when no OpenGL context can be made. The view's own context is not used.
  QImage RenderToImage(int width, int height);

  // Asks for the view to be painted again. Every render the view's own
  // code wants goes through here (a resize or an expose is Qt's own).
  void RequestRender();
  // How many renders RequestRender asked for.
  int RenderRequests = 0;

  int LastGlError = 0;
  int Width = 0, Height = 0;
  double Aspect = 1.0;
  int GlyphCount = 128;
  // Display lists kept by a subclass; 0 = none. Deleted with the view.
  unsigned DisplayLists[20] = {};
  // First id of the font display lists; 0 = none.
  unsigned FontListBase = 0;

 protected:
  // The OpenGL state once the context exists (context current).
  virtual void InitScene();
  // Viewport and projection for the size (context current).
  virtual void SetProjection(int width, int height);
  // Draws the scene after the buffers were cleared.
  virtual void RenderScene();
  // The busy flag that guards the paint; shared by all views of a class
  // (a view stays blank for good after an OpenGL error).
  virtual bool& PaintBusyFlag();
  // Called between RenderScene and the end of the paint.
  virtual void FinishScene() {}

  // Builds GlyphCount display lists from the bitmaps of the characters
  // 0 .. GlyphCount - 2 of the font; FontListBase is 0 on failure.
  void BuildFontLists(const QString& face, int height, bool bold, bool italic);

  void initializeGL() override;
  void resizeGL(int w, int h) override;
  void paintGL() override;

 private:
  void ReleaseGl();
};

// The text of an OpenGL error code.
QString GlErrorText(int code);

}  // namespace common::view3d
