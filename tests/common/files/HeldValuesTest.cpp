// The values a file brought in from outside their ranges: held at the
// nearer end, counted, their tables named once each, and told in a text
// that says how many and where.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/files/HeldValues.h"

namespace common::files {
namespace {

TEST(HeldValues, AValueOutsideItsRangeIsHeldAtTheNearerEndAndCountedUnderItsTable) {
  struct Case {
    std::int32_t value;
    HeldRange range;
    std::int32_t held;
    bool counted;
  };
  const Case cases[] = {
      {0, {0, 6000}, 0, false},          {6000, {0, 6000}, 6000, false},     {6001, {0, 6000}, 6000, true},
      {-1, {0, 6000}, 0, true},          {INT32_MIN, {-500, 500}, -500, true}, {INT32_MAX, {0, 65535}, 65535, true},
      {-10000, {-10000, 15000}, -10000, false},
  };
  for (const Case& c : cases) {
    HeldValues held;
    std::int32_t v = c.value;
    held.Hold(v, c.range, QStringLiteral("T"));
    EXPECT_EQ(v, c.held) << c.value;
    EXPECT_EQ(held.Count(), c.counted ? 1 : 0) << c.value;
  }
  HeldValues held;
  double values[] = {15.01, -0.01, 7.5, std::numeric_limits<double>::quiet_NaN()};
  for (double& v : values) held.Hold(v, {0.0, 15.0}, QStringLiteral("Curve"));
  EXPECT_EQ(values[0], 15.0);
  EXPECT_EQ(values[1], 0.0);
  EXPECT_EQ(values[2], 7.5);
  EXPECT_EQ(values[3], 0.0);
  EXPECT_EQ(held.Count(), 3);
  EXPECT_EQ(held.Tables(), QStringList{"Curve"});
}

TEST(HeldValues, TheTextSaysHowManyValuesInWhichTablesAndThatTheFileKeepsItsOwn) {
  HeldValues one;
  std::int32_t v = 7;
  one.Hold(v, {0, 5}, QStringLiteral("Map A"));
  EXPECT_EQ(HeldValuesText(one, QStringLiteral("/t/a.cfg"), QStringLiteral("parameter file")),
            "The parameter file\n/t/a.cfg\nholds 1 value outside the range of its table:\nMap A.\n"
            "Each has been set to the nearest value in range; the pages show, save and send that value.\n"
            "The file keeps its own values until you save over it.");
  HeldValues many = one;
  std::int32_t w[] = {-1, 9, -3};
  many.Hold(w[0], {0, 5}, QStringLiteral("Map B"));
  many.Hold(w[1], {0, 5}, QStringLiteral("Map A"));
  many.Hold(w[2], {0, 5}, QStringLiteral("Map B"));
  EXPECT_EQ(HeldValuesText(many, QStringLiteral("/t/a.cfg"), QStringLiteral("parameter file")),
            "The parameter file\n/t/a.cfg\nholds 4 values outside the range of their tables:\nMap A,\nMap B.\n"
            "Each has been set to the nearest value in range; the pages show, save and send that value.\n"
            "The file keeps its own values until you save over it.");
}

// Values out of range in every table of a file: the box names twenty
// tables, one to a line, and counts the rest, so that it stays inside a
// 768-pixel screen.
TEST(HeldValues, TheTextOfValuesInManyTablesNamesTwentyAndCountsTheRest) {
  struct Case {
    int tables;
    const char* last;  // the line after the names it lists
  };
  const Case cases[] = {{20, "Table 20."}, {21, "and 1 more table."}, {32, "and 12 more tables."}};
  for (const Case& c : cases) {
    HeldValues held;
    for (int t = 1; t <= c.tables; ++t)
      for (int k = 0; k < 3; ++k) {
        std::int32_t v = 100;
        held.Hold(v, {0, 60}, QStringLiteral("Table %1").arg(t));
      }
    const QStringList lines =
        HeldValuesText(held, QStringLiteral("/t/a.cfg"), QStringLiteral("parameter file")).split('\n');
    ASSERT_EQ(lines.size(), 3 + std::min(c.tables, 21) + 2) << c.tables;
    EXPECT_EQ(lines[2], QStringLiteral("holds %1 values outside the range of their tables:").arg(3 * c.tables));
    for (int t = 1; t < 20; ++t) EXPECT_EQ(lines[2 + t], QStringLiteral("Table %1,").arg(t)) << c.tables;
    EXPECT_EQ(lines[lines.size() - 3], c.last) << c.tables;
    EXPECT_EQ(lines.back(), "The file keeps its own values until you save over it.");
  }
}

}  // namespace
}  // namespace common::files
