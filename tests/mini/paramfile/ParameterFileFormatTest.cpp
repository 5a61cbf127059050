// The writer: the line forms, the section order and the number forms.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "mini/core/ParameterFile.h"
#include "mini/paramfile/ParamFileFixtures.h"
#include "WidestNumberFile.h"

namespace mini {
namespace {

using paramfiletest::Lines;

// Formats one image of default values in SetUp, so each test can look at the same output both as
// raw text and as split lines. The indexes into lines count from 0, one less than the line's
// number in the file.
struct ParameterFileOfDefaults : ::testing::Test {
  void SetUp() override {
    image.DefaultAll();
    text = FormatParameterFile(image);
    lines = Lines(text);
  }
  ParameterImage image;
  std::string text;
  std::vector<std::string> lines;
};

TEST_F(ParameterFileOfDefaults, HasExactly724LinesEachEndedByCrLf) {
  // An ASSERT, because the tests below index up to lines[723] and a shorter file must stop here
  // first.
  ASSERT_EQ(lines.size(), 724u);
  EXPECT_EQ(paramfiletest::Join(lines), text);
  // Looks at the first line feed: its position must be one past the first CR LF pair, so a bare LF
  // earlier in the text fails. A text with no line end fails too, as npos + 1 wraps to 0.
  EXPECT_EQ(text.find('\n'), text.find("\r\n") + 1);
  EXPECT_EQ(text.find(','), std::string::npos) << "no decimal comma may reach the file";
}

// The two line forms differ in where the tab goes: a cell row puts one after each value, an axis
// or count line puts one between values. The reader depends on this difference when a line is
// short.
TEST_F(ParameterFileOfDefaults, CellRowsEndWithATabAndAxesAndCountsDoNot) {
  std::string row0;
  for (int c = 0; c < 25; ++c) row0 += std::to_string(image.IgnitionTpsMapA.Cells[0][c]) + "\t";
  EXPECT_EQ(lines[0], row0);
  std::string axis;
  // The tab comes before each entry but the first, so 25 entries give 24 tabs and none at the end.
  for (int c = 0; c < 25; ++c) axis += (c ? "\t" : "") + std::to_string(image.IgnitionTpsMapA.ColumnAxis[c]);
  EXPECT_EQ(lines[30], axis);
  // Index 32 is the last of the 33 lines of a 25 x 30 table: 30 cell rows, the column axis, the
  // row axis, then the counts with the columns first.
  EXPECT_EQ(lines[32], "25\t30");
  EXPECT_EQ(lines[723], "25\t30");
  EXPECT_EQ(lines[521], "15\t11");  // TrimInjectionMapA's count line
}

// A marker in the first cell (or axis entry) of each table names the line
// where the file must hold it.
TEST(ParameterFileWriter, PutsEverySectionAtItsLine) {
  ParameterImage p;
  p.DefaultAll();
  struct Mark {
    int line;  // counted from 1
    std::int32_t* field;
  };
  // The gaps between marks follow from the table shapes. A 25 x 30 table takes 30 + 3 = 33 lines,
  // so the second starts at 34; a 15 x 11 table takes 11 + 3 = 14, so 509 is followed by 523. The
  // last table starts at 692 and ends at 692 + 32 = 724.
  const Mark marks[] = {
      {1, &p.IgnitionTpsMapA.Cells[0][0]},   {34, &p.IgnitionTpsMapB.Cells[0][0]},
      {67, &p.Page2TableA.Cells[0][0]},      {100, &p.Page2TableB.Cells[0][0]},
      {133, &p.InjectionTpsMapA.Cells[0][0]}, {166, &p.InjectionTpsMapB.Cells[0][0]},
      {199, &p.InjectionKpaMapA.Cells[0][0]}, {232, &p.InjectionKpaMapB.Cells[0][0]},
      {265, &p.Page7TableA.Cells[0][0]},     {298, &p.Page7TableB.Cells[0][0]},
      {335, &p.EctCorrectionA.ColumnAxis[0]}, {338, &p.EctCorrectionA.Cells[2][0]},
      {339, &p.EctCorrectionB.ColumnAxis[0]}, {343, &p.IatCorrectionA.ColumnAxis[0]},
      {346, &p.IatCorrectionB.ColumnAxis[0]}, {349, &p.HumidityCorrectionA.ColumnAxis[0]},
      {352, &p.HumidityCorrectionB.ColumnAxis[0]}, {355, &p.BaroCorrectionA.ColumnAxis[0]},
      {358, &p.BaroCorrectionB.ColumnAxis[0]}, {361, &p.IdleTpsTableA.ColumnAxis[0]},
      {362, &p.IdleTpsTableA.Cells[0][0]},   {363, &p.IdleTpsTableB.ColumnAxis[0]},
      {365, &p.AfrAnalyzeMapA.Cells[0][0]},  {398, &p.AfrAnalyzeMapB.Cells[0][0]},
      {431, &p.TpsVoltMin},                  {432, &p.OxygenSensorTable.Cells[0][0]},
      {433, &p.OxygenSensorTable.Cells[1][0]}, {434, &p.Page8TableA.Cells[0][0]},
      {467, &p.Page8TableB.Cells[0][0]},     {500, &p.ColdStartTable.ColumnAxis[0]},
      {503, &p.IdleStartTable.ColumnAxis[0]}, {506, &p.WidebandAfrTable.ColumnAxis[0]},
      {508, &p.WidebandAfrTable.Cells[1][0]}, {509, &p.TrimInjectionMapA.Cells[0][0]},
      {523, &p.TrimIgnitionMapA.Cells[0][0]}, {537, &p.TrimInjectionMapB.Cells[0][0]},
      {551, &p.TrimIgnitionMapB.Cells[0][0]}, {565, &p.AfrDatalogTableA.Cells[0][0]},
      {579, &p.AfrDatalogTableB.Cells[0][0]}, {593, &p.Page3TableA.Cells[0][0]},
      {626, &p.Page3TableB.Cells[0][0]},     {659, &p.Page6TableA.Cells[0][0]},
      {692, &p.Page6TableB.Cells[0][0]},
  };
  for (const Mark& m : marks) *m.field = 900000 + m.line;
  // The curves hold rpm and value pairs and not integers, so they are marked apart from the table.
  // Each curve takes two lines, the values before the speeds, and the marker is the line number
  // plus 3000.
  p.IgnPwCurve[0].value = 3331;
  p.IgnPwCurve[0].rpm = 3332;
  p.InjDegCurve[0].value = 3333;
  p.InjDegCurve[0].rpm = 3334;
  const auto lines = Lines(FormatParameterFile(p));
  ASSERT_EQ(lines.size(), 724u);
  // Seven characters are the six digits and the tab after them, so a longer number that merely
  // begins with the marker does not pass.
  for (const Mark& m : marks)
    EXPECT_EQ(lines[m.line - 1].substr(0, 7), std::to_string(900000 + m.line) + "\t") << "line " << m.line;
  for (int line : {331, 332, 333, 334})
    EXPECT_EQ(lines[line - 1].substr(0, 8), std::to_string(line + 3000) + ".00\t") << "line " << line;
}

TEST(ParameterFileWriter, WritesTheShapesOfEachKindOfLine) {
  ParameterImage p;
  p.DefaultAll();
  // A negative number and a zero show that integers are written bare, with no padding, plus sign
  // or decimals.
  p.IgnitionTpsMapA.Cells[0][0] = -150;
  p.IgnitionTpsMapA.Cells[0][1] = 0;
  // The last row axis entry gets a value of its own, so the end of the line proves both the last
  // entry and the missing tab after it.
  p.IgnitionTpsMapA.RowAxis[29] = 77;
  const auto lines = Lines(FormatParameterFile(p));
  EXPECT_EQ(lines[0].substr(0, 7), "-150\t0\t");
  // Counting tabs tells the two forms apart: n values give n tabs where each value is closed by
  // one, and n - 1 where tabs stand between values.
  auto count = [](const std::string& s, char c) { return std::count(s.begin(), s.end(), c); };
  EXPECT_EQ(count(lines[0], '\t'), 25);         // cell row of 25, trailing tab
  EXPECT_EQ(count(lines[30], '\t'), 24);        // column axis of 25
  EXPECT_EQ(count(lines[31], '\t'), 29);        // row axis of 30
  EXPECT_TRUE(lines[31].ends_with("\t77"));
  EXPECT_EQ(count(lines[330], '\t'), 16);       // curve line
  EXPECT_EQ(count(lines[334], '\t'), 25);       // enrichment vector
  EXPECT_EQ(count(lines[430], '\t'), 41);       // scalar line of 42
  EXPECT_EQ(count(lines[431], '\t'), 30);       // oxygen-sensor row
  EXPECT_EQ(count(lines[499], '\t'), 10);       // trim setup vector
  EXPECT_EQ(count(lines[508], '\t'), 15);       // 15 x 11 cell row
  EXPECT_EQ(count(lines[519], '\t'), 14);       // its column axis
  EXPECT_EQ(count(lines[520], '\t'), 10);       // its row axis
}

// The scalar line does not follow the arrays' order. Each parameter is set to 100 plus its index
// and each extra one to 200 plus its index, so a number in the line names the element it came
// from.
TEST(ParameterFileWriter, WritesTheScalarLineInFileOrder) {
  ParameterImage p;
  p.TpsVoltMin = 1;
  p.TpsVoltMax = 2;
  for (int i = 0; i < ParameterImage::kEngineParams; ++i) p.EngineParams[i] = 100 + i;
  for (int i = 0; i < 3; ++i) p.EngineParamsExtra[i] = 200 + i;
  std::string expected = "1\t2";
  // EngineParams[12] comes before EngineParams[11], and EngineParamsExtra[0] follows them. With
  // the two voltages, the 24 values from 113 to 136 and the last two extras, this makes 2 + 14 +
  // 24 + 2 = 42 values.
  for (int v : {100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 112, 111, 200})
    expected += "\t" + std::to_string(v);
  for (int v = 113; v <= 136; ++v) expected += "\t" + std::to_string(v);
  expected += "\t201\t202";
  EXPECT_EQ(Lines(FormatParameterFile(p))[430], expected);
}

TEST(ParameterFileWriter, CutsCurveNumbersToTwoDecimals) {
  // Digits past the second are dropped, not rounded: 1026.666666 gives 1026.66. A value a hair
  // below a whole number still gives that number, so 2.9999996 is 3.00 and not 2.99. The sign
  // survives a cut to zero, and NaN and infinity become 0.00.
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {2.5, "2.50"},      {12.3456, "12.34"}, {-1.005, "-1.00"},   {600, "600.00"},
      {2.9999996, "3.00"}, {0, "0.00"},       {-0.004, "-0.00"},   {1026.666666, "1026.66"},
      {std::numeric_limits<double>::quiet_NaN(), "0.00"},
      {std::numeric_limits<double>::infinity(), "0.00"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatCurveNumber(c.value), c.text) << c.value;
}

TEST(ParameterFileWriter, WritesACurveValueFirstAndItsEngineSpeedsSecond) {
  ParameterImage p;
  // A CurvePoint is filled with the rpm first, the opposite of the file's order, where the values'
  // line comes before the speeds' line.
  p.IgnPwCurve[0] = {600, 12.3456};
  p.IgnPwCurve[15] = {15000, 2.9999996};
  const auto lines = Lines(FormatParameterFile(p));
  EXPECT_EQ(lines[330].substr(0, 6), "12.34\t");
  EXPECT_TRUE(lines[330].ends_with("\t3.00\t"));
  EXPECT_EQ(lines[331].substr(0, 7), "600.00\t");
  EXPECT_TRUE(lines[331].ends_with("\t15000.00\t"));
}

TEST(ParameterFileFormat, RefusesByItsSizeOnlyAFileFourTimesAsLargeAsAnyTheWriterMakes) {
  const common::files::NumberFileFormat format = ParameterFileFormat();
  EXPECT_EQ(format.largestFile, 1048576);
  // The widest file the writer can make must fit four times into the limit, so it may take at most
  // 1048576 / 4 = 262144 bytes. A new section or a wider number form that breaks this needs a
  // larger limit.
  EXPECT_LE(4 * testsupport::WidestNumberFileBytes(format), format.largestFile)
      << testsupport::WidestNumberFileBytes(format);
}

}  // namespace
}  // namespace mini
