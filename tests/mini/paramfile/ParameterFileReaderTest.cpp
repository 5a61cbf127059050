// The positional reader: the round trip, and what it makes of short,
// shifted, empty and odd lines.
#include <gtest/gtest.h>

#include <climits>

#include "mini/core/ParameterFile.h"
#include "mini/paramfile/ParamFileFixtures.h"

namespace mini {
namespace {

using paramfiletest::FillRandom;
using paramfiletest::Join;
using paramfiletest::Lines;

// Reads the text into an image that already holds values. The reader writes straight into p, so
// whatever the text does not supply keeps its earlier value, and the tests below rely on that.
void Read(const std::string& text, ParameterImage& p) {
  ParameterFileReader reader(p);
  reader.ReadText(text);
}

TEST(ParameterFileRoundTrip, SaveOpenSaveGivesTheSameBytesForARandomImage) {
  // Fixed seeds make a failure repeatable, and the message names the seed.
  for (unsigned seed : {1u, 2u, 3u}) {
    ParameterImage saved;
    FillRandom(saved, seed);
    const std::string first = FormatParameterFile(saved);
    ParameterImage opened;
    FillRandom(opened, seed + 100);  // every field different before the open
    Read(first, opened);
    // Comparing the two texts covers all that the writer puts out in one step. The field checks
    // after it catch what this cannot see: a field that both writer and reader leave out.
    EXPECT_EQ(FormatParameterFile(opened), first) << "seed " << seed;
    // What the file keeps came back ...
    EXPECT_EQ(opened.IgnitionTpsMapA.Cells[29][24], saved.IgnitionTpsMapA.Cells[29][24]);
    EXPECT_EQ(opened.Page6TableB.RowAxis[29], saved.Page6TableB.RowAxis[29]);
    EXPECT_EQ(opened.AfrDatalogTableB.ColumnCount, saved.AfrDatalogTableB.ColumnCount);
    EXPECT_EQ(opened.EngineParamsExtra[0], saved.EngineParamsExtra[0]);
    EXPECT_EQ(opened.InjDegCurve[15].rpm, saved.InjDegCurve[15].rpm);
    // ... and what it does not keep stayed.
    ParameterImage before;
    // The same seed gives the same image again, so this is what opened held before the read.
    FillRandom(before, seed + 100);
    EXPECT_EQ(opened.TuningAfrTables[2], before.TuningAfrTables[2]);
    EXPECT_EQ(opened.OxygenSensorTable.ColumnAxis[0], before.OxygenSensorTable.ColumnAxis[0]);
    EXPECT_EQ(opened.EctCorrectionA.RowCount, before.EctCorrectionA.RowCount);
  }
}

// The round trip is exact for the text, not for the image: 12.3456 is written as 12.34, and the
// lost digits do not come back.
TEST(ParameterFileRoundTrip, ReadsCurveNumbersBackAsWritten) {
  ParameterImage p;
  p.IgnPwCurve[3].value = 12.3456;
  ParameterImage q;
  Read(FormatParameterFile(p), q);
  EXPECT_DOUBLE_EQ(q.IgnPwCurve[3].value, 12.34);
}

// Keeps original untouched as the yardstick, image as an equal copy to read into, and lines as the
// file of that same image. A test changes a few lines, and any difference between image and
// original then comes from those lines.
struct ParameterFileReading : ::testing::Test {
  void SetUp() override {
    FillRandom(original, 7);
    image = original;
    lines = Lines(FormatParameterFile(original));
  }
  ParameterImage original, image;
  std::vector<std::string> lines;
};

TEST_F(ParameterFileReading, AnEmptyFileChangesNothing) {
  Read("", image);
  EXPECT_TRUE(image.IgnitionTpsMapA == original.IgnitionTpsMapA);
  EXPECT_EQ(FormatParameterFile(image), FormatParameterFile(original));
}

// Ten lines are rows 0 to 9 of the first table. Reaching the end of the text must not clear the
// remaining 20 rows or any later section.
TEST_F(ParameterFileReading, TheFirstTenLinesReplaceOnlyTheFirstTenRows) {
  ParameterImage other;
  FillRandom(other, 8);
  const auto otherLines = Lines(FormatParameterFile(other));
  Read(Join({otherLines.begin(), otherLines.begin() + 10}), image);
  ParameterImage expected = original;
  for (int r = 0; r < 10; ++r)
    for (int c = 0; c < 25; ++c) expected.IgnitionTpsMapA.Cells[r][c] = other.IgnitionTpsMapA.Cells[r][c];
  EXPECT_TRUE(image.IgnitionTpsMapA == expected.IgnitionTpsMapA);
  EXPECT_EQ(FormatParameterFile(image), FormatParameterFile(expected));
}

// The reader goes by line position alone and does not skip an empty line or look for the start of
// a section. Once shifted, the data stays one line late up to the last table.
TEST_F(ParameterFileReading, AnEmptyLineAtTheTopShiftsEveryLineOnePlace) {
  ParameterImage blank;
  std::vector<std::string> shifted = {""};
  shifted.insert(shifted.end(), lines.begin(), lines.end());
  Read(Join(shifted), blank);
  const MapTable& t = blank.IgnitionTpsMapA;
  EXPECT_EQ(t.Cells[0][0], 0);  // the empty line stored nothing
  EXPECT_EQ(t.Cells[1][24], original.IgnitionTpsMapA.Cells[0][24]);
  // The column axis took the old last row; the row axis took the old column
  // axis as far as its tabs reach (entries 0..23) ...
  for (int c = 0; c < 25; ++c) EXPECT_EQ(t.ColumnAxis[c], original.IgnitionTpsMapA.Cells[29][c]);
  // The old column axis has 25 entries but 24 tabs. Read as a row axis of 30, it yields the
  // entries closed by a tab, 0 to 23; the 25th has no tab and is not the 30th, so it is dropped.
  EXPECT_EQ(t.RowAxis[23], original.IgnitionTpsMapA.ColumnAxis[23]);
  EXPECT_EQ(t.RowAxis[24], 0);
  // ... the count line took the old row axis, and the file's last line
  // fell after the last section.
  EXPECT_EQ(t.ColumnCount, MapTable::ClampCount(original.IgnitionTpsMapA.RowAxis[0]));
  EXPECT_EQ(blank.Page6TableB.RowAxis[0], original.Page6TableB.ColumnAxis[0]);
  EXPECT_EQ(blank.Page6TableB.ColumnCount, MapTable::ClampCount(original.Page6TableB.RowAxis[0]));
  EXPECT_EQ(blank.Page6TableB.RowCount, MapTable::ClampCount(original.Page6TableB.RowAxis[1]));
}

TEST_F(ParameterFileReading, ACountLineOfAnotherShapeSetsTheCountsButNotTheLineShape) {
  // Index 32 is the count line of the first table. If the reader took the number of lines from the
  // counts, IgnitionTpsMapB would be read from the wrong place.
  lines[32] = "15\t11";
  Read(Join(lines), image);
  EXPECT_EQ(image.IgnitionTpsMapA.ColumnCount, 15);
  EXPECT_EQ(image.IgnitionTpsMapA.RowCount, 11);
  EXPECT_TRUE(image.IgnitionTpsMapB == original.IgnitionTpsMapB);
}

TEST_F(ParameterFileReading, CountsOutsideOneToFortyAreKeptInsideIt) {
  const struct {
    // Both counts are held to 1..40, each by itself: 0 becomes 1 and 41 becomes 40. The last case
    // overflows an int as well, and must end at the nearer limit and not wrap round to the other
    // one.
    const char* line;
    int columns, rows;
  } cases[] = {{"0\t1000", 1, 40}, {"-5\t41", 1, 40}, {"40\t1", 40, 1}, {"99999999999\t-99999999999", 40, 1}};
  for (const auto& c : cases) {
    lines[32] = c.line;
    // A fresh copy for each case, so that counts stored by the one before cannot make a later case
    // pass.
    ParameterImage p = original;
    Read(Join(lines), p);
    EXPECT_EQ(p.IgnitionTpsMapA.ColumnCount, c.columns) << c.line;
    EXPECT_EQ(p.IgnitionTpsMapA.RowCount, c.rows) << c.line;
  }
}

// A value is read as far as it makes sense as a number: 12abc gives 12, 3.99 gives 3, and text
// with no number gives 0. Numbers too large for an int stop at INT_MAX or INT_MIN.
TEST_F(ParameterFileReading, ReadsTheTextOfEachValueLikeTheCLibrary) {
  const struct {
    const char* text;
    int value;
  } cases[] = {{"-150", -150}, {"  42", 42}, {"12abc", 12}, {"abc", 0}, {"", 0}, {"+7", 7},
               {"99999999999", INT_MAX}, {"-99999999999", INT_MIN}, {"3.99", 3}};
  for (const auto& c : cases) {
    // For the empty case the line starts with a tab. That is an empty first value, stored as 0,
    // and the 5 must still land in the second cell, so neighbouring tabs may not be merged.
    lines[0] = std::string(c.text) + "\t5\t";
    ParameterImage p = original;
    Read(Join(lines), p);
    EXPECT_EQ(p.IgnitionTpsMapA.Cells[0][0], c.value) << '"' << c.text << '"';
    EXPECT_EQ(p.IgnitionTpsMapA.Cells[0][1], 5);
  }
  // Curve lines take decimals and exponents, so 1e2 is 100. The fourth point has no text and keeps
  // its value, unlike abc, which is stored as 0.
  lines[330] = "abc\t1e2\t-2.5x\t";
  Read(Join(lines), image);
  EXPECT_EQ(image.IgnPwCurve[0].value, 0.0);
  EXPECT_EQ(image.IgnPwCurve[1].value, 100.0);
  EXPECT_EQ(image.IgnPwCurve[2].value, -2.5);
  EXPECT_EQ(image.IgnPwCurve[3].value, original.IgnPwCurve[3].value);
}

TEST_F(ParameterFileReading, AShortLineStoresOnlyTheValuesItHas) {
  lines[0] = "1\t2\t3";    // the 3 has no tab after it: not a value of a cell row
  lines[30] = "9";         // an axis line without a tab
  lines[334] = "4\t";      // an enrichment vector
  Read(Join(lines), image);
  const MapTable& t = image.IgnitionTpsMapA;
  EXPECT_EQ(t.Cells[0][0], 1);
  EXPECT_EQ(t.Cells[0][1], 2);
  EXPECT_EQ(t.Cells[0][2], original.IgnitionTpsMapA.Cells[0][2]);
  EXPECT_EQ(t.ColumnAxis[0], original.IgnitionTpsMapA.ColumnAxis[0]);
  EXPECT_EQ(image.EctCorrectionA.ColumnAxis[0], 4);
  EXPECT_EQ(image.EctCorrectionA.ColumnAxis[1], original.EctCorrectionA.ColumnAxis[1]);
}

TEST_F(ParameterFileReading, TheLastValueOfEachAxisLineFillsTheAxisEnd) {
  // Builds an axis line as the writer does: n - 1 ones, each with a tab, then the last value with
  // none.
  auto axis = [](int n, int last) {
    std::string s;
    for (int i = 0; i < n - 1; ++i) s += "1\t";
    return s + std::to_string(last);
  };
  lines[30] = axis(25, 124);   // column axis of a 25 x 30 table
  lines[31] = axis(30, 129);   // its row axis
  // The trim table is 15 x 11, so its last entries are 14 and 10. The value without a tab counts
  // when it fills the last place of the axis; the entry beyond that place must stay as it was.
  lines[519] = axis(15, 114);  // column axis of TrimInjectionMapA
  lines[520] = axis(11, 110);  // its row axis
  Read(Join(lines), image);
  EXPECT_EQ(image.IgnitionTpsMapA.ColumnAxis[24], 124);
  EXPECT_EQ(image.IgnitionTpsMapA.ColumnAxis[25], original.IgnitionTpsMapA.ColumnAxis[25]);
  EXPECT_EQ(image.IgnitionTpsMapA.RowAxis[29], 129);
  EXPECT_EQ(image.TrimInjectionMapA.ColumnAxis[14], 114);
  EXPECT_EQ(image.TrimInjectionMapA.RowAxis[10], 110);
  EXPECT_EQ(image.TrimInjectionMapA.RowAxis[11], original.TrimInjectionMapA.RowAxis[11]);
}

TEST_F(ParameterFileReading, ACellRowWithoutItsTrailingTabReadsTheSame) {
  std::string row = lines[0];
  // Takes off the row's own tab so that the one before 999 replaces it. Two tabs in a row would
  // put an empty field between the 25th value and the extra text.
  row.pop_back();
  lines[0] = row + "\t999";  // text beyond the 25 values is ignored
  Read(Join(lines), image);
  EXPECT_TRUE(image.IgnitionTpsMapA == original.IgnitionTpsMapA);
}

TEST_F(ParameterFileReading, LinesAfterTheLastSectionChangeNothing) {
  // Uses the reader directly and not Read, because Done must be asked after the last line and one
  // more line fed in after that.
  ParameterFileReader reader(image);
  for (const auto& l : lines) reader.ReadLine(l);
  EXPECT_TRUE(reader.Done());
  reader.ReadLine("1\t2\t3\t");
  EXPECT_EQ(FormatParameterFile(image), FormatParameterFile(original));
}

TEST(ParameterFileText, TakesLfAndCrLfEndsAndALastLineWithoutOne) {
  ParameterImage p;
  // One text mixes both line ends and stops without one. The last line is still read, and its 5
  // counts because a tab closes it.
  Read("1\t2\t\n3\t4\t\r\n5\t6", p);
  EXPECT_EQ(p.IgnitionTpsMapA.Cells[0][1], 2);
  EXPECT_EQ(p.IgnitionTpsMapA.Cells[1][1], 4);
  EXPECT_EQ(p.IgnitionTpsMapA.Cells[2][0], 5);
}

}  // namespace
}  // namespace mini
