/*
 * Pins the conversions between stored values and the text shown for them. Numbers are held as
 * integers in hundredths, so 1234 stands for 12.34, and they pass through formatters on the way
 * out and a forgiving parser on the way in. Two formatters share that one parser, and the
 * round-trip test ties them together: a change on one side that the other does not follow fails
 * there. The remaining tests cover single characters and model codes. No state is carried from one
 * test to the next.
 */
#include "v9/core/TextForms.h"

#include <gtest/gtest.h>

#include <climits>

#include "TestSupport.h"

namespace v9 {
namespace {

// Decimals vanish only when the value is a whole number of units: 1200 gives 12, but 1230 keeps
// its zero as 12.30. INT_MIN is listed because its magnitude does not fit an int, so negating it
// before formatting would overflow.
TEST(TextForms, FormatTableIntShowsHundredthsWithTwoDecimalsOrWholeUnits) {
  const std::pair<int, const char*> cases[] = {
      {0, "0"},         {1200, "12"},     {-300, "-3"},     {1234, "12.34"},
      {1230, "12.30"},  {1201, "12.01"},  {25, "0.25"},     {5, "0.05"},
      {-5, "-0.05"},    {-10, "-0.10"},   {-123, "-1.23"},  {INT_MIN, "-21474836.48"},
  };
  for (auto [v, text] : cases) EXPECT_EQ(FormatTableInt(v), QString(text)) << v;
}

// Extra decimals are cut, not rounded, so 1.239 gives 123. A comma counts as a point, a text
// without a number gives 0, and a number too large for an int stops at INT_MAX or INT_MIN.
TEST(TextForms, ParseCellValueCutsToHundredthsAndNeverRefusesAText) {
  const std::pair<const char*, int> cases[] = {
      {"12", 1200},   {"1.5", 150},  {"1.234", 123}, {"1.239", 123}, {"0.05", 5},
      {".5", 50},     {"5.", 500},   {"-0.5", -50},  {"-.5", -50},   {"-1.25", -125},
      {"", 0},        {"abc", 0},    {"-", 0},       {"1,5", 150},    {"1.2.3", 120},
      {" 2.5", 250},  {"-3", -300},  {"12.345", 1234},
      {"99999999999", INT_MAX},      {"-99999999999", INT_MIN},
      {"1.5 ", 150},  {" 1.5\t", 150}, {"12 ", 1200}, {"-0.25\r\n", -25}, {"7.\u00a0", 700},
      // Reading stops at the first character that is not part of the
      // number: a second point, a letter, a blank, a minus, a character
      // beyond ASCII. The digits after it never join those before.
      {"12.5.", 1250}, {"12,5.", 1250}, {"12.,5", 1200}, {"100.5.", 10050}, {"7.2.9", 720},
      {"12..5", 1200}, {"1x2", 100},   {"1.x5", 100},   {"12-", 1200},    {"1-2.5", 100},
      {"12 .5", 1200}, {"--5", 0},     {"1\u00e9.5", 100}, {"2.5\u20ac", 250},
  };
  for (auto [text, v] : cases) EXPECT_EQ(ParseCellValue(text), v) << text;
}

TEST(TextForms, StoredValuesSurviveFormatAndParse) {
  // The lists end at INT_MIN + 1, so nothing here promises the round trip of INT_MIN itself.
  for (int v : {0, 1, -1, 5, 99, 100, -100, 1234, -123456, INT_MAX, INT_MIN + 1})
    EXPECT_EQ(ParseCellValue(FormatTableInt(v)), v);
  for (int v : {0, 5, -5, 123, -50000, INT_MAX, INT_MIN + 1})
    EXPECT_EQ(ParseCellValue(FormatHundredths(v)), v);
}

TEST(TextForms, FormatHundredthsAlwaysHasTwoDecimals) {
  const std::pair<int, const char*> cases[] = {
      {0, "0.00"}, {5, "0.05"}, {50, "0.50"}, {123, "1.23"},
      {1200, "12.00"}, {-5, "-0.05"}, {-50, "-0.50"}, {-500, "-5.00"},
  };
  for (auto [v, text] : cases) EXPECT_EQ(FormatHundredths(v), QString(text)) << v;
}

TEST(TextForms, SerialCharactersAreDigitsAndCapitalsOnly) {
  EXPECT_EQ(ByteToSerialChar(0x41), "A");
  EXPECT_EQ(ByteToSerialChar('7'), "7");
  EXPECT_EQ(ByteToSerialChar(0x61), "");
  EXPECT_EQ(ByteToSerialChar(0x00), "");
  EXPECT_EQ(CharToText(QChar('\t')), "\t");
  EXPECT_EQ(CharToText(QChar(0)), "");
}

// The sweep counts names over the whole byte range, so adding or dropping a model means changing
// the 33 as well.
TEST(TextForms, ModelNameKnowsThirtyThreeCodes) {
  int named = 0;
  for (int code = 0; code < 256; ++code)
    if (ModelName(code) != "No Model Found.") ++named;
  EXPECT_EQ(named, 33);
  for (int code : {0, 21, 49, 61, 99, 102, 255}) EXPECT_EQ(ModelName(code), "No Model Found.");
}

}  // namespace
}  // namespace v9
