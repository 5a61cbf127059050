/*
 * Checks that a parameter file is read by position alone: a line's number decides which table,
 * axis, count pair, curve or scalar block it fills, and a field's place in the line decides the
 * element. One test formats a random frame, loads the text into another and formats again. A table
 * of fixtures then edits the lines of the default file, loads each result over a random image and
 * compares it with an unloaded twin, which shows both what was stored and what was left alone. The
 * last test feeds lines singly and follows the section counter to its end.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "ParamFileFixtures.h"
#include "TestSupport.h"
#include "v9/core/ParameterFile.h"

namespace v9 {
namespace {

using paramfiletest::FillRandom;
using paramfiletest::JoinLines;
using paramfiletest::SplitCrLf;

// Loads `text` into the frame's image.
void Load(FrameModel& frame, const std::string& text) {
  ParameterFileReader reader(frame);
  reader.ReadText(text);
}

// n copies of `item`.
std::string Repeat(const std::string& item, int n) {
  std::string s;
  for (int k = 0; k < n; ++k) s += item;
  return s;
}

TEST(ParameterFileReader, ReadsBackEverythingTheWriterWrote) {
  FrameModel source, target;
  FillRandom(source, 1);
  // The two seeds give different values, so a field that the reader skips would show when the
  // target is formatted again.
  FillRandom(target, 2);
  const std::string first = FormatParameterFile(source);
  Load(target, first);
  EXPECT_EQ(FormatParameterFile(target), first);

  // Fields the file holds came from the source, the ones it does not hold
  // kept the target's own values.
  EXPECT_EQ(target.IgnitionTpsMapA.Cells[29][24], source.IgnitionTpsMapA.Cells[29][24]);
  EXPECT_EQ(target.TrimIgnitionMapB.ColumnAxis[14], source.TrimIgnitionMapB.ColumnAxis[14]);
  EXPECT_EQ(target.TrimIgnitionMapB.RowAxis[10], source.TrimIgnitionMapB.RowAxis[10]);
  EXPECT_EQ(target.IgnitionTpsMapB.ColumnCount, source.IgnitionTpsMapB.ColumnCount);
  EXPECT_EQ(target.IgnitionTpsMapB.RowCount, source.IgnitionTpsMapB.RowCount);
  EXPECT_EQ(target.ProcessEnableFlags[9], source.ProcessEnableFlags[9]);
  EXPECT_EQ(target.SpareMapTables[17].Cells[0][24], source.SpareMapTables[17].Cells[0][24]);
  // Seed 2 rebuilds what the target held before the load. The first table has 30 rows of 25 values
  // in the file, so Cells[30] and ColumnAxis[25] are the first elements beyond it.
  FrameModel untouched;
  FillRandom(untouched, 2);
  EXPECT_EQ(target.IgnitionTpsMapA.Cells[30][0], untouched.IgnitionTpsMapA.Cells[30][0]);
  EXPECT_EQ(target.IgnitionTpsMapA.ColumnAxis[25], untouched.IgnitionTpsMapA.ColumnAxis[25]);
  EXPECT_EQ(target.OxygenSensorTable.ColumnAxis[0], untouched.OxygenSensorTable.ColumnAxis[0]);
  EXPECT_EQ(target.EngineParams[6], untouched.EngineParams[6]);
  EXPECT_EQ(target.AccelerationParams[3], untouched.AccelerationParams[3]);
  EXPECT_EQ(target.IgnPwCurve[16], untouched.IgnPwCurve[16]);
}

// The edge cases of reading: each fixture is the default file with some
// lines replaced, cut or added, loaded over a random image.
struct Fixture {
  const char* name;
  std::function<std::string(std::vector<std::string> lines)> file;
  // `before` was filled from the same seed as `after` but not loaded, so it tells which values a
  // fixture must leave alone.
  std::function<void(const FrameModel& after, const FrameModel& before)> check;
};

// The last line gets its line end too, which lets a fixture append further lines straight after
// the result.
std::string All(const std::vector<std::string>& lines) { return JoinLines(lines, 0, lines.size()); }

// `number` counts from 1 and must lie within the file, as it is not checked. `text` comes without
// a line end, which All adds.
std::string With(std::vector<std::string> lines, int number, const std::string& text) {
  lines[static_cast<size_t>(number - 1)] = text;
  return All(lines);
}

// The TAB fixtures turn on what ends a value. A TAB does; the line end does so for the last value
// of a full table row or of the scalar line, but not for an oxygen row or an axis line that stops
// early.
const Fixture kFixtures[] = {
    {"a file of one empty line changes no value", [](auto) { return std::string("\r\n"); },
     [](const FrameModel& a, const FrameModel& b) { EXPECT_TRUE(a.Image() == b.Image()); }},
    {"a file of no bytes changes no value", [](auto) { return std::string(); },
     [](const FrameModel& a, const FrameModel& b) { EXPECT_TRUE(a.Image() == b.Image()); }},
    {"a file that stops after line 33 loads only the first table",
     [](auto l) { return JoinLines(l, 0, 33); },
     [](const FrameModel& a, const FrameModel& b) {
       FrameModel d;
       ResetAllDefaults(d);
       ParameterImage expected = b.Image();
       MapTable& t = expected.IgnitionTpsMapA;
       for (int r = 0; r < 30; ++r)
         for (int c = 0; c < 25; ++c) t.Cells[r][c] = d.IgnitionTpsMapA.Cells[r][c];
       for (int k = 0; k < 25; ++k) t.ColumnAxis[k] = d.IgnitionTpsMapA.ColumnAxis[k];
       for (int k = 0; k < 30; ++k) t.RowAxis[k] = d.IgnitionTpsMapA.RowAxis[k];
       t.ColumnCount = 25;
       t.RowCount = 30;
       EXPECT_TRUE(a.Image() == expected);
       EXPECT_EQ(a.IgnitionTpsMapA.Cells[30][5], b.IgnitionTpsMapA.Cells[30][5]);
     }},
    {"a file with bare LF line ends and no end on its last line loads completely",
     [](auto l) {
       std::string t = JoinLines(l, 0, l.size(), "\n");
       // One character is enough because the line end is a lone LF here.
       t.pop_back();
       return t;
     },
     [](const FrameModel& a, const FrameModel&) {
       EXPECT_EQ(a.SpeedCorrCurve[15].x, 200.0);
       EXPECT_EQ(a.IgnitionTpsMapA.ColumnAxis[24], 13000);
     }},
    {"a row line without its trailing TAB loads all its values",
     [](auto l) {
       return With(l, 1,
                   "1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11\t12\t13\t14\t15\t16\t17\t18\t"
                   "19\t20\t21\t22\t23\t24\t25");
     },
     [](const FrameModel& a, const FrameModel&) {
       EXPECT_EQ(a.IgnitionTpsMapA.Cells[0][0], 1);
       EXPECT_EQ(a.IgnitionTpsMapA.Cells[0][24], 25);
     }},
    {"an oxygen row without its trailing TAB keeps its 30th value",
     [](auto l) {
       std::string row;
       for (int k = 1; k <= 30; ++k) row += std::to_string(k) + (k < 30 ? "\t" : "");
       return With(l, 432, row);
     },
     [](const FrameModel& a, const FrameModel& b) {
       EXPECT_EQ(a.OxygenSensorTable.Cells[0][0], 1);
       EXPECT_EQ(a.OxygenSensorTable.Cells[0][28], 29);
       // The 30th value has no TAB after it and is dropped, so the cell keeps its random value.
       EXPECT_EQ(a.OxygenSensorTable.Cells[0][29], b.OxygenSensorTable.Cells[0][29]);
     }},
    {"an oxygen row ignores the text after its 30th TAB",
     [](auto l) { return With(l, 433, Repeat("5\t", 30) + "77\t88"); },
     [](const FrameModel& a, const FrameModel& b) {
       EXPECT_EQ(a.OxygenSensorTable.Cells[1][29], 5);
       // 30 TABs end 30 values; 77 would be the 31st and must not run on into the next cell.
       EXPECT_EQ(a.OxygenSensorTable.Cells[1][30], b.OxygenSensorTable.Cells[1][30]);
     }},
    {"a row line with two TABs in a row stores 0 between them",
     [](auto l) { return With(l, 2, "11\t\t33\t" + Repeat("4\t", 22)); },
     [](const FrameModel& a, const FrameModel&) {
       // The empty field keeps its place: 3 fields and 22 fours make 25, so 33 stays in column 2
       // and the last 4 reaches column 24. Skipping it would shift the rest one cell to the left.
       EXPECT_EQ(a.IgnitionTpsMapA.Cells[1][0], 11);
       EXPECT_EQ(a.IgnitionTpsMapA.Cells[1][1], 0);
       EXPECT_EQ(a.IgnitionTpsMapA.Cells[1][2], 33);
       EXPECT_EQ(a.IgnitionTpsMapA.Cells[1][24], 4);
     }},
    {"an axis line of 20 values stores its first 19",
     [](auto l) {
       std::string axis;
       // TABs stand only between the values 100 to 2000, so nothing ends the 20th.
       for (int k = 1; k <= 20; ++k) axis += (k > 1 ? "\t" : "") + std::to_string(k * 100);
       return With(l, 31, axis);
     },
     [](const FrameModel& a, const FrameModel& b) {
       EXPECT_EQ(a.IgnitionTpsMapA.ColumnAxis[0], 100);
       // 19 TABs store 19 values, the last being 1900 at index 18; indexes 19 to 24 keep what they
       // had.
       EXPECT_EQ(a.IgnitionTpsMapA.ColumnAxis[18], 1900);
       for (int k = 19; k < 25; ++k)
         EXPECT_EQ(a.IgnitionTpsMapA.ColumnAxis[k], b.IgnitionTpsMapA.ColumnAxis[k]) << k;
     }},
    {"a line longer than its form ignores the values beyond",
     [](auto l) { return With(l, 32, Repeat("3\t", 30) + "99\t98"); },
     [](const FrameModel& a, const FrameModel& b) {
       EXPECT_EQ(a.IgnitionTpsMapA.RowAxis[29], 3);
       // A row axis takes 30 values, so 99 and 98 are outside its form although the array goes on.
       EXPECT_EQ(a.IgnitionTpsMapA.RowAxis[30], b.IgnitionTpsMapA.RowAxis[30]);
     }},
    {"a count line of 7 and 9 sets 7 x 9 for the first table but 15 x 11 for the quickshifter",
     [](auto l) {
       l[32] = "7\t9";
       l[737] = "7\t9";
       return All(l);
     },
     [](const FrameModel& a, const FrameModel&) {
       EXPECT_EQ(a.IgnitionTpsMapA.ColumnCount, 7);
       EXPECT_EQ(a.IgnitionTpsMapA.RowCount, 9);
       // The quickshifter's size is fixed: a count line with a TAB sets 15 x 11 whatever numbers
       // it holds.
       EXPECT_EQ(a.QuickShifterMapA.ColumnCount, 15);
       EXPECT_EQ(a.QuickShifterMapA.RowCount, 11);
     }},
    {"a count line without a TAB changes neither count",
     [](auto l) {
       l[32] = "7";
       l[751] = "7";
       return All(l);
     },
     [](const FrameModel& a, const FrameModel& b) {
       EXPECT_EQ(a.IgnitionTpsMapA.ColumnCount, b.IgnitionTpsMapA.ColumnCount);
       EXPECT_EQ(a.IgnitionTpsMapA.RowCount, b.IgnitionTpsMapA.RowCount);
       EXPECT_EQ(a.QuickShifterMapB.ColumnCount, b.QuickShifterMapB.ColumnCount);
     }},
    {"counts outside 1..40 are kept as read and clamped where a table is indexed",
     [](auto l) {
       l[32] = "0\t99";
       l[65] = "-5\t41";
       return All(l);
     },
     [](const FrameModel& a, const FrameModel&) {
       // The fields keep the raw 0 and 99, so code that indexes a table has to go through Columns
       // and Rows, which give 1 and 40.
       EXPECT_EQ(a.IgnitionTpsMapA.ColumnCount, 0);
       EXPECT_EQ(a.IgnitionTpsMapA.RowCount, 99);
       EXPECT_EQ(a.IgnitionTpsMapA.Columns(), 1);
       EXPECT_EQ(a.IgnitionTpsMapA.Rows(), 40);
       // An argument lowers the upper limit: -5 still becomes 1, but 41 becomes 30 instead of 40.
       EXPECT_EQ(a.IgnitionTpsMapB.Columns(25), 1);
       EXPECT_EQ(a.IgnitionTpsMapB.Rows(30), 30);
     }},
    {"integers beyond the 32-bit range saturate and malformed fields read like atoi",
     [](auto l) {
       // Seven odd fields and 18 ones make a full row of 25 values.
       return With(
           l, 3,
           "99999999999\t-99999999999\t2147483648\t12abc\tabc\t +7\t-0\t" + Repeat("1\t", 18));
     },
     [](const FrameModel& a, const FrameModel&) {
       const auto& row = a.IgnitionTpsMapA.Cells[2];
       // The third field is INT_MAX + 1 and stops at the limit rather than wrapping to a negative
       // number. Parsing ends at the first character that is no digit, so 12abc gives 12 and abc
       // gives 0; a leading blank and a plus sign are accepted.
       EXPECT_EQ(row[0], INT_MAX);
       EXPECT_EQ(row[1], INT_MIN);
       EXPECT_EQ(row[2], INT_MAX);
       EXPECT_EQ(row[3], 12);
       EXPECT_EQ(row[4], 0);
       EXPECT_EQ(row[5], 7);
       EXPECT_EQ(row[6], 0);
     }},
    {"curve fields read like atof",
     [](auto l) { return With(l, 331, "1.5\t-2.25\t1e2\tx\t" + Repeat("0.01\t", 12)); },
     [](const FrameModel& a, const FrameModel& /*b*/) {
       EXPECT_EQ(a.IgnPwCurve[0].y, 1.5);
       EXPECT_EQ(a.IgnPwCurve[1].y, -2.25);
       EXPECT_EQ(a.IgnPwCurve[2].y, 100.0);
       EXPECT_EQ(a.IgnPwCurve[3].y, 0.0);
       EXPECT_EQ(a.IgnPwCurve[0].x, 600.0);  // from line 332
     }},
    {"the scalar line takes its 68th value at the line end",
     [](auto l) { return With(l, 431, Repeat("3\t", 67) + "8"); },
     [](const FrameModel& a, const FrameModel&) {
       EXPECT_EQ(a.TpsVoltMin, 3);
       // 67 values end with a TAB and reach flag 8; the 68th is ended by the line end and goes to
       // flag 9.
       EXPECT_EQ(a.ProcessEnableFlags[8], 3);
       EXPECT_EQ(a.ProcessEnableFlags[9], 8);
     }},
    {"lines after the 801st are read and ignored",
     [](auto l) { return All(l) + Repeat("5\t", 40) + "\r\n" + "1\t2\r\n"; },
     [](const FrameModel& a, const FrameModel&) {
       EXPECT_EQ(a.IgnitionTpsMapA.Cells[0][0], 0);
       EXPECT_EQ(a.SpeedCorrCurve[0].x, 0.0);
       EXPECT_EQ(a.SpeedCorrCurve[0].y, 100.0);
     }},
};

