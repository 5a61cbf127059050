// A live frame repaints only what it changed on the datalogger page's
// table: the picture left by partial repaints is the one a full repaint
// draws, frame after frame, and a frame that changes nothing asks for no
// repaint.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QImage>

#include "PaintCounter.h"
#include "mini/core/FrameModel.h"
#include "mini/trim/TrimPageViews.h"
#include "LinkFlagWriter.h"

namespace mini {
namespace {

// The page on show is the datalogger page; its repaints go to its view.
class DatalogFrame : public FrameModel {
 public:
  PageView* view = nullptr;
  int CurrentTab() const override { return 7; }
  PageView* PageViewOf(int tab) const override { return tab == 7 ? view : nullptr; }
  void RepaintPage(int, bool) override {
    if (view) view->Repaint();
  }
};

// One page with its table at the size it has in a 1600 x 900 window.
struct Rig {
  Rig() {
    frame.DefaultAll();
    frame.PagesReady = 1;
    testsupport::SetLinkFlag(frame.EcuConnected, 1);
    frame.view = &view;
    view.resize(1927, 212);
    view.Grid->setGeometry(0, 0, 1927, 212);
    view.OnInitialUpdate();
    view.Grid->installEventFilter(&counter);
  }
  // A live frame onto the table, through the frame's live update: the
  // page moves its live cell, the frame repaints the view.
  void Live(bool valid, float rpm, float tps, float afr) {
    frame.LiveValid = valid ? 1 : 0;
    frame.LiveRpm = rpm;
    frame.LiveTps = tps;
    frame.LiveAfr = afr;
    frame.UpdateLiveViews();
  }
  DatalogFrame frame;
  CpgMap13View view{frame, nullptr};
  PaintCounter counter;
};

TEST(DatalogTableRepaint, PartialRepaintsOfLiveFramesLeaveThePixelsOfFullRepaints) {
  // Two pages see the same frames; one repaints what each frame changed
  // over its last picture, the other repaints everything.
  Rig partial, full;
  CTableU3Wnd& grid = *partial.view.Grid;
  const QSize size = grid.size();
  QImage kept(size, QImage::Format_ARGB32_Premultiplied);
  QImage fresh(size, QImage::Format_ARGB32_Premultiplied);
  grid.render(&kept);
  full.view.Grid->render(&fresh);
  ASSERT_EQ(kept, fresh);

  struct Frame {
    const char* what;
    bool valid;
    float rpm, tps, afr;
  } frames[] = {
      {"the first live cell", true, 3000, 40, 13.2f},
      {"the next cell along", true, 3500, 40, 13.5f},
      {"standing still", true, 3500, 40, 13.5f},
      {"standing still, a new value", true, 3500, 40, 12.25f},
      {"a cell up and left", true, 2000, 70, 14.7f},
      {"the far corner", true, 20000, 120, 9.9f},
      {"the near corner", true, 0, 0, 19.99f},
      {"live data going off", false, 0, 0, 0},
      {"still no live data", false, 0, 0, 0},
      {"live data back", true, 5000, 55, 16.0f},
      {"a reading of zero", true, 5000, 55, 0.0f},
  };
  for (const Frame& f : frames) {
    SCOPED_TRACE(f.what);
    partial.Live(f.valid, f.rpm, f.tps, f.afr);
    full.Live(f.valid, f.rpm, f.tps, f.afr);
    const QRegion changed = grid.Core().ChangedRegion(grid.rect());
    if (!changed.isEmpty()) {
      EXPECT_NE(changed, QRegion(grid.rect())) << "a live frame repaints the whole table";
      // As the window asks: one rectangle around what changed.
      const QRect area = changed.boundingRect();
      grid.render(&kept, area.topLeft(), area);
    }
    full.view.Grid->render(&fresh);
    ASSERT_EQ(kept, fresh);
  }
}

TEST(DatalogTableRepaint, AFrameThatChangesNothingAsksForNoRepaint) {
  Rig rig;
  rig.view.show();
  QApplication::processEvents();
  struct Case {
    const char* what;
    bool valid;
    float afr;
    bool repaints;
  } cases[] = {
      {"the first frame puts the live box on the table", true, 13.0f, true},
      {"the same frame again", true, 13.0f, false},
      {"a new value in the same cell", true, 13.4f, true},
      {"the same value again", true, 13.4f, false},
      {"live data going off moves the box to rest", false, 0, true},
      {"no live data again", false, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int before = rig.counter.paints;
    rig.Live(c.valid, 4000, 30, c.afr);
    QApplication::processEvents();
    EXPECT_EQ(rig.counter.paints > before, c.repaints);
  }
  // Anything else changed is still repainted whole.
  rig.view.Grid->ValueMax = 18.0f;
  EXPECT_EQ(rig.view.Grid->Core().ChangedRegion(rig.view.Grid->rect()),
            QRegion(rig.view.Grid->rect()));
}

}  // namespace
}  // namespace mini
