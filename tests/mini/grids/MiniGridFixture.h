#pragma once
// A main frame whose current page records every store and repaint, and a
// grid bound to it as its page configures it, driven by clicks, drags and
// keys given as cells of a table.
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>

#include "GridDriver.h"

#include "mini/core/FrameModel.h"
#include "mini/app/PageInterface.h"

namespace minigrid {

class RecordingPage : public mini::PageView {
 public:
  void StoreTables() override { ++stores; }
  void Repaint() override {}
  int stores = 0;
};

class RecordingFrame : public mini::FrameModel {
 public:
  RecordingFrame() { PagesReady = 1; }
  mini::PageView* PageViewOf(int) const override { return const_cast<RecordingPage*>(&page); }
  void RepaintPage(int, bool) override { ++repaints; }
  RecordingPage page;
  int repaints = 0;
};

// Paints a grid into an image of the client size, as its page would.
template <class Grid>
QImage Paint(Grid& grid, int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::lightGray);
  QPainter p(&image);
  grid.DrawTable(p, QRect(0, 0, width, height));
  return image;
}

template <class Grid>
struct Bound : testsupport::BlockDriver<Bound<Grid>> {
  explicit Bound(int width = 1000, int height = 700) {
    grid.AttachMainFrame(frame);
    grid.LayoutCells(QRect(0, 0, width, height));
  }
  int Stores() const { return frame.page.stores; }

  Grid grid;
  RecordingFrame frame;
};

}  // namespace minigrid
