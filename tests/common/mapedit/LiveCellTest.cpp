// Where the live operating point lands on a map: the column and row of the
// current speed and load, and the marker's pixel position between cells.
#include <gtest/gtest.h>

#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "TestSupport.h"
#include "common/mapedit/LiveCell.h"
#include "platform/NumberText.h"

namespace common::mapedit {
namespace {

const std::int32_t kRpm[] = {1000, 1500, 1751, 3000};
const std::int32_t kLoad[] = {100, 80, 60, 0};

struct ColumnCase {
  float rpm;
  int column;
  int x;
};

class ColumnSearch : public ::testing::TestWithParam<ColumnCase> {};

TEST_P(ColumnSearch, FindsTheColumnAndTheMarkerEdge) {
  const ColumnCase c = GetParam();
  const LiveColumn hit = FindLiveColumn(c.rpm, kRpm, 4, 60, MarkerArithmetic::Single);
  EXPECT_EQ(hit.column, c.column) << c.rpm;
  EXPECT_EQ(hit.x, c.x) << c.rpm;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ColumnSearch,
    ::testing::Values(ColumnCase{800, 1, 60},     // below the first breakpoint
                      ColumnCase{1000, 1, 60},    // on the first
                      ColumnCase{1500, 2, 120},   // on a breakpoint: its column's left edge
                      ColumnCase{1249, 1, 89},    // just below the midpoint 1250
                      ColumnCase{1250, 2, 90},    // on the midpoint: the right-hand column
                      ColumnCase{1624, 2, 149},   // the midpoint of 1500 and 1751 is 1625
                      ColumnCase{1625, 3, 149},
                      ColumnCase{4000, 4, 240}));  // above the last

TEST(LiveColumnSearch, OnTheLastBreakpointTheIntervalRuleGivesTheLastColumn) {
  const LiveColumn hit = FindLiveColumn(3000, kRpm, 4, 60, MarkerArithmetic::Single);
  EXPECT_EQ(hit.column, 4);
  EXPECT_LE(hit.x, 240);
  EXPECT_GE(hit.x, 239);
}

struct RowCase {
  float load;
  int row;
  int y;
};

class RowSearch : public ::testing::TestWithParam<RowCase> {};

TEST_P(RowSearch, FindsTheRowAndTheMarkerBottom) {
  const RowCase c = GetParam();
  const LiveRow hit = FindLiveRow(c.load, kLoad, 4, 15);
  EXPECT_EQ(hit.row, c.row) << c.load;
  EXPECT_EQ(hit.y, c.y) << c.load;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RowSearch,
    ::testing::Values(RowCase{120, 1, 30},   // above the first breakpoint
                      RowCase{100, 1, 30},   // on it
                      RowCase{99.9f, 1, 30},  // the marker never rises above row 1
                      RowCase{90, 1, 37},    // on the midpoint: the upper row
                      RowCase{89, 2, 37},
                      RowCase{80, 2, 44},    // on a breakpoint: its row's bottom edge, less a pixel
                      RowCase{0, 4, 74},     // on the last, by the interval rule
                      RowCase{-5, 4, 75}));  // below the last

TEST(LiveSearch, ALiveValueThatIsNoNumberFindsNoCell) {
  const LiveColumn c = FindLiveColumn(std::nanf(""), kRpm, 4, 60, MarkerArithmetic::Single);
  EXPECT_FALSE(c.found);
  EXPECT_EQ(c.column, 0);
  const LiveRow r = FindLiveRow(std::nanf(""), kLoad, 4, 15, LiveRow{19, 0, false});
  EXPECT_FALSE(r.found);
  EXPECT_EQ(r.row, 19);  // the caller's resting row
}

// The slope 30/500 is held in single precision just below 0.06: summed in
// single precision the marker reaches the breakpoint's edge, summed in
// double precision it stays a pixel short.
TEST(LiveSearch, TheMarkerArithmeticDecidesAPixelOnABreakpoint) {
  const std::int32_t rpm[] = {1000, 1500, 2000};
  EXPECT_EQ(FindLiveColumn(1500, rpm, 3, 30, MarkerArithmetic::Single).x, 60);
  const LiveColumn d = FindLiveColumn(1500, rpm, 3, 30, MarkerArithmetic::Double);
  EXPECT_EQ(d.x, 59);
  EXPECT_EQ(d.column, 2);
}

// The cell a live reading is stored into is the cell the marker's searches
// mark, on rising and falling axes with odd halved sums (1751, 45 / 42) and
// on axes out of order, for every speed and load swept across them.
TEST(LiveSearch, TheCellAloneIsTheCellTheMarkerSearchesFind) {
  const std::int32_t loads[] = {100, 80, 60, 45, 42, 0};
  const std::int32_t rpmOutOfOrder[] = {3000, 1000, 5000, 4000};
  const std::int32_t loadsOutOfOrder[] = {20, 80, 10, 50};
  struct Axes {
    const std::int32_t *columns, *rows;
    int n, m;
  } axes[] = {{kRpm, loads, 4, 6}, {rpmOutOfOrder, loadsOutOfOrder, 4, 4}};
  for (const Axes& a : axes) {
    for (float rpm = 0; rpm <= 6000; rpm += 12.5f) {
      for (float load = -5; load <= 110; load += 0.1f) {
        const LiveColumn c = FindLiveColumn(rpm, a.columns, a.n, 30, MarkerArithmetic::Single);
        const LiveRow r = FindLiveRow(load, a.rows, a.m, 16);
        const LiveCell cell = FindLiveCell(rpm, a.columns, a.n, load, a.rows, a.m);
        ASSERT_EQ(cell.found, c.found && r.found) << rpm << " " << load;
        if (!cell.found) continue;
        ASSERT_EQ(cell.column, c.column) << rpm << " " << load;
        ASSERT_EQ(cell.row, r.row) << rpm << " " << load;
      }
    }
  }
  EXPECT_FALSE(FindLiveCell(std::nanf(""), kRpm, 4, 50, kLoad, 4).found);
  EXPECT_FALSE(FindLiveCell(2000, kRpm, 4, std::nanf(""), kLoad, 4).found);
}

// What a reading's cell holds, by its text: the reading as the cells and
// the gauges write it, cut after two decimals, read without its point and
// held at the 32-bit limits.
std::int32_t HundredthsOfItsText(float reading) {
  QString text = platform::CutTwoDecimals(reading, platform::Cut::Fixed);
  text.remove(QLatin1Char('.'));
  bool fits = false;
  const qlonglong h = text.toLongLong(&fits);
  if (!fits) return text.startsWith(QLatin1Char('-')) ? INT32_MIN : INT32_MAX;
  return static_cast<std::int32_t>(std::clamp<qlonglong>(h, INT32_MIN, INT32_MAX));
}

// Every reading around each hundredth from -1000 to 1000 and around the
// points where a print with six decimals rounds up to the next hundredth,
// every float from 12 to 16 (where a wideband AFR lies), readings too
// small for six decimals and too large for a cell: each is stored as its
// text reads.
TEST(LiveCellValue, EveryReadingIsStoredAsItsTextReads) {
  long long checked = 0, differ = 0;
  std::string first;
  auto check = [&](float r) {
    ++checked;
    const std::int32_t got = LiveCellValue(r), want = HundredthsOfItsText(r);
    if (got == want) return;
    if (!differ++) first = std::to_string(r) + ": " + std::to_string(got) + " for " + std::to_string(want);
  };
  auto around = [&](double centre, int steps) {
    for (const float sign : {1.0f, -1.0f}) {
      float r = static_cast<float>(centre) * sign;
      for (int k = 0; k < steps; ++k) r = std::nextafter(r, 0.0f);
      for (int k = 0; k <= 2 * steps; ++k, r = std::nextafter(r, sign * INFINITY)) check(r);
    }
  };
  for (int h = 0; h <= 100000; ++h) {
    around(h / 100.0, 6);
    around(h / 100.0 - 5e-7, 3);
  }
  for (float r = 12; r < 16; r = std::nextafter(r, 16.0f)) check(r);
  for (float r = 1e-30f; r < 1e-4f; r *= 1.01f) around(r, 2);
  for (float r = 60000; r < 1e12f; r *= 1.001f) around(r, 2);
  for (float r : {0.0f, -0.0f, 65535.99f, 65536.0f, 1e30f, -1e30f}) check(r);
  EXPECT_EQ(differ, 0) << "of " << checked << " readings, first " << first;
  EXPECT_EQ(LiveCellValue(std::numeric_limits<float>::quiet_NaN()), 0);
  EXPECT_EQ(LiveCellValue(-std::numeric_limits<float>::infinity()), 0);
}

// A reading's text kept for the next frame: the same reading gives the
// same text, shared, and formatted once; any other reading (-0 after 0
// included) its own text.
TEST(KeptReadingText, GivesTheTextOfEachReadingAndFormatsARepeatedReadingOnce) {
  static int formatted = 0;
  const auto format = [](float v) {
    ++formatted;
    return platform::QFormat("%.1f", static_cast<double>(v));
  };
  KeptReadingText kept;
  const struct {
    float reading;
    const char* text;
    int formats;
  } frames[] = {{14.66f, "14.7", 1}, {14.66f, "14.7", 0}, {14.64f, "14.6", 1}, {0.0f, "0.0", 1},
                {-0.0f, "-0.0", 1},  {-0.0f, "-0.0", 0},  {std::numeric_limits<float>::quiet_NaN(), "nan", 1},
                {12.0f, "12.0", 1}};
  QString last;
  for (const auto& f : frames) {
    SCOPED_TRACE(f.reading);
    const int before = formatted;
    const QString& text = kept.Of(f.reading, format);
    EXPECT_EQ(text, QString::fromLatin1(f.text));
    EXPECT_EQ(formatted - before, f.formats);
    if (f.formats == 0) EXPECT_TRUE(text.isSharedWith(last));
    last = text;
  }
}

}  // namespace
}  // namespace common::mapedit
