// The exchange of a table with its grid texts under both programs' rules:
// the text forms of cells and axes, the held cells, the row-axis limit,
// the colour span, the counts the texts show and the AFR axis copy.
#include <gtest/gtest.h>

#include <QString>
#include <optional>

#include "common/exchange/TableTexts.h"

namespace common::exchange {
namespace {

using mapedit::GridTexts;

// ECM v9 map pages: any cell, the throttle axis held at 100, the colour
// span starting with its low at 100 and its high at 0.
TextRules V9MapPage() {
  TextRules r;
  r.rowAxisLimit = 100;
  r.colours = {10000, 0, mapedit::SpanUnits::Whole};
  return r;
}

// EFI8 map page with stored cells 0..50.00, the load axis held at 250 and
// the colour span starting at 50 on both ends.
TextRules MiniPage() {
  TextRules r;
  r.cellMin = 0;
  r.cellMax = 5000;
  r.rowAxisLimit = 250;
  r.colours = {5000, 5000, mapedit::SpanUnits::Whole};
  return r;
}

// The AFR monitor of EFI8: no row-axis limit.
TextRules MiniAfrMonitor() {
  TextRules r = MiniPage();
  r.rowAxisLimit.reset();
  return r;
}

class TableTexts : public ::testing::Test {
 protected:
  void SetUp() override {
    for (auto& row : texts)
      for (QString& t : row) t = QStringLiteral("x");
  }
  MapTable table;
  GridTexts texts;
};

TEST_F(TableTexts, ALoadWritesCellTextsAndWholeAxesAndLeavesTheRest) {
  const std::pair<std::int32_t, const char*> cells[] = {{0, "0"},        {1200, "12"},  {1230, "12.30"},
                                                        {-5, "-0.05"},   {5, "0.05"},   {-1250, "-12.50"},
                                                        {123456, "1234.56"}, {-100, "-1"}};
  int c = 0;
  for (auto [v, text] : cells) table.Cells[1][c++] = v;
  table.ColumnAxis[0] = 800;
  table.ColumnAxis[7] = -250;
  table.RowAxis[1] = 95;
  LoadTableTexts(table, texts, 2, 8, V9MapPage());
  c = 1;
  for (auto [v, text] : cells) EXPECT_EQ(texts[2][c++], text) << v;
  EXPECT_EQ(texts[0][1], "800");
  EXPECT_EQ(texts[0][8], "-250");
  EXPECT_EQ(texts[2][0], "95");
  EXPECT_EQ(texts[1][0], "0");
  // The caption and everything beyond the counts stay.
  EXPECT_EQ(texts[0][0], "x");
  EXPECT_EQ(texts[3][1], "x");
  EXPECT_EQ(texts[1][9], "x");
  EXPECT_EQ(texts[0][9], "x");
  EXPECT_EQ(texts[3][0], "x");
}

struct CellCase {
  const char* text;
  std::int32_t v9;    // ECM v9: any value
  std::int32_t mini;  // EFI8 page: held inside 0..5000
};

TEST_F(TableTexts, AStoreReadsTwoDecimalsCutAndHoldsThePagesRange) {
  const CellCase cases[] = {{"12.345", 1234, 1234}, {"5.", 500, 500},       {".5", 50, 50},
                            {"", 0, 0},             {"abc", 0, 0},          {" 7 ", 700, 700},
                            {"-0.05", -5, 0},       {"1.2.3", 120, 120},    {"60", 6000, 5000},
                            {"-3", -300, 0},        {"21474836.47", 2147483647, 5000}};
  for (const auto& [rules, expect] :
       {std::pair{V9MapPage(), &CellCase::v9}, std::pair{MiniPage(), &CellCase::mini}}) {
    int c = 1;
    for (const CellCase& k : cases) texts[1][c++] = QString::fromLatin1(k.text);
    StoreTableTexts(texts, table, 1, c - 1, rules);
    c = 0;
    for (const CellCase& k : cases) EXPECT_EQ(table.Cells[0][c++], k.*expect) << k.text;
  }
}

TEST_F(TableTexts, AStoreReadsAxesAsWholeNumbersAndNeverHoldsTheColumnAxis) {
  texts[0][1] = "12.7";
  texts[0][2] = "20000";
  texts[0][3] = "-40";
  texts[1][0] = "7.9";
  StoreTableTexts(texts, table, 1, 3, V9MapPage());
  EXPECT_EQ(table.ColumnAxis[0], 12);
  EXPECT_EQ(table.ColumnAxis[1], 20000);
  EXPECT_EQ(table.ColumnAxis[2], -40);
  EXPECT_EQ(texts[0][2], "20000");
  EXPECT_EQ(table.RowAxis[0], 7);
  EXPECT_EQ(texts[1][0], "7.9");  // inside the limit: the text stays as typed
}

struct RowAxisCase {
  const char* text;
  std::optional<std::int32_t> limit;
  std::int32_t stored;
  const char* shown;
};

TEST_F(TableTexts, ARowAxisValueAboveTheLimitIsStoredAndShownAsTheLimit) {
  const RowAxisCase cases[] = {
      {"150", 100, 100, "100"},  {"101", 100, 100, "100"},    {"100", 100, 100, "100"},
      {"100.9", 100, 100, "100.9"}, {"99", 100, 99, "99"},    {"-20", 100, -20, "-20"},
      {"300", 250, 250, "250"},  {"251.5", 250, 250, "250"},  {"300", std::nullopt, 300, "300"},
      {"abc", 100, 0, "abc"},    {"99999", 0, 0, "0"},
  };
  for (const RowAxisCase& k : cases) {
    TextRules rules = MiniPage();
    rules.rowAxisLimit = k.limit;
    texts[3][0] = QString::fromLatin1(k.text);
    StoreTableTexts(texts, table, 3, 1, rules);
    EXPECT_EQ(table.RowAxis[2], k.stored) << k.text;
    EXPECT_EQ(texts[3][0], k.shown) << k.text;
  }
}

TEST_F(TableTexts, EachRowOfTheTextsIsHeldOnItsOwn) {
  texts[1][0] = "120";
  texts[2][0] = "80";
  texts[3][0] = "250";
  StoreTableTexts(texts, table, 3, 1, V9MapPage());
  EXPECT_EQ(table.RowAxis[0], 100);
  EXPECT_EQ(table.RowAxis[1], 80);
  EXPECT_EQ(table.RowAxis[2], 100);
  EXPECT_EQ(texts[2][0], "80");
  StoreTableTexts(texts, table, 3, 1, MiniAfrMonitor());
  EXPECT_EQ(table.RowAxis[0], 100);  // the text now says 100
}

struct SpanCase {
  std::int32_t low, high;  // the cells
  double v9Low, v9High, miniLow, miniHigh;
};

TEST_F(TableTexts, TheColourSpanOfBothProgramsHoldsTheCellsAsStored) {
  const SpanCase cases[] = {
      {1250, 4000, 12, 40, 12, 50},      // mini: both ends start at 50
      {-350, 1299, -3, 12, 0, 50},       // whole units cut toward 0; mini holds cells at 0
      {12000, 20000, 100, 200, 50, 50},  // v9: the low starts at 100; mini holds cells at 50
      {5000, 5000, 50, 50, 50, 50},
  };
  for (const SpanCase& k : cases) {
    table.Cells[0][0] = k.low;
    table.Cells[1][1] = k.high;
    table.Cells[0][1] = table.Cells[1][0] = k.low;
    const mapedit::ColourSpan v9 = LoadTableTexts(table, texts, 2, 2, V9MapPage());
    EXPECT_EQ(v9.Low(), k.v9Low) << k.low;
    EXPECT_EQ(v9.High(), k.v9High) << k.high;
    const mapedit::ColourSpan mini = LoadTableTexts(table, texts, 2, 2, MiniPage());
    EXPECT_EQ(mini.Low(), k.miniLow) << k.low;
    EXPECT_EQ(mini.High(), k.miniHigh) << k.high;
    // A store of the loaded texts gives the same span.
    MapTable copy = table;
    EXPECT_EQ(StoreTableTexts(texts, copy, 2, 2, MiniPage()).High(), k.miniHigh);
    EXPECT_EQ(StoreTableTexts(texts, copy, 2, 2, MiniPage()).Low(), k.miniLow);
  }
}

TEST_F(TableTexts, LoadThenStoreGivesTheTableBackInsideTheRules) {
  for (int r = 0; r < 39; ++r) {
    table.RowAxis[r] = r * 2;
    table.ColumnAxis[r] = 500 + 250 * r;
    for (int c = 0; c < 39; ++c) table.Cells[r][c] = (r * 37 + c * 101) % 5001;
  }
  const MapTable before = table;
  LoadTableTexts(table, texts, 39, 39, MiniPage());
  table = MapTable{};
  StoreTableTexts(texts, table, 39, 39, MiniPage());
  EXPECT_TRUE(table == before);
}

TEST(GridCount, ATableCountShowsAsOneTo39DataRowsOrColumns) {
  const std::pair<int, int> cases[] = {{-5, 1}, {0, 1}, {1, 1}, {15, 15}, {39, 39}, {40, 39}, {45, 39}};
  for (auto [count, shown] : cases) EXPECT_EQ(GridCount(count), shown) << count;
}

TEST(AfrAxes, TheAfrTableTakesAsManyAxisEntriesAsItsOwnCounts) {
  MapTable injection, afr;
  for (int i = 0; i < MapTable::kMax; ++i) {
    injection.ColumnAxis[i] = 1000 + i;
    injection.RowAxis[i] = 100 - i;
    afr.ColumnAxis[i] = afr.RowAxis[i] = -1;
  }
  afr.ColumnCount = 15;
  afr.RowCount = 11;
  CopyAfrAxes(injection, afr);
  EXPECT_EQ(afr.ColumnAxis[0], 1000);
  EXPECT_EQ(afr.ColumnAxis[14], 1014);
  EXPECT_EQ(afr.ColumnAxis[15], -1);
  EXPECT_EQ(afr.RowAxis[10], 90);
  EXPECT_EQ(afr.RowAxis[11], -1);
  // Counts outside the table copy at least one and at most every entry.
  afr.ColumnCount = 0;
  afr.RowCount = 99;
  injection.ColumnAxis[0] = 7;
  injection.ColumnAxis[1] = 8;
  CopyAfrAxes(injection, afr);
  EXPECT_EQ(afr.ColumnAxis[0], 7);
  EXPECT_EQ(afr.ColumnAxis[1], 1001);
  EXPECT_EQ(afr.RowAxis[39], 61);
}

}  // namespace
}  // namespace common::exchange
