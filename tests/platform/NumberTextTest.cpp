// The number texts every page, grid, gauge and dialog shares: a value cut
// after two decimals, a text read as a number and a whole number. The test
// program runs with a German user locale, so a decimal comma would show.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <string>
#include <cmath>
#include <limits>

#include "TestSupport.h"
#include "platform/NumberText.h"

namespace platform {
namespace {

// Tables of inputs and expected texts pin down how numbers become text and text becomes numbers,
// and a failed text check prints the input beside it. Doubles are cut first, then floats, which
// need their own table because a float has to be cut as the decimal it was written as. A sweep
// then joins reading, narrowing and cutting, to show that repeated passes don't drift. The tests
// share only the two constants here, so their order doesn't matter.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// The functions that write text turn an infinity of either sign into a plain zero, while
// DecimalValue passes it through and TextToDouble returns it for a number too large for a double.
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(CutTwoDecimals, CutsTheSixDecimalPrintAndWritesEachForm) {
  const struct {
    double value;
    // Both decimals stay even when they are zero, and a negative value cut to zero keeps its
    // minus: -0.004 prints as -0.004000 and is cut to -0.00.
    const char* fixed;
    // The decimals go only when both are zero, so 12.0 gives 12 but 12.5 stays 12.50, not 12.5.
    const char* trim;
    // Differs from Trim only where that would leave -0, which becomes 0.
    const char* trimToZero;
  } cases[] = {
      {0, "0.00", "0", "0"},
      {-0.0, "-0.00", "-0", "0"},
      {12.345, "12.34", "12.34", "12.34"},
      {12.5, "12.50", "12.50", "12.50"},
      {-12.5, "-12.50", "-12.50", "-12.50"},
      {13.5, "13.50", "13.50", "13.50"},
      {12.0, "12.00", "12", "12"},
      {12.999999, "12.99", "12.99", "12.99"},
      {12.9999996, "13.00", "13", "13"},  // "%f" already prints 13.000000
      {1.234, "1.23", "1.23", "1.23"},
      {1.999, "1.99", "1.99", "1.99"},
      {1.999999, "1.99", "1.99", "1.99"},
      {2.0000001, "2.00", "2", "2"},
      {100.0 / 3, "33.33", "33.33", "33.33"},
      {100, "100.00", "100", "100"},
      {-1.5, "-1.50", "-1.50", "-1.50"},
      {-0.5, "-0.50", "-0.50", "-0.50"},
      {-0.05, "-0.05", "-0.05", "-0.05"},
      {-5, "-5.00", "-5", "-5"},
      {-75, "-75.00", "-75", "-75"},
      {5.5, "5.50", "5.50", "5.50"},
      {18, "18.00", "18", "18"},
      {18.75, "18.75", "18.75", "18.75"},
      {0.004, "0.00", "0", "0"},
      {-0.004, "-0.00", "-0", "0"},
      {0.001, "0.00", "0", "0"},
      {-0.001, "-0.00", "-0", "0"},
      {0.005, "0.00", "0", "0"},
      {4.567891, "4.56", "4.56", "4.56"},
      {0.5, "0.50", "0.50", "0.50"},
      {static_cast<float>(4.999), "4.99", "4.99", "4.99"},
      {1e9, "1000000000.00", "1000000000", "1000000000"},
      {kNaN, "0.00", "0", "0"},
      {kInf, "0.00", "0", "0"},
      {-kInf, "0.00", "0", "0"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CutTwoDecimals(c.value, Cut::Fixed), QString(c.fixed)) << c.value;
    EXPECT_EQ(CutTwoDecimals(c.value, Cut::Trim), QString(c.trim)) << c.value;
    EXPECT_EQ(CutTwoDecimals(c.value, Cut::TrimToZero), QString(c.trimToZero)) << c.value;
  }
  // -0.004 is a value on which the two modes disagree, so a template form that mixed them up would
  // fail here.
  EXPECT_EQ(CutTwoDecimalsAs<Cut::Trim>(-0.004), "-0");
  EXPECT_EQ(CutTwoDecimalsAs<Cut::TrimToZero>(-0.004), "0");
}

TEST(CutTwoDecimals, CutsASinglePrecisionValueAsItReadsInDecimal) {
  // 17.81f is held as 17.8099995: its binary expansion would be cut to
  // 17.80. Digits written beyond the second decimal are still cut.
  const struct {
    // Must stay a float: in a double field 17.81f would be widened before the call and its binary
    // expansion cut instead.
    float value;
    const char* fixed;
    const char* trim;
  } cases[] = {
      {17.81f, "17.81", "17.81"},   {17.8f, "17.80", "17.80"},     {33.37f, "33.37", "33.37"},
      {-17.81f, "-17.81", "-17.81"}, {719.99f, "719.99", "719.99"}, {129.99f, "129.99", "129.99"},
      {14.57f, "14.57", "14.57"},   {0.29f, "0.29", "0.29"},       {17.819f, "17.81", "17.81"},
      {4.999f, "4.99", "4.99"},     {0.015f, "0.01", "0.01"},
      // More than six decimals: "%f" rounds the value as it is held.
      {2.9999998f, "3.00", "3"},    {0.0299995f, "0.03", "0.03"},
      {60, "60.00", "60"},          {-0.0f, "-0.00", "-0"},        {1e9f, "1000000000.00", "1000000000"},
      {static_cast<float>(kNaN), "0.00", "0"},                     {static_cast<float>(kInf), "0.00", "0"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CutTwoDecimals(c.value, Cut::Fixed), QString(c.fixed)) << c.value;
    EXPECT_EQ(CutTwoDecimals(c.value, Cut::Trim), QString(c.trim)) << c.value;
  }
}

TEST(CutTwoDecimals, KeepsEveryTwoDecimalValueUpTo1000ThroughSinglePrecisionAndBack) {
  // Each text is narrowed to a float, cut, and the cut text narrowed and
  // cut again, as a cell is committed and then clicked through.
  int changed = 0;
  std::string first;
  // Counting in whole hundredths gives each value from -1000.00 to 1000.00 exactly, with no
  // rounding error building up over the steps.
  for (int h = -100000; h <= 100000; ++h) {
    // The sign is written apart because division drops it below one: -5 / 100 is 0, while m = 5
    // gives -0.05.
    const int m = h < 0 ? -h : h;
    char text[16];
    std::snprintf(text, sizeof text, "%s%d.%02d", h < 0 ? "-" : "", m / 100, m % 100);
    const QString once = CutTwoDecimals(static_cast<float>(TextToDouble(QString::fromLatin1(text))), Cut::Fixed);
    const QString twice = CutTwoDecimals(static_cast<float>(TextToDouble(once)), Cut::Fixed);
    if (once != QLatin1String(text) || twice != once) {
      // Only the first failure is kept, so a broad break reports one example and a count instead
      // of up to 200001 messages.
      if (!changed) first = std::string(text) + " -> " + once.toStdString() + " -> " + twice.toStdString();
      ++changed;
    }
  }
  EXPECT_EQ(changed, 0) << "first: " << first;
}

// A plain widening of 17.81f would give about 17.8099995, which the exact comparison here rejects.
TEST(DecimalValue, WidensAFloatToTheDoubleOfItsShortestText) {
  EXPECT_EQ(DecimalValue(17.81f), 17.81);
  EXPECT_EQ(DecimalValue(0.1f), 0.1);
  EXPECT_EQ(DecimalValue(-719.99f), -719.99);
  EXPECT_EQ(DecimalValue(16777216.0f), 16777216.0);
  EXPECT_EQ(DecimalValue(1e-30f), 1e-30);
  // NaN compares unequal even to itself, so EXPECT_EQ can't check it.
  EXPECT_TRUE(std::isnan(DecimalValue(static_cast<float>(kNaN))));
  EXPECT_EQ(DecimalValue(static_cast<float>(-kInf)), -kInf);
}

// Reading stops at the first character that can't continue the number, and an exponent without
// digits is left out: 2e+ gives 2. With no number at the start the result is 0, also for nan, inf
// and hexadecimal forms.
TEST(TextToDouble, ReadsOnlyTheLeadingPlainDecimalNumberTakingACommaForThePoint) {
  const std::pair<const char*, double> cases[] = {
      {"12.5abc", 12.5}, {"  12.5abc", 12.5}, {"-0.01", -0.01}, {"-0.25", -0.25},
      {"", 0.0},         {"abc", 0.0},        {"x1", 0.0},      {"  1e2x", 100.0},
      {"1,5", 1.5},      {"3,5", 3.5},        {"-", 0.0},       {".", 0.0},
      {"-.", 0.0},       {"nan", 0.0},        {"-nan", 0.0},    {"inf", 0.0},
      {"-infinity", 0.0}, {"0x10", 0.0},      {"0x1p3", 0.0},   {"1e", 1.0},
      {"2e+", 2.0},      {"-.5", -0.5},       {"+7", 7.0},      {"1.5 ", 1.5},
      {" 12 ", 12.0},    {"\t3.25e-1", 0.325}, {"1.2.3", 1.2},  {"12\u00a0", 12.0},
      {"\u0663", 0.0},   {"1e400", kInf},     {"-1e400", -kInf},
  };
  // The table holds characters outside ASCII, so the bytes must be decoded as UTF-8.
  for (auto [text, v] : cases) EXPECT_DOUBLE_EQ(TextToDouble(QString::fromUtf8(text)), v) << text;
}

// The two modes part only on exact halves: 12.5 gives 12 or 13, while 13.5 gives 14 in both. A
// negative value that rounds to zero loses its minus, unlike in CutTwoDecimals with Trim.
TEST(WholeNumber, RoundsToTheNearestWholeNumberTakingHalvesAsAsked) {
  const struct {
    double value;
    const char* toEven;
    const char* awayFromZero;
  } cases[] = {
      {12.5, "12", "13"},    {13.5, "14", "14"},   {-12.5, "-12", "-13"}, {2.5, "2", "3"},
      {-2.5, "-2", "-3"},    {0.5, "0", "1"},      {-0.5, "0", "-1"},     {0.49, "0", "0"},
      {-0.4, "0", "0"},      {-0.004, "0", "0"},   {0.005, "0", "0"},     {1234.5, "1234", "1235"},
      {1333.33, "1333", "1333"}, {16999.5, "17000", "17000"}, {1e9, "1000000000", "1000000000"},
      {kNaN, "0", "0"},      {kInf, "0", "0"},     {-kInf, "0", "0"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WholeNumber(c.value, Halves::ToEven), QString(c.toEven)) << c.value;
    EXPECT_EQ(WholeNumber(c.value, Halves::AwayFromZero), QString(c.awayFromZero)) << c.value;
  }
  // The same as "%.0f" prints wherever that gives no "-0".
  for (double v : {12.5, 13.5, -12.5, 0.5, 1.5, 2.5, 1234.5, 999.49})
    EXPECT_EQ(WholeNumber(v, Halves::ToEven), QFormat("%.0f", v)) << v;
  EXPECT_EQ(WholeNumberAs<Halves::ToEven>(12.5), "12");

  // INT_MIN has no positive counterpart in an int, so code that negated the value before printing
  // it would overflow.
  const std::pair<int, const char*> stored[] = {
      {0, "0"}, {7, "7"}, {-7, "-7"}, {17000, "17000"}, {INT_MAX, "2147483647"}, {INT_MIN, "-2147483648"}};
  for (auto [v, text] : stored) EXPECT_EQ(WholeNumber(v), QString(text)) << v;
}

// The minus survives the cut, so -0.5 gives -0, and 7499.99 gives 7499 where rounding would give
// 7500.
TEST(CutWholeNumber, CutsToTheWholePartNotRounding) {
  // Values as a dial's float gives them.
  const std::pair<float, const char*> cases[] = {
      {0, "0"}, {12345.678f, "12345"}, {-0.5f, "-0"}, {7499.99f, "7499"}, {9999.9f, "9999"}};
  for (auto [v, text] : cases) EXPECT_EQ(CutWholeNumber(v), QString(text)) << v;
}

}  // namespace
}  // namespace platform
