// The trace of a datalog channel: rows of a scale, the runs filled for a
// 2-pixel trace, and the columns kept or recomputed between paints.
#include "common/datalog/TracePlot.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace common::datalog;

namespace {

// A graph 80 rows high from row 40, maximum 100 (shown values = samples / 10).
TraceScale Graph(bool capped) {
  // Rows count downwards and the maximum lies 80 rows above zero, so a sample's row is 120 -
  // sample / 10 / 100 * 80: sample 500 shows 50 and lands on row 80. The rows expected in the
  // tests below rest on these numbers.
  TraceScale s;
  s.divisor = 10;
  s.maximum = 100;
  s.zeroRow = 120;
  s.maximumRow = 40;
  s.capAtMaximum = capped;
  return s;
}

TEST(TraceScale, PlacesValuesOnTheirRowsAndCutsWhatLiesOutside) {
  struct Case {
    const char* name;
    TraceScale scale;
    std::int32_t sample;
    double row;
  };
  // Neither a zero nor, when capped, a negative maximum may move a sample off the zero row; the
  // plain formula would put 900 at maximum -100 on row 192. Uncapped, the same maximum mirrors the
  // trace: 500 goes 40 rows below zero, to 160.
  TraceScale zero = Graph(true);
  zero.maximum = 0;
  TraceScale negativeCapped = Graph(true);
  negativeCapped.maximum = -100;
  TraceScale negativeFree = Graph(false);
  negativeFree.maximum = -100;
  // The cuts lie ten rows outside the graph on either side. Uncut, 2000 would reach row -40 and
  // -2000 row 280.
  TraceScale cut = Graph(false);
  cut.cutTop = 30;
  cut.cutBottom = 130;
  const Case cases[] = {
      {"half way", Graph(true), 500, 80},
      {"zero at the bottom", Graph(true), 0, 120},
      {"above the maximum, capped", Graph(true), 1500, 40},
      {"above the maximum, free", Graph(false), 1500, 0},
      {"below zero goes under the graph", Graph(true), -500, 160},
      {"a zero maximum puts all at zero", zero, 900, 120},
      {"a capped scale needs a positive maximum", negativeCapped, 900, 120},
      {"a free scale turns over with a negative maximum", negativeFree, 500, 160},
      {"cut at the top", cut, 2000, 30},
      {"cut at the bottom", cut, -2000, 130},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(c.scale.Row(c.sample), c.row) << c.name;
}

// Samples 0, 1000, 1000, 500 over four columns at x = 10 ..
TEST(TracePlot, FillsEachSegmentAsTwoRunsTwoPixelsWideAroundItsPoints) {
  const std::vector<std::int32_t> s{0, 1000, 1000, 500};
  // Four samples in 100 columns keep a column each, one pixel apart, on rows 120, 40, 40 and 80. A
  // segment passes to its second column at the middle row, which is 60 between rows 40 and 80.
  TracePlot t;
  t.Update(s.data(), 0, 4, 100, Graph(true));
  std::vector<QRect> runs;
  t.Runs(10, 0, 1000, runs);
  const std::vector<QRect> expected{
      // 0 -> 100: up to the middle row 80 in columns 9 and 10, on to row 40
      // in columns 10 and 11, each with the row above.
      QRect(QPoint(9, 79), QPoint(10, 120)),
      QRect(QPoint(10, 39), QPoint(11, 80)),
      // level at 100
      QRect(QPoint(10, 39), QPoint(11, 40)),
      QRect(QPoint(11, 39), QPoint(12, 40)),
      // 100 -> 50
      QRect(QPoint(11, 39), QPoint(12, 60)),
      QRect(QPoint(12, 59), QPoint(13, 80)),
  };
  EXPECT_EQ(runs, expected);
  // The span includes the pen width: the highest point lies on row 40, but its runs also fill row
  // 39.
  EXPECT_EQ(t.TopRow(), 39) << "the span of the runs";
  EXPECT_EQ(t.BottomRow(), 120);
}

TEST(TracePlot, RepaintingAFewPixelColumnsBuildsOnlyTheRunsNearThem) {
  std::vector<std::int32_t> s(800);
  // Neighbours differ by +37 or -963, a sawtooth without level segments.
  for (int i = 0; i < 800; ++i) s[i] = (i * 37) % 1000;
  TracePlot t;
  t.Update(s.data(), 0, 800, 800, Graph(true));
  std::vector<QRect> all, some;
  t.Runs(40, 0, 1000, all);
  t.Runs(40, 500, 501, some);
  // At two runs a segment the whole trace has 1598, so this bound fails if the pixel range does
  // not limit the work.
  EXPECT_LE(some.size(), 16u);
  for (const QRect& r : all) {
    // Only runs that touch columns 500 to 501 must be found again; `some` may hold a few others
    // beside them.
    if (r.right() < 500 || r.left() > 501) continue;
    EXPECT_NE(std::find(some.begin(), some.end(), r), some.end()) << r.left();
  }
}

TEST(TracePlot, AColumnOfManySamplesSpansItsLowestAndHighestInTheirOrder) {
  // Eight samples over two columns: 0..3 rises to 100 after its low,
  // 4..7 falls to 0 after its high.
  const std::vector<std::int32_t> s{500, 0, 1000, 500, 500, 1000, 0, 500};
  TracePlot t;
  t.Update(s.data(), 0, 8, 2, Graph(true));
  ASSERT_EQ(t.Columns(), 2);
  // 8 samples over 2 columns make 4 a column, which is reduced to its two extremes and which of
  // them came first.
  EXPECT_DOUBLE_EQ(t.Step(), 4);
  std::vector<QRect> runs;
  t.Runs(0, 0, 100, runs);
  const std::vector<QRect> expected{
      QRect(QPoint(-1, 39), QPoint(0, 120)),  // column 0, low then high
      QRect(QPoint(-1, 39), QPoint(2, 40)),   // its high to column 1's high at x = 4
      QRect(QPoint(2, 39), QPoint(4, 40)),
      QRect(QPoint(3, 39), QPoint(4, 120)),  // column 1, high then low
  };
  // The order decides where columns join: column 0 ends at its high and column 1 starts at its
  // high, both on row 40, so the link is level. With the order lost it would run from a low or to
  // one.
  EXPECT_EQ(runs, expected);
}

TEST(TracePlot, PaintsTheRunsInTheColourWithoutBlending) {
  const std::vector<std::int32_t> s(50, 500);
  TracePlot t;
  t.Update(s.data(), 0, 50, 100, Graph(true));
  QImage img(100, 160, QImage::Format_ARGB32);
  img.fill(Qt::black);
  {
    QPainter p(&img);
    // Antialiasing is on so that a trace drawn with blended edges would tint the neighbouring
    // pixels, which must stay pure black below.
    p.setRenderHint(QPainter::Antialiasing, true);
    t.Paint(p, QColor(0, 0, 255), 20, 0, 99);
  }
  EXPECT_EQ(img.pixelColor(40, 80), QColor(0, 0, 255));
  EXPECT_EQ(img.pixelColor(40, 79), QColor(0, 0, 255));
  EXPECT_EQ(img.pixelColor(40, 81), QColor(Qt::black));
  EXPECT_EQ(img.pixelColor(19, 80), QColor(0, 0, 255)) << "the first column with its pen width";
  EXPECT_EQ(img.pixelColor(18, 80), QColor(Qt::black));
  // 50 samples from x = 20 put the last point at 69. The two-pixel pen reaches one pixel to the
  // left and one row up, so 19 is painted and 70 is not.
  EXPECT_EQ(img.pixelColor(69, 80), QColor(0, 0, 255));
  EXPECT_EQ(img.pixelColor(70, 80), QColor(Qt::black));
}

// The runs of a fresh plot over the same samples, window and scale.
std::vector<QRect> FreshRuns(const std::vector<std::int32_t>& s, int first, int count, int columns,
                             const TraceScale& scale) {
  // A plot without earlier columns computes them all, which makes its runs the reference for one
  // that keeps some. The pixel range is wider than any graph tested here, so no run is left out.
  TracePlot t;
  t.Update(s.data(), first, count, columns, scale);
  std::vector<QRect> runs;
  t.Runs(0, -10, 10000, runs);
  return runs;
}

TEST(TracePlot, KeptColumnsFollowEveryChangeOfSamplesWindowAndScale) {
  std::vector<std::int32_t> s(3000);
  for (int i = 0; i < 3000; ++i) s[i] = (i * 37) % 1000;
  TracePlot t;
  std::vector<QRect> runs;
  TraceScale scale = Graph(true);
  struct Step {
    const char* name;
    int first, count, columns;
    int changedSample;  // -1: none
    double maximum;
  };
  // The order matters: one plot goes through all steps, so each starts from the columns the step
  // before left behind.
  const Step steps[] = {
      {"first paint", 0, 300, 850, -1, 100},
      {"a record appended", 0, 301, 850, -1, 100},
      {"records appended and the window moved on", 1200, 850, 850, -1, 100},
      {"moved on by one", 1201, 850, 850, -1, 100},
      {"moved back", 1100, 850, 850, -1, 100},
      {"a sample in sight replaced", 1100, 850, 850, 1500, 100},
      {"another maximum", 1100, 850, 850, -1, 50},
      {"a narrower graph", 1100, 600, 600, -1, 50},
      {"reduced to fewer columns", 0, 3000, 700, -1, 50},
      {"back to one sample each", 2000, 700, 700, -1, 50},
      {"moved far away", 0, 700, 700, -1, 50},
  };
  for (const Step& step : steps) {
    // Sample 1500 turns from 500 to -505 and lies within the window 1100 to 1949. No Invalidate
    // follows: with a sample to each column, Update must notice the new value itself.
    if (step.changedSample >= 0) s[step.changedSample] = -s[step.changedSample] - 5;
    scale.maximum = step.maximum;
    t.Update(s.data(), step.first, step.count, step.columns, scale);
    t.Runs(0, -10, 10000, runs);
    EXPECT_EQ(runs, FreshRuns(s, step.first, step.count, step.columns, scale)) << step.name;
  }
}

TEST(TracePlot, AReductionIsKeptUntilInvalidated) {
  std::vector<std::int32_t> s(4000, 500);
  TracePlot t;
  t.Update(s.data(), 0, 4000, 100, Graph(true));
  s[2000] = 1000;
  t.Update(s.data(), 0, 4000, 100, Graph(true));
  // 4000 samples over 100 columns make 40 a column, so sample 2000 is the first of column 50.
  // Whoever replaces samples under a reduced plot must call Invalidate, or the old extremes stay.
  EXPECT_EQ(t.Column(50).max, 500) << "kept while window and scale stay";
  t.Invalidate();
  t.Update(s.data(), 0, 4000, 100, Graph(true));
  EXPECT_EQ(t.Column(50).max, 1000);
}

TEST(TracePlot, NothingInSightDrawsNothing) {
  const std::vector<std::int32_t> s{1, 2, 3};
  TracePlot t;
  // The rectangle put in beforehand shows that Runs replaces the contents of the vector even when
  // it has nothing to add.
  std::vector<QRect> runs{QRect(1, 1, 1, 1)};
  t.Update(s.data(), 0, 0, 100, Graph(true));
  t.Runs(0, 0, 100, runs);
  EXPECT_TRUE(runs.empty());
  // Samples without any columns to draw them in, the opposite of the empty window above.
  t.Update(s.data(), 0, 3, 0, Graph(true));
  t.Runs(0, 0, 100, runs);
  EXPECT_TRUE(runs.empty());
  t.Update(s.data(), 0, 1, 100, Graph(true));
  t.Runs(0, 0, 100, runs);
  EXPECT_TRUE(runs.empty()) << "a single point makes no segment";
}

}  // namespace