TEST(ParameterFileReader, HandlesEveryFixtureAsThePositionalRulesSay) {
  FrameModel defaults;
  ResetAllDefaults(defaults);
  // Fixtures address lines by number, so they need a complete file in the writer's own layout to
  // edit.
  const auto lines = SplitCrLf(FormatParameterFile(defaults));
  for (const Fixture& fixture : kFixtures) {
    SCOPED_TRACE(fixture.name);
    FrameModel before, after;
    // Both images are refilled from one seed for each fixture, so nothing of an earlier load
    // remains and any difference comes from this one.
    FillRandom(before, 11);
    FillRandom(after, 11);
    Load(after, fixture.file(lines));
    fixture.check(after, before);
  }
}

TEST(ParameterFileReader, CountsSectionsAndLinesAndStopsAfterTheLast) {
  FrameModel f;
  ParameterFileReader reader(f);
  EXPECT_EQ(reader.Section(), 1);
  // An empty line still advances the count. The first table takes 33 lines: 30 rows, two axes and
  // the counts.
  for (int k = 0; k < 33; ++k) reader.ReadLine("");
  EXPECT_EQ(reader.Section(), 2);
  EXPECT_EQ(reader.LineInSection(), 0);
  for (int k = 33; k < 431; ++k) reader.ReadLine("");
  EXPECT_EQ(reader.Section(), 26);  // line 432: the oxygen table
  // 370 more lines make 801 in all, after which no section is left.
  for (int k = 431; k < 801; ++k) reader.ReadLine("");
  EXPECT_TRUE(reader.Done());
}

}  // namespace
}  // namespace v9
