// The oxygen characteristic's page layout, chart and interpolation.
#include <gtest/gtest.h>

#include <QStringList>
#include <map>

#include "common/oxygen/OxygenCharacteristic.h"
#include "platform/NumberText.h"

namespace common::oxygen {
namespace {

// Checks the oxygen page's rectangles, the pixels its thirty points are drawn at and the filling
// of a selected range of cells. The chart tests fill one set of voltages and AFRs, both in
// hundredths, and map it into a frame. The interpolation tests write texts into a small grid, run
// one block through its accessors and compare the texts left behind.
struct Characteristic {
  std::int32_t volts[kOxygenPoints] = {};
  std::int32_t afrs[kOxygenPoints] = {};
  std::array<QPoint, kOxygenPoints> Points(int l, int t, int r, int b) const {
    return OxygenChartPoints(volts, afrs, l, t, r, b);
  }
};

TEST(OxygenPageLayout, TheDialIsAtMost400WideAndTheBarFollowsTheHeight) {
  const OxygenPageLayout wide = LayOutOxygenPage(1000, 300);
  EXPECT_EQ(wide.dial, QRect(QPoint(10, 70), QPoint(410, 295)));
  EXPECT_EQ(wide.bar, QRect(QPoint(242, 180), QPoint(302, 295)));
  EXPECT_EQ(wide.chart, QRect(QPoint(307, 70), QPoint(990, 295)));
  const OxygenPageLayout narrow = LayOutOxygenPage(350, 300);
  EXPECT_EQ(narrow.dial.right(), 360);
  EXPECT_EQ(narrow.bar, wide.bar);
}

// The chart of a 1000 x 300 view: frame left 307, top 70, right 990,
// bottom 295.
constexpr int L = 307, T = 70, R = 990, B = 295;

TEST(OxygenChart, ZeroEndAfrsLieEvenlyAlongTheBottomWhateverTheOthersHold) {
  Characteristic c;
  c.afrs[10] = 1470;
  c.volts[10] = 300;
  const auto points = c.Points(L, T, R, B);
  // The points span the frame less 5 pixels at each side: 673 / 29 is about 23.2 a point. x is
  // summed in float, so the last one may land just short of 985, hence the LE check below.
  const float step = static_cast<float>((R - L) - 10) / 29.0f;
  float x = L + 5;
  for (int i = 0; i < 30; ++i, x += step) EXPECT_EQ(points[i], QPoint(static_cast<int>(x), B - 10)) << i;
  EXPECT_LE(points[29].x(), R - 5);
}

TEST(OxygenChart, AfrRunsAcrossAndVoltageUp) {
  Characteristic c;
  for (int i = 0; i < 30; ++i) {
    c.volts[i] = 10 * i;        // 0 .. 2.9 V
    c.afrs[i] = 1000 + 20 * i;  // 10 .. 15.8 AFR
  }
  const auto points = c.Points(L, T, R, B);
  EXPECT_EQ(points[0], QPoint(L + 10, B - 10));
  EXPECT_EQ(points[29], QPoint(R - 10, T + 10));
  // One AFR step is 663 / 29, about 22.9 pixels, and one voltage step 205 / 29, about 7.1, so
  // neighbours stay apart even in whole pixels.
  for (int i = 1; i < 30; ++i) {
    EXPECT_GT(points[i].x(), points[i - 1].x());
    EXPECT_LT(points[i].y(), points[i - 1].y());
  }
}

struct LimitCase {
  const char* what;
  std::int32_t afr, volt;  // shared by every point
  QPoint where;
};

class OxygenChartLimits : public ::testing::TestWithParam<LimitCase> {};

// Equal AFRs leave no span to divide by, and x is expected at the left limit. A shared voltage
// above 0 lies at the top, 0 at the bottom.
TEST_P(OxygenChartLimits, EqualLimitsPutEveryPointOnALimitLine) {
  const LimitCase& k = GetParam();
  Characteristic c;
  for (int i = 0; i < 30; ++i) {
    c.afrs[i] = k.afr;
    c.volts[i] = k.volt;
  }
  for (const QPoint& p : c.Points(L, T, R, B)) EXPECT_EQ(p, k.where) << k.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OxygenChartLimits,
    ::testing::Values(LimitCase{"one AFR, one voltage", 1470, 250, QPoint(L + 10, T + 10)},
                      LimitCase{"one AFR, every voltage 0", 1470, 0, QPoint(L + 10, B - 10)},
                      LimitCase{"AFRs below the 0 floor", -300, 120, QPoint(L + 10, T + 10)}));

TEST(OxygenChart, APlotWithNoRoomKeepsItsPointsAtTheLeftTopLimit) {
  Characteristic c;
  for (int i = 0; i < 30; ++i) {
    c.volts[i] = 10 * i;
    c.afrs[i] = 1000 + 20 * i;
  }
  // The limits cross here: left 110 against right 95, top 80 against bottom 50. Left and top must
  // win.
  for (const QPoint& p : c.Points(100, 70, 105, 60)) EXPECT_EQ(p, QPoint(110, 80));
}

// A grid of texts: row 0 the point numbers 1..30, rows 1 and 2 "0".
struct Texts {
  Texts() {
    for (int c = 1; c <= 30; ++c) {
      cells[0][c] = QString::number(c);
      cells[1][c] = cells[2][c] = QStringLiteral("0");
    }
    cells[1][0] = QStringLiteral(" Volt.");
    cells[2][0] = QStringLiteral(" AFR");
  }
  // The accessor hands out references into this object's cells, so it must not outlive the Texts
  // it came from.
  OxygenTexts Access() {
    return {[this](int r, int c) -> QString& { return cells[r][c]; },
            [](const QString& t) { return t.trimmed().toDouble(); }, &platform::CutTwoDecimalsAs<platform::Cut::Trim>};
  }
  // range is a member so that a test can see whether the call cleared it.
  bool Interpolate(common::mapedit::BlockCorners block, bool selected = true) {
    range = selected;
    return InterpolateOxygenRange(Access(), block, 30, 2, range);
  }
  QStringList Row(int r, int first, int last) const {
    QStringList out;
    for (int c = first; c <= last; ++c) out << cells[r][c];
    return out;
  }
  QString cells[3][31];
  bool range = false;
};

TEST(OxygenInterpolation, ARunOfAfrPointsFollowsTheLineBetweenItsEnds) {
  Texts t;
  t.cells[2][5] = "12.00";
  t.cells[2][10] = "15.00";
  t.cells[2][11] = "9";
  EXPECT_TRUE(t.Interpolate({2, 5, 2, 10}));
  // 3 AFR over 5 columns is 0.60 a cell. The ends are rewritten too, so 12.00 comes back as 12.
  EXPECT_EQ(t.Row(2, 5, 11), QStringList({"12", "12.60", "13.20", "13.80", "14.40", "15", "9"}));
  EXPECT_EQ(t.Row(1, 5, 10), QStringList(6, "0"));
  EXPECT_FALSE(t.range);
}

TEST(OxygenInterpolation, TwoDataRowsAreEachFilledAlongTheirColumns) {
  Texts t;
  t.cells[1][2] = "1";
  t.cells[1][4] = "2";
  t.cells[2][2] = "10";
  t.cells[2][4] = "20";
  // The corners name column 4 before column 2; each row still runs between its own ends, so the
  // middle is (1 + 2) / 2 = 1.50 and (10 + 20) / 2 = 15.
  EXPECT_TRUE(t.Interpolate({1, 4, 2, 2}));
  EXPECT_EQ(t.Row(1, 2, 4), QStringList({"1", "1.50", "2"}));
  EXPECT_EQ(t.Row(2, 2, 4), QStringList({"10", "15", "20"}));
  EXPECT_EQ(t.cells[1][0], " Volt.");
  EXPECT_EQ(t.cells[2][0], " AFR");
}

TEST(OxygenInterpolation, EqualEndPointNumbersKeepTheCellsButDropTheRange) {
  Texts t;
  // The line runs over the numbers in row 0, not the column indexes, so both ends now lie at 3 and
  // a slope would divide by 0.
  t.cells[0][8] = "3";  // point 8 renumbered as 3
  t.cells[1][3] = "1";
  t.cells[1][8] = "2";
  t.cells[2][3] = "11";
  t.cells[2][8] = "12";
  EXPECT_TRUE(t.Interpolate({1, 3, 2, 8}));
  EXPECT_EQ(t.Row(1, 3, 8), QStringList({"1", "0", "0", "0", "0", "2"}));
  EXPECT_EQ(t.Row(2, 3, 8), QStringList({"11", "0", "0", "0", "0", "12"}));
  EXPECT_FALSE(t.range);
}

TEST(OxygenInterpolation, WithoutARangeNothingChanges) {
  Texts t;
  t.cells[2][3] = "14";
  t.cells[2][10] = "15";
  EXPECT_FALSE(t.Interpolate({2, 3, 2, 10}, false));
  // With the range set this cell would become 14.28: 14 + 2 / 7, cut.
  EXPECT_EQ(t.cells[2][5], "0");
}

}  // namespace
}  // namespace common::oxygen
