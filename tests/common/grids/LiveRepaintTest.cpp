// A live frame repaints only what it changed on a map grid: the picture
// left by partial repaints is the one a full repaint draws, frame after
// frame, and a frame that changes nothing asks for no repaint.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>

#include <ostream>

#include "common/grids/GridWindow.h"
#include "common/grids/MapGridBase.h"
#include "ScreenPicture.h"

namespace {

class LiveGrid : public common::grids::MapGridBase {
 public:
  LiveGrid() {
    ColumnCount = 12;
    RowCount = 10;
    MarkerRestRow = 11;
    ColourMin = 0;
    ColourMax = 40;
    LiveMarkerOn = true;
    TrailLimit = 5;
    CellText[0][0] = QStringLiteral("Map");
    for (int c = 1; c <= 12; ++c) CellText[0][c] = QString::number(1000 * c);
    for (int r = 1; r <= 10; ++r) {
      CellText[r][0] = QString::number(100 - 10 * r);
      for (int c = 1; c <= 12; ++c) CellText[r][c] = QString::number((r * 7 + c * 3) % 40) + ".5";
    }
    AnchorRow = 2;
    AnchorColumn = 3;
  }
  bool live = true;
  bool LiveValid() const override { return live; }
  void CommitCell(bool) override {}
  void CommitSelection(bool) override {}

 protected:
  bool HeaderFill(platform::COLORREF& colour) const override {
    colour = platform::RGB(255, 255, 128);
    return true;
  }
};

class LiveGridWindow : public common::grids::GridWindow {
 public:
  LiveGrid grid;
  int paints = 0;
  // What the last paint covered.
  QRegion painted;
  common::grids::GridEngine& Core() override { return grid; }

