#include "v9/core/TextForms.h"

#include <gtest/gtest.h>

#include <climits>

#include "TestSupport.h"

namespace v9 {
namespace {

TEST(TextForms, FormatTableIntShowsHundredthsWithTwoDecimalsOrWholeUnits) {
  const std::pair<int, const char*> cases[] = {
      {0, "0"},         {1200, "12"},     {-300, "-3"},     {1234, "12.34"},
      {1230, "12.30"},  {1201, "12.01"},  {25, "0.25"},     {5, "0.05"},
      {-5, "-0.05"},    {-10, "-0.10"},   {-123, "-1.23"},  {INT_MIN, "-21474836.48"},
  };
  for (auto [v, text] : cases) EXPECT_EQ(FormatTableInt(v), QString(text)) << v;
}

TEST(TextForms, FormatCellValueCutsAfterTwoDecimalsAndDropsDoubleZero) {
  const std::pair<double, const char*> cases[] = {
      {12.345, "12.34"}, {12.999999, "12.99"}, {12.9999996, "13"}, {-1.5, "-1.50"},
      {0.004, "0"},      {-0.004, "-0"},       {-0.0, "-0"},       {100, "100"},
  };
  for (auto [v, text] : cases) EXPECT_EQ(FormatCellValue(v), QString(text)) << v;
}

TEST(TextForms, FormatValueGivesZeroForValuesThatPrintAsZero) {
  const std::pair<double, const char*> cases[] = {
      {0, "0"},      {12.5, "12.50"}, {12.999999, "12.99"}, {100, "100"},
      {-5, "-5"},    {-0.5, "-0.50"}, {0.001, "0"},         {-0.001, "0"},
  };
  for (auto [v, text] : cases) EXPECT_EQ(FormatValue(v), QString(text)) << v;
}

TEST(TextForms, ParseCellValueCutsToHundredthsAndNeverRefusesAText) {
  const std::pair<const char*, int> cases[] = {
      {"12", 1200},   {"1.5", 150},  {"1.234", 123}, {"1.239", 123}, {"0.05", 5},
      {".5", 50},     {"5.", 500},   {"-0.5", -50},  {"-.5", -50},   {"-1.25", -125},
      {"", 0},        {"abc", 0},    {"-", 0},       {"1,5", 1},     {"1.2.3", 12},
      {" 2.5", 250},  {"-3", -300},  {"12.345", 1234},
      {"99999999999", INT_MAX},      {"-99999999999", INT_MIN},
      {"1.5 ", 150},  {" 1.5\t", 150}, {"12 ", 1200}, {"-0.25\r\n", -25}, {"7.\u00a0", 700},
  };
  for (auto [text, v] : cases) EXPECT_EQ(ParseCellValue(text), v) << text;
}

TEST(TextForms, StoredValuesSurviveFormatAndParse) {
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

TEST(TextForms, TextToDoubleReadsTheLeadingNumber) {
  EXPECT_DOUBLE_EQ(TextToDouble("12.5abc"), 12.5);
  EXPECT_DOUBLE_EQ(TextToDouble("-0.01"), -0.01);
  EXPECT_DOUBLE_EQ(TextToDouble(""), 0.0);
  EXPECT_DOUBLE_EQ(TextToDouble("abc"), 0.0);
  EXPECT_DOUBLE_EQ(TextToDouble("  1e2x"), 100.0);
  EXPECT_DOUBLE_EQ(TextToDouble("1,5"), 1.0);  // only '.' is a decimal point
  // Only the plain decimal form is a number.
  const std::pair<const char*, double> cases[] = {
      {"nan", 0.0},   {"-nan", 0.0}, {"inf", 0.0},  {"-infinity", 0.0}, {"0x10", 0.0},
      {"0x1p3", 0.0}, {"1e", 1.0},   {"2e+", 2.0},  {"-.5", -0.5},      {".", 0.0},
      {"+7", 7.0},    {"1.5 ", 1.5}, {"\t3.25e-1", 0.325}, {"1.2.3", 1.2},
  };
  for (auto [text, v] : cases) EXPECT_DOUBLE_EQ(TextToDouble(QString::fromUtf8(text)), v) << text;
}

TEST(TextForms, SerialCharactersAreDigitsAndCapitalsOnly) {
  EXPECT_EQ(ByteToSerialChar(0x41), "A");
  EXPECT_EQ(ByteToSerialChar('7'), "7");
  EXPECT_EQ(ByteToSerialChar(0x61), "");
  EXPECT_EQ(ByteToSerialChar(0x00), "");
  EXPECT_EQ(CharToText(QChar('\t')), "\t");
  EXPECT_EQ(CharToText(QChar(0)), "");
}

TEST(TextForms, ModelNameKnowsThirtyThreeCodes) {
  int named = 0;
  for (int code = 0; code < 256; ++code)
    if (ModelName(code) != "No Model Found.") ++named;
  EXPECT_EQ(named, 33);
  for (int code : {0, 21, 49, 61, 99, 102, 255}) EXPECT_EQ(ModelName(code), "No Model Found.");
}

}  // namespace
}  // namespace v9
