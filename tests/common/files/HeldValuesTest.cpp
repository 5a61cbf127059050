// The values a file brought in from outside their ranges: held at the
// nearer end, counted, their tables named once each, and told in a text
// that says how many and where.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace common::files