 protected:
  void paintEvent(QPaintEvent* event) override {
    ++paints;
    painted = event->region();
    common::grids::GridWindow::paintEvent(event);
  }
};

// One live frame: the marker's left and bottom edges and the AFR text the
// frame writes into the cell under it.
struct Frame {
  int column, row;
  const char* afr;
};

void Place(LiveGrid& g, const Frame& f) {
  g.LiveMarkerX = f.column * g.ColumnWidth;
  g.LiveMarkerY = (f.row + 1) * g.RowHeight;
  g.AfrOverlay[f.row][f.column] = QString::fromLatin1(f.afr);
}

TEST(LiveGridRepaint, PartialRepaintsOfLiveFramesLeaveThePixelsOfFullRepaints) {
  // Two grids see the same frames; one repaints what each frame changed
  // over its last picture, the other repaints everything.
  LiveGridWindow partial, full;
  const QSize size(640, 220);
  partial.resize(size);
  full.resize(size);
  QImage kept(size, QImage::Format_ARGB32_Premultiplied);
  QImage fresh(size, QImage::Format_ARGB32_Premultiplied);
  partial.render(&kept);
  full.render(&fresh);
  ASSERT_EQ(kept, fresh);

  const Frame frames[] = {
      {4, 3, "12.1"}, {5, 3, "12.4"}, {5, 4, "13.0"},  {5, 4, "13.2"}, {7, 8, "14.7"},
      {7, 8, "14.7"}, {7, 8, "14.7"}, {7, 8, "14.7"},  {7, 8, "14.7"}, {7, 8, "14.7"},
      {12, 10, "9.9"}, {1, 1, "11"},  {3, 2, "12.25"}, {3, 2, "12.3"},
  };
  int step = 0;
  for (const Frame& f : frames) {
    SCOPED_TRACE(testing::Message() << "frame " << step);
    Place(partial.grid, f);
    Place(full.grid, f);
    if (step == 6) {
      // A value typed into a cell away from the marker.
      partial.grid.CellText[2][9] = full.grid.CellText[2][9] = QStringLiteral("123.45");
    }
    const QRegion changed = partial.grid.ChangedRegion(partial.rect());
    if (!changed.isEmpty()) {
      EXPECT_NE(changed, QRegion(partial.rect())) << "a live frame repaints the whole grid";
      partial.render(&kept, changed.boundingRect().topLeft(), changed);
      full.render(&fresh);
    }
    ASSERT_EQ(kept, fresh);
    ++step;
  }
  // The marker leaving the live data for its resting place.
  partial.grid.live = full.grid.live = false;
  const QRegion rest = partial.grid.ChangedRegion(partial.rect());
  partial.render(&kept, rest.boundingRect().topLeft(), rest);
  full.render(&fresh);
  EXPECT_EQ(kept, fresh);
}

TEST(LiveGridRepaint, ALiveRideOnTheScreenRepaintsTheBoxesAroundWhatEachFrameChangedAndNothingBetween) {
  // The window on the screen repaints what each frame of a ride along the
  // diagonal changed; its twin paints each frame whole. Texts reach past
  // their cells: the AFR texts of the cells ridden through and others, and
  // one long cell text.
  LiveGridWindow onScreen, whole;
  for (LiveGridWindow* w : {&onScreen, &whole}) {
    for (int r = 1; r <= 10; ++r) w->grid.AfrOverlay[r][11 - r] = QStringLiteral("13.8");
    w->grid.CellText[5][3] = QStringLiteral("-1234.56");
    w->resize(640, 220);
  }
  onScreen.show();
  QApplication::processEvents();
  QImage fresh(onScreen.size(), QImage::Format_RGB32);
  whole.render(&fresh);
  ASSERT_TRUE(testsupport::DifferingBox(testsupport::OnScreen(onScreen), fresh).isEmpty());

  const int w = onScreen.grid.ColumnWidth, h = onScreen.grid.RowHeight;
  const auto centre = [&](int row, int column) { return QPoint(column * w + w / 2, row * h + h / 2); };
  const char* const readings[] = {"12.1", "12.4", "13.0", "13.9", "14.7", "9.9"};
  for (int k = 1; k <= 10; ++k) {
    SCOPED_TRACE(testing::Message() << "frame " << k);
    const Frame f{k, k, readings[k % 6]};
    Place(onScreen.grid, f);
    Place(whole.grid, f);
    const int paints = onScreen.paints;
    onScreen.RepaintChanged();
    QApplication::processEvents();
    ASSERT_EQ(onScreen.paints, paints + 1);
    whole.render(&fresh);
    const QRect differ = testsupport::DifferingBox(testsupport::OnScreen(onScreen), fresh);
    EXPECT_TRUE(differ.isEmpty()) << differ.width() << " x " << differ.height() << " pixels differ at "
                                  << differ.x() << ", " << differ.y();
    // Once the trail is full, the outline that leaves it lies as many
    // cells back along the diagonal as the trail is long: the cells
    // between it and the marker's last cell stay as they are.
    const int leaves = k - onScreen.grid.TrailLimit;
    if (leaves >= 1) {
      for (const int changed : {k, k - 1, leaves})
        EXPECT_TRUE(onScreen.painted.contains(centre(changed, changed))) << "cell " << changed;
      for (int between = leaves + 1; between <= k - 2; ++between)
        EXPECT_FALSE(onScreen.painted.contains(centre(between, between))) << "cell " << between;
    }
  }
}

TEST(LiveGridRepaint, AFrameThatChangesNothingAsksForNoRepaintOnceTheTrailHasCaughtUp) {
  LiveGridWindow w;
  w.resize(640, 220);
  w.show();
  QApplication::processEvents();
  ASSERT_GT(w.paints, 0);
  const Frame still{6, 5, "13.3"};
  // The trail keeps stepping with each paint until every outline lies
  // under the marker; that takes no more frames than the trail is long.
  int frames = 0;
  for (; frames < 20; ++frames) {
    Place(w.grid, still);
    if (w.grid.ChangedRegion(w.rect()).isEmpty()) break;
    w.RepaintChanged();
    QApplication::processEvents();
  }
  EXPECT_LE(frames, w.grid.TrailLimit + 1);
  const int paints = w.paints;
  for (int k = 0; k < 3; ++k) {
    Place(w.grid, still);
    w.RepaintChanged();
    QApplication::processEvents();
  }
  EXPECT_EQ(w.paints, paints);
  // Anything else changed is still repainted.
  w.grid.ColourMax = 30;
  EXPECT_EQ(w.grid.ChangedRegion(w.rect()), QRegion(w.rect()));
}

// How a repaint cuts the grid into parts: tiles of this size, one after
// the other.
struct Tiling {
  const char* what;
  QSize tile;
};

void PrintTo(const Tiling& t, std::ostream* os) { *os << t.what; }

// The grid repainted part by part, at window sizes that leave the cells
// different remainders, shows the pixels of one whole paint: its last
// rules (the bottom one dropping a pixel halfway along, the right one
// moving a pixel right halfway down) and the texts that reach past their
// cells (AFR texts, a long cell text) and the anchor and range included.
class GridInParts : public ::testing::TestWithParam<Tiling> {};

TEST_P(GridInParts, ShowsThePixelsOfAWholePaintAtEverySize) {
  const QSize tile = GetParam().tile;
  for (const QSize size : {QSize(640, 220), QSize(1357, 611), QSize(1111, 333), QSize(903, 487)}) {
    SCOPED_TRACE(testing::Message() << size.width() << " x " << size.height());
    LiveGridWindow w;
    // The link lost: the marker rests, and so does the trail at each paint.
    w.grid.live = false;
    for (int r = 1; r <= 10; ++r) w.grid.AfrOverlay[r][(3 * r) % 12 + 1] = QStringLiteral("14.8");
    w.grid.CellText[6][4] = QStringLiteral("-1234.56");
    // A range from the anchor down and right.
    w.grid.CurrentRow = 6;
    w.grid.CurrentColumn = 8;
    w.grid.RangeSelected = true;
    w.resize(size);
    QImage whole(size, QImage::Format_RGB32), parts(size, QImage::Format_RGB32);
    w.render(&whole);
    parts.fill(Qt::magenta);
    for (int y = 0; y < size.height(); y += tile.height())
      for (int x = 0; x < size.width(); x += tile.width()) {
        const QRect part = QRect(QPoint(x, y), tile) & w.rect();
        w.render(&parts, part.topLeft(), QRegion(part));
      }
    QRect differ;
    for (int y = 0; y < size.height(); ++y)
      for (int x = 0; x < size.width(); ++x)
        if (whole.pixel(x, y) != parts.pixel(x, y)) differ |= QRect(x, y, 1, 1);
    EXPECT_TRUE(differ.isEmpty()) << differ.width() << " x " << differ.height() << " pixels differ at "
                                  << differ.x() << ", " << differ.y();
  }
}

INSTANTIATE_TEST_SUITE_P(Tilings, GridInParts,
                         ::testing::Values(Tiling{"ColumnsOf37", {37, 4000}}, Tiling{"RowsOf23", {4000, 23}},
                                           Tiling{"SquaresOf50", {50, 50}}, Tiling{"ColumnsOf480", {480, 4000}},
                                           Tiling{"SquaresOf200", {200, 200}}),
                         [](const ::testing::TestParamInfo<Tiling>& info) { return info.param.what; });

// A grid that remembers nothing of its paints.
class UntrackedGridWindow : public LiveGridWindow {
 public:
  class Grid : public LiveGrid {
   public:
    QRegion ChangedRegion(const QRect& client) const override { return client; }
    bool TracksPaint() const override { return false; }
  } untracked;
  common::grids::GridEngine& Core() override { return untracked; }
};

TEST(LiveGridRepaint, APartialExposeIsPaintedOnceWhetherTheGridTracksItsPaintsOrNot) {
  LiveGridWindow tracked;
  UntrackedGridWindow untracked;
  // No marker: its trail steps on with every paint until it catches up.
  tracked.grid.LiveMarkerOn = false;
  untracked.untracked.LiveMarkerOn = false;
  for (LiveGridWindow* w : {static_cast<LiveGridWindow*>(&tracked), static_cast<LiveGridWindow*>(&untracked)}) {
    w->resize(640, 220);
    w->show();
    QApplication::processEvents();
    const int paints = w->paints;
    w->update(QRect(10, 10, 40, 30));
    for (int k = 0; k < 6; ++k) QApplication::processEvents();
    EXPECT_EQ(w->paints, paints + 1);
  }
  // Something changed outside the exposed part of a grid that tracks its
  // paints is painted right after.
  const int paints = tracked.paints;
  tracked.grid.CellText[9][11] = QStringLiteral("39.9");
  tracked.update(QRect(10, 10, 40, 30));
  for (int k = 0; k < 6; ++k) QApplication::processEvents();
  EXPECT_EQ(tracked.paints, paints + 2);
  EXPECT_TRUE(tracked.grid.ChangedRegion(tracked.rect()).isEmpty());
}

}  // namespace
