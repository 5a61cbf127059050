#pragma once
// Counting the repaints a live frame asks of a page view and the paints that
// follow, for the one-way live path of both programs: a frame that moves the
// live cell repaints the view once; a frame that changes nothing (the cell
// stays and the trail behind the marker has settled) repaints nothing. A key
// typed into the page's grid repaints it once as well.
#include <QApplication>
#include <QPoint>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>

namespace livecheck {

// What one live frame asked of the view, and what the view then painted.
struct Outcome {
  int repaints, paints;
};

// One live frame with engine speed and throttle, in the program's units.
using LiveFrame = std::function<Outcome(int rpm, int tps)>;

// The same frame again until the trail behind the marker has settled: each
// of these frames repaints the page at most once.
inline void Settle(const LiveFrame& live, int rpm, int tps) {
  for (int i = 0; i < 100; ++i) {
    const Outcome o = live(rpm, tps);
    ASSERT_LE(o.repaints, 1);
    ASSERT_LE(o.paints, 1);
    if (o.repaints == 0) return;
  }
  FAIL() << "the trail never settles";
}

struct Move {
  const char* what;
  int rpm, tps;
};

// From a settled first operating point, each move repaints once, and the same
// frame once the trail has settled repaints nothing. `connected` says whether
// the frame still takes the link as live.
inline void ExpectOneRepaintPerMove(const LiveFrame& live, const std::function<bool()>& connected, Move start,
                                    std::initializer_list<Move> moves) {
  // The first frame connects and puts the live cell on the map; the trail
  // behind the marker then steps with each paint until it settles.
  live(start.rpm, start.tps);
  Settle(live, start.rpm, start.tps);
  for (const Move& m : moves) {
    SCOPED_TRACE(m.what);
    const Outcome moved = live(m.rpm, m.tps);
    ASSERT_TRUE(connected());
    EXPECT_EQ(moved.repaints, 1);
    EXPECT_EQ(moved.paints, 1);
    Settle(live, m.rpm, m.tps);
    const Outcome still = live(m.rpm, m.tps);
    EXPECT_EQ(still.repaints, 0);
    EXPECT_EQ(still.paints, 0);
  }
}

// Clicks `cell` of the page's `grid`, then types `keys` one by one: each key
// asks the view for one repaint (`repaints()` counts them) and the grid
// paints once (`paints()`).
inline void ExpectEachKeyRepaintsOnce(QWidget& grid, QPoint cell, const char* keys, const std::function<int()>& repaints,
                                      const std::function<int()>& paints) {
  QTest::mouseClick(&grid, Qt::LeftButton, {}, cell);
  QApplication::processEvents();
  for (const char* key = keys; *key; ++key) {
    SCOPED_TRACE(testing::Message() << "key " << *key);
    const int asked = repaints(), painted = paints();
    QTest::keyClick(&grid, *key);
    EXPECT_EQ(repaints() - asked, 1);
    QApplication::processEvents();
    EXPECT_EQ(paints() - painted, 1);
  }
}

}  // namespace livecheck
