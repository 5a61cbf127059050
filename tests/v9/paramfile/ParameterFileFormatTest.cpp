/*
 * Pins the text that FormatParameterFile writes, line by line, and the size limit of the format.
 * The DefaultFile tests format a frame of defaults in their fixture and look at line ends,
 * trailing TABs and known lines. The others prepare their own input, such as random numbers or
 * values that tell their own position, and compare the text with what the fields must give. Line
 * numbers count from 1, so each lookup in the split lines subtracts one.
 */
#include <gtest/gtest.h>

#include <set>

#include "ParamFileFixtures.h"
#include "TestSupport.h"
#include "WidestNumberFile.h"
#include "v9/core/ParameterFile.h"

namespace v9 {
namespace {

using paramfiletest::AxisText;
using paramfiletest::FillRandom;
using paramfiletest::RowText;
using paramfiletest::SplitCrLf;

// First file lines (1-based) of the 25 x 30 and 15 x 11 tables.
constexpr int kFullStarts[] = {1,   34,  67,  100, 133, 166, 199, 232, 265, 298,
                               365, 398, 434, 467, 593, 626, 659, 692, 767};
// A 25 x 30 table takes 33 lines (30 cell rows, column axis, row axis, counts) and a 15 x 11 table
// takes 14 (11 rows and the same three). Hence 1 is followed by 34, and 509 by 523.
constexpr int kSmallStarts[] = {509, 523, 537, 551, 565, 579, 725, 739, 753};

struct DefaultFile : ::testing::Test {
  void SetUp() override {
    ResetAllDefaults(frame);
    text = FormatParameterFile(frame);
    lines = SplitCrLf(text);
  }
  FrameModel frame;
  std::string text;
  std::vector<std::string> lines;
  // at() throws for a number outside the file, 0 included, since 0 - 1 turns into a huge index. A
  // file that is too short thus fails the test instead of being read past its end.
  const std::string& Line(int number) const { return lines.at(static_cast<size_t>(number - 1)); }
};

TEST_F(DefaultFile, HasExactly801LinesEachEndedByCrLf) {
  EXPECT_EQ(lines.size(), 801u);
  // Counting both characters apart catches a lone LF or CR, which SplitCrLf would leave inside a
  // line.
  size_t lf = 0, cr = 0;
  for (char c : text) {
    lf += c == '\n';
    cr += c == '\r';
  }
  EXPECT_EQ(lf, 801u);
  EXPECT_EQ(cr, 801u);
  EXPECT_EQ(text.substr(text.size() - 3), "\t\r\n");
  for (char c : text)
    EXPECT_TRUE((c >= '0' && c <= '9') || c == '-' || c == '.' || c == '\t' || c == '\r' ||
                c == '\n')
        << int(c);
}

TEST_F(DefaultFile, OnlyAxisCountAndScalarLinesGoWithoutTrailingTab) {
  std::set<int> noTab = {431};
  for (int s : kFullStarts) noTab.insert({s + 30, s + 31, s + 32});
  for (int s : kSmallStarts) noTab.insert({s + 11, s + 12, s + 13});
  for (int n = 1; n <= 801; ++n) {
    const bool endsWithTab = !Line(n).empty() && Line(n).back() == '\t';
    EXPECT_EQ(endsWithTab, !noTab.count(n)) << "line " << n << ": " << Line(n);
  }
}

TEST_F(DefaultFile, WritesTheDefaultsInTheirLineForms) {
  std::string zeroRow;
  for (int k = 0; k < 25; ++k) zeroRow += "0\t";
  EXPECT_EQ(Line(1), zeroRow);
  EXPECT_EQ(Line(31),
            "1000\t1500\t2000\t2500\t3000\t3500\t4000\t4500\t5000\t5500\t6000\t6500\t"
            "7000\t7500\t8000\t8500\t9000\t9500\t10000\t10500\t11000\t11500\t12000\t"
            "12500\t13000");
  EXPECT_EQ(Line(32),
            "100\t96\t92\t88\t84\t80\t76\t72\t68\t64\t60\t56\t52\t48\t45\t42\t39\t36\t"
            "33\t30\t27\t24\t21\t18\t15\t12\t9\t6\t3\t0");
  EXPECT_EQ(Line(33), "25\t30");
  // This line and the next one checked belong to the table that starts at 725: 725 + 13 holds its
  // counts and 725 + 12 its row axis.
  EXPECT_EQ(Line(738), "15\t11");
  EXPECT_EQ(Line(737), "200\t180\t160\t140\t120\t100\t80\t60\t40\t20\t0");
  EXPECT_EQ(Line(500), "0\t500\t1000\t1500\t2000\t2500\t3000\t3500\t4000\t4500\t");
  EXPECT_EQ(Line(431),
            "0\t500\t0\t500\t1500\t10\t10\t100\t900\t5\t90\t130\t11000\t"
            "0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t"
            "500\t500\t500\t500\t0\t10\t75\t300\t100\t100\t100\t100\t100\t100\t100\t"
            "15000\t0\t9000\t58\t9000\t6000\t1\t1\t1\t1\t1\t1\t1\t1\t1\t0");
}

TEST_F(DefaultFile, WritesTheSpareCurveAsValuesThenPositionsCutToTwoDecimals) {
  std::string zeros;
  for (int k = 0; k < 16; ++k) zeros += "0.00\t";
  EXPECT_EQ(Line(333), zeros);
  // The positions are 600 + k x 1026.67, so the last is 600 + 15 x 1026.67 = 16000.05 and not
  // 16000. An exact step of 15400 / 15 would give 2653.33 as the third value.
  EXPECT_EQ(Line(334),
            "600.00\t1626.67\t2653.34\t3680.01\t4706.68\t5733.35\t6760.02\t7786.69\t8813.36\t"
            "9840.03\t10866.70\t11893.37\t12920.04\t13946.71\t14973.38\t16000.05\t");
}

TEST(ParameterFileFormat, CurveNumbersAreCutNotRoundedAfterTheSixDigitPrint) {
  // The number is printed with six decimals first and then loses the last four. 2.999 becomes
  // 2.999000 and is cut to 2.99, while 2.9999999 is already rounded to 3.000000 by the print. The
  // sign stays even when only zeros are left, as in -0.00.
  const std::pair<double, const char*> cases[] = {
      {600, "600.00"},           {1.5, "1.50"},   {1026.666666, "1026.66"},
      {-0.004, "-0.00"},         {2.999, "2.99"}, {2.9999999, "3.00"},
      {-1.239, "-1.23"},         {0, "0.00"},     {100, "100.00"},
      {-12345.678, "-12345.67"},
  };
  for (auto [v, text] : cases) EXPECT_EQ(FormatCurveNumber(v), text) << v;
}

TEST(ParameterFileFormat, IntegersAreWrittenLikePercentDWithSignAndSingleZero) {
  FrameModel f;
  ResetAllDefaults(f);
  f.IgnitionTpsMapA.Cells[0][0] = -150;
  f.IgnitionTpsMapA.Cells[0][1] = 0;
  f.IgnitionTpsMapA.Cells[0][2] = INT32_MIN;
  f.IgnitionTpsMapA.Cells[0][3] = INT32_MAX;
  f.IgnitionTpsMapA.Cells[0][4] = 7;
  const auto lines = SplitCrLf(FormatParameterFile(f));
  // INT32_MIN has no positive counterpart in 32 bits, so a writer that negates first would fail
  // here. The last 0 is Cells[0][5], left at its default.
  const std::string expected = "-150\t0\t-2147483648\t2147483647\t7\t0\t";
  EXPECT_EQ(lines[0].substr(0, expected.size()), expected);
}

TEST(ParameterFileFormat, EverySectionComesFromItsFieldInTheFixedOrder) {
  FrameModel f;
  FillRandom(f, 7);
  const auto lines = SplitCrLf(FormatParameterFile(f));
  ASSERT_EQ(lines.size(), 801u);
  auto line = [&lines](int number) { return lines[static_cast<size_t>(number - 1)]; };
  const auto& s = f.SpareMapTables;

  struct Full {
    int start;
    const MapTable* table;
  };
  const Full fulls[] = {{1, &f.IgnitionTpsMapA},
                        {34, &f.IgnitionTpsMapB},
                        {67, &s[2]},
                        {100, &s[3]},
                        {133, &f.InjectionTpsMapA},
                        {166, &f.InjectionTpsMapB},
                        {199, &f.InjectionKpaMapA},
                        {232, &f.InjectionKpaMapB},
                        {265, &s[6]},
                        {298, &s[7]},
                        {365, &f.AfrAnalyzeMapA},
                        {398, &f.AfrAnalyzeMapB},
                        {434, &s[4]},
                        {467, &s[5]},
                        {593, &s[8]},
                        {626, &s[9]},
                        {659, &s[10]},
                        {692, &s[11]},
                        {767, &f.SubThrottleMap}};
  for (const Full& t : fulls) {
    for (int r = 0; r < 30; ++r)
      EXPECT_EQ(line(t.start + r), RowText(t.table->Cells[r], 25)) << t.start;
    EXPECT_EQ(line(t.start + 30), AxisText(t.table->ColumnAxis, 25)) << t.start;
    EXPECT_EQ(line(t.start + 31), AxisText(t.table->RowAxis, 30)) << t.start;
    // Reads two integers from ColumnCount on, so RowCount must follow it directly in MapTable.
    // FillRandom gives these tables random counts, which the file prints as they are while the
    // lines keep to 25 x 30.
    EXPECT_EQ(line(t.start + 32), AxisText(&t.table->ColumnCount, 2)) << t.start;
  }
  const Full smalls[] = {{509, &f.TrimInjectionMapA},
                         {523, &f.TrimIgnitionMapA},
                         {537, &f.TrimInjectionMapB},
                         {551, &f.TrimIgnitionMapB},
                         {565, &s[0]},
                         {579, &s[1]},
                         {725, &f.QuickShifterMapA},
                         {739, &f.QuickShifterMapB},
                         {753, &f.InjectionTimingMap}};
  for (const Full& t : smalls) {
    for (int r = 0; r < 11; ++r)
      EXPECT_EQ(line(t.start + r), RowText(t.table->Cells[r], 15)) << t.start;
    EXPECT_EQ(line(t.start + 11), AxisText(t.table->ColumnAxis, 15)) << t.start;
    EXPECT_EQ(line(t.start + 12), AxisText(t.table->RowAxis, 11)) << t.start;
    EXPECT_EQ(line(t.start + 13), AxisText(&t.table->ColumnCount, 2)) << t.start;
  }
  struct Axis {
    int start;
    const MapTable* table;
    int rows;
    int width;
  };
  const Axis axes[] = {{335, &f.EctCorrectionA, 3, 25},
                       {339, &f.EctCorrectionB, 3, 25},
                       {343, &f.IatCorrectionA, 2, 25},
                       {346, &f.IatCorrectionB, 2, 25},
                       {349, &s[12], 2, 25},
                       {352, &s[13], 2, 25},
                       {355, &s[14], 2, 25},
                       {358, &s[15], 2, 25},
                       {361, &s[16], 1, 25},
                       {363, &s[17], 1, 25},
                       {500, &f.ColdStartTable, 2, 10},
                       {503, &f.IdleStartTable, 2, 10},
                       {506, &f.WidebandAfrTable, 2, 10}};
  // Such a table has its axis line first and then its rows, without a row axis or counts, so the
  // three-row one at 335 ends just before 339. The axis goes through RowText here and therefore
  // ends with a TAB.
  for (const Axis& t : axes) {
    EXPECT_EQ(line(t.start), RowText(t.table->ColumnAxis, t.width)) << t.start;
    for (int r = 0; r < t.rows; ++r)
      EXPECT_EQ(line(t.start + 1 + r), RowText(t.table->Cells[r], t.width)) << t.start;
  }
  EXPECT_EQ(line(432), RowText(f.OxygenSensorTable.Cells[0], 30));
  EXPECT_EQ(line(433), RowText(f.OxygenSensorTable.Cells[1], 30));

  struct Curve {
    int start;
    const CurveArea* curve;
  };
  // A curve writes its 16 y values on the first line and the x positions on the second, the
  // reverse of the order in a CurvePoint.
  for (const Curve& c :
       {Curve{331, &f.IgnPwCurve}, Curve{333, &f.SpareCurve}, Curve{800, &f.SpeedCorrCurve}}) {
    std::string values, xs;
    for (int k = 0; k < 16; ++k) {
      values += FormatCurveNumber((*c.curve)[k].y) + "\t";
      xs += FormatCurveNumber((*c.curve)[k].x) + "\t";
    }
    EXPECT_EQ(line(c.start), values) << c.start;
    EXPECT_EQ(line(c.start + 1), xs) << c.start;
  }
}

// Each field gets its own place in the scalar line as its value, so the expected line is simply 1
// to 68. The -999 marks entries that must not be written; one of them in the text would shift the
// numbers after it.
TEST(ParameterFileFormat, ScalarLineKeepsItsOwnOrder) {
  FrameModel f;
  f.TpsVoltMin = 1;
  f.TpsVoltMax = 2;
  f.SubTpsVoltMin = 3;
  f.SubTpsVoltMax = 4;
  for (int k = 0; k <= 5; ++k) f.EngineParams[k] = 5 + k;  // positions 5..10
  f.EngineParams[6] = f.EngineParams[7] = f.EngineParams[8] = f.EngineParams[9] = -999;
  f.EngineParams[10] = 11;  // fan on
  f.EngineParams[11] = 13;  // the unnamed word, after the coolant lamp in the file
  f.EngineParams[12] = 12;  // coolant lamp
  f.EngineParams[13] = 38;
  f.EngineParams[14] = 39;
  f.EngineParams[15] = 40;
  f.EngineParams[16] = 41;
  for (int k = 17; k <= 40; ++k) f.EngineParams[k] = k - 3;  // positions 14..37
  f.AccelerationParams[0] = 42;
  f.AccelerationParams[1] = 43;
  f.AccelerationParams[2] = 44;
  f.AccelerationParams[3] = -999;
  for (int k = 4; k <= 11; ++k) f.AccelerationParams[k] = 41 + k;  // positions 45..52
  f.AccelerationParams[12] = -999;
  f.RevLimitRpm = 53;
  f.SwitchMode = 54;
  f.LaunchControlRpm = 55;
  f.PitLaneSpeed = 56;
  f.ShiftLightRpm = 57;
  f.VvaRpm = 58;
  for (int k = 0; k < 10; ++k) f.ProcessEnableFlags[k] = 59 + k;

  std::string expected;
  for (int position = 1; position <= 68; ++position)
    expected += (position > 1 ? "\t" : "") + std::to_string(position);
  EXPECT_EQ(SplitCrLf(FormatParameterFile(f))[430], expected);
}

TEST(ParameterFileFormat, SlotsBeyondTheSectionShapesNeverAppear) {
  FrameModel a, b;
  ResetAllDefaults(a);
  ResetAllDefaults(b);
  // The two default frames are made to differ only in places the sections do not cover, such as
  // row and column 39, where no section goes beyond 30 of either. Equal texts then prove that
  // these places are not written.
  for (MapTable* t : {&b.IgnitionTpsMapA, &b.TrimIgnitionMapB, &b.EctCorrectionA,
                      &b.OxygenSensorTable, &b.ColdStartTable, &b.SpareMapTables[16]}) {
    t->ColumnAxis[39] = t->RowAxis[39] = 4242;
    t->Cells[39][39] = t->Cells[0][39] = t->Cells[39][0] = 4242;
  }
  b.IatCorrectionA.Cells[2][0] = 4242;  // a third row of a two-row table
  b.OxygenSensorTable.ColumnAxis[0] = 4242;
  b.OxygenSensorTable.RowCount = 4242;
  // Points 0 to 15 are written, so index 16 is the first one beyond them.
  b.IgnPwCurve[16] = {4242, 4242};
  b.EngineParams[6] = b.AccelerationParams[3] = b.AccelerationParams[12] = 4242;
  EXPECT_EQ(FormatParameterFile(a), FormatParameterFile(b));
}

TEST(ParameterFileFormat, RefusesByItsSizeOnlyAFileFourTimesAsLargeAsAnyTheWriterMakes) {
  const common::files::NumberFileFormat format = ParameterFileFormat();
  EXPECT_EQ(format.largestFile, 1048576);
  // 1048576 / 4 = 262144, so this fails once the widest possible file grows past 262144 bytes, and
  // the limit then has to grow with the format.
  EXPECT_LE(4 * testsupport::WidestNumberFileBytes(format), format.largestFile)
      << testsupport::WidestNumberFileBytes(format);
}

}  // namespace
}  // namespace v9
