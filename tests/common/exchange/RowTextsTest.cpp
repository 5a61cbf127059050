// The exchange of a table of one kind of value per row with its grid texts,
// under the rules of both programs' trim, enrichment and oxygen pages: the
// hundredths texts of cells and column axis, each row's range, the held
// column axis, the rewritten texts, the labels and the colour span.
#include <gtest/gtest.h>

#include <QString>

#include "common/exchange/RowTexts.h"

namespace common::exchange {
namespace {

using mapedit::GridTexts;
using tables::MapTable;

// ECM v9 trim parameter page, cold-start block: time off -60..60, injection
// -5..5; rows past them any value; rows 1 and 2 coloured.
RowTextRules V9TrimParameters() {
  RowTextRules r;
  r.rangedRows = 2;
  r.rowRanges = {HundredthsRange{-6000, 6000}, HundredthsRange{-500, 500}};
  r.colouredRows = 2;
  return r;
}

// ECM v9 enrichment block: any value, labels into the row axis, rows 1 and
// 2 coloured in shown units with their decimals.
RowTextRules V9Enrichment() {
  RowTextRules r;
  r.labelsToRowAxis = true;
  r.colouredRows = 2;
  r.colours = {0, 0, mapedit::SpanUnits::Exact};
  return r;
}

// EFI8 enrichment, engine-temperature group: ignition -20..20, injection
// -10..10, idle control 0..100 from row 3 on, the axis inside its word,
// changed texts rewritten, labels into the row axis, rows 1 and 2 coloured
// in whole units.
RowTextRules MiniEnrichment() {
  RowTextRules r;
  r.rangedRows = 2;
  r.rowRanges = {HundredthsRange{-2000, 2000}, HundredthsRange{-1000, 1000}};
  r.laterRows = HundredthsRange{0, 10000};
  r.axisRange = HundredthsRange{0, 65535};
  r.rewriteHeld = true;
  r.labelsToRowAxis = true;
  r.colouredRows = 2;
  return r;
}

// EFI8 enrichment, idle-by-TPS group: every row idle control.
RowTextRules MiniIdleGroup() {
  RowTextRules r = MiniEnrichment();
  r.rangedRows = 0;
  return r;
}

// EFI8 oxygen page: volts 0..5 on row 1, AFR 0..20 on every later row; the
// texts stay as typed; no colours.
RowTextRules MiniOxygen() {
  RowTextRules r;
  r.rangedRows = 1;
  r.rowRanges = {HundredthsRange{0, 500}};
  r.laterRows = HundredthsRange{0, 2000};
  return r;
}

class RowTexts : public ::testing::Test {
 protected:
  void SetUp() override {
    for (auto& row : texts)
      for (QString& t : row) t = QStringLiteral("x");
    for (std::int32_t& v : table.RowAxis) v = 77;
  }
  MapTable table;
  GridTexts texts;
};

TEST_F(RowTexts, ALoadWritesCellsAndColumnAxisInHundredthsAndLeavesLabelsAndTheRest) {
  const std::pair<std::int32_t, const char*> values[] = {{0, "0"},    {1200, "12"},      {1230, "12.30"},
                                                         {-5, "-0.05"}, {-1250, "-12.50"}, {65535, "655.35"}};
  constexpr int kColumns = 6;
  for (int c = 0; c < kColumns; ++c) {
    table.Cells[1][c] = values[c].first;
    table.ColumnAxis[c] = values[c].first;
  }
  for (const RowTextRules& rules : {V9TrimParameters(), MiniEnrichment(), MiniOxygen()}) {
    SetUp();
    LoadRowTexts(table, texts, 2, kColumns, rules);
    int c = 1;
    for (auto [v, text] : values) {
      EXPECT_EQ(texts[2][c], text) << v;
      EXPECT_EQ(texts[0][c++], text) << v;
    }
    // The labels, the caption and everything beyond the counts stay.
    EXPECT_EQ(texts[1][0], "x");
    EXPECT_EQ(texts[0][0], "x");
    EXPECT_EQ(texts[3][1], "x");
    EXPECT_EQ(texts[1][c], "x");
    EXPECT_EQ(texts[0][c], "x");
  }
}

struct SpanCase {
  const char* page;
  RowTextRules rules;
  int rows;
  double low, high;
};

// Row 1 -12.50, row 2 25.99, row 3 90: the coloured rows of the count
// decide the span, in the page's units.
TEST_F(RowTexts, TheColourSpanOfALoadCoversTheColouredRowsOfTheCount) {
  for (int c = 0; c < 3; ++c) {
    table.Cells[0][c] = -1250;
    table.Cells[1][c] = 2599;
    table.Cells[2][c] = 9000;
  }
  const SpanCase cases[] = {{"v9 enrichment", V9Enrichment(), 3, -12.5, 25.99},
                            {"mini enrichment", MiniEnrichment(), 3, -12, 25},
                            {"v9 trim, one row", V9TrimParameters(), 1, -12, 0},
                            {"oxygen", MiniOxygen(), 3, 0, 0}};
  for (const SpanCase& k : cases) {
    const mapedit::ColourSpan span = LoadRowTexts(table, texts, k.rows, 3, k.rules);
    EXPECT_DOUBLE_EQ(span.Low(), k.low) << k.page;
    EXPECT_DOUBLE_EQ(span.High(), k.high) << k.page;
  }
}

struct CellCase {
  int row;
  const char* text;
  std::int32_t v9Trim, v9Enrichment, mini, miniIdle;
  const char* miniShown;  // the text after an EFI8 enrichment store
};

TEST_F(RowTexts, AStoreHoldsEachRowInsideItsOwnRange) {
  const CellCase cases[] = {
      {1, "12.345", 1234, 1234, 1234, 1234, "12.345"},  // two decimals cut, a kept text stays
      {1, " 7 ", 700, 700, 700, 700, " 7 "},
      {1, "70", 6000, 7000, 2000, 7000, "20"},
      {1, "-25.5", -2550, -2550, -2000, 0, "-20"},
      {2, "-6", -500, -600, -600, 0, "-6"},
      {2, "12", 500, 1200, 1000, 1200, "10"},
      {2, "abc", 0, 0, 0, 0, "abc"},
      {3, "150", 15000, 15000, 10000, 10000, "100"},  // v9 trim: no range past row 2
      {3, "-1", -100, -100, 0, 0, "0"},
      {4, "0.05", 5, 5, 5, 5, "0.05"},
  };
  struct Page {
    RowTextRules rules;
    std::int32_t CellCase::*stored;
  };
  for (const Page& page : {Page{V9TrimParameters(), &CellCase::v9Trim}, Page{V9Enrichment(), &CellCase::v9Enrichment},
                           Page{MiniEnrichment(), &CellCase::mini}, Page{MiniIdleGroup(), &CellCase::miniIdle}}) {
    int c = 1;
    for (const CellCase& k : cases) texts[k.row][c++] = QString::fromLatin1(k.text);
    StoreRowTexts(texts, table, 4, c - 1, page.rules);
    c = 1;
    for (const CellCase& k : cases) {
      const std::int32_t expected = k.*page.stored;
      EXPECT_EQ(table.Cells[k.row - 1][c - 1], expected) << k.row << " " << k.text;
      // Only a page that rewrites shows what it stored; the others keep the
      // text as typed.
      const QString shown = page.stored == &CellCase::mini ? QString::fromLatin1(k.miniShown) : QString::fromLatin1(k.text);
      if (page.stored != &CellCase::miniIdle) {
        EXPECT_EQ(texts[k.row][c], shown) << k.row << " " << k.text;
      }
      ++c;
    }
  }
}

TEST_F(RowTexts, OnlyThePagesWithAnAxisRangeHoldTheColumnAxisAndRewriteIt) {
  const char* const axis[] = {"12.345", "-1", "700", "-40"};
  for (const RowTextRules& rules : {V9TrimParameters(), V9Enrichment(), MiniEnrichment()}) {
    for (int c = 1; c <= 4; ++c) texts[0][c] = QString::fromLatin1(axis[c - 1]);
    StoreRowTexts(texts, table, 1, 4, rules);
    EXPECT_EQ(table.ColumnAxis[0], 1234);
    EXPECT_EQ(texts[0][1], "12.345");
    if (rules.axisRange) {
      EXPECT_EQ(table.ColumnAxis[1], 0);
      EXPECT_EQ(table.ColumnAxis[2], 65535);
      EXPECT_EQ(table.ColumnAxis[3], 0);
      EXPECT_EQ(texts[0][2], "0");
      EXPECT_EQ(texts[0][3], "655.35");
    } else {
      EXPECT_EQ(table.ColumnAxis[1], -100);
      EXPECT_EQ(table.ColumnAxis[2], 70000);
      EXPECT_EQ(table.ColumnAxis[3], -4000);
      EXPECT_EQ(texts[0][2], "-1");
      EXPECT_EQ(texts[0][3], "700");
    }
  }
}

TEST_F(RowTexts, TheLabelsGoIntoTheRowAxisOnlyWhereThePageAsksAndOnlyForTheCount) {
  texts[1][0] = "Ignition";
  texts[2][0] = "12.7";
  texts[3][0] = "5";
  for (const RowTextRules& rules : {V9Enrichment(), MiniEnrichment(), V9TrimParameters(), MiniOxygen()}) {
    for (std::int32_t& v : table.RowAxis) v = 77;
    StoreRowTexts(texts, table, 2, 1, rules);
    if (rules.labelsToRowAxis) {
      EXPECT_EQ(table.RowAxis[0], 0);  // a word
      EXPECT_EQ(table.RowAxis[1], 12);
    } else {
      EXPECT_EQ(table.RowAxis[0], 77);
      EXPECT_EQ(table.RowAxis[1], 77);
    }
    EXPECT_EQ(table.RowAxis[2], 77);
    EXPECT_EQ(texts[1][0], "Ignition");
  }
}

TEST_F(RowTexts, TheColourSpanOfAStoreHoldsTheStoredValuesOfTheColouredRows) {
  texts[1][1] = "30";    // held at 20 (EFI8) and 30 (v9 trim: -60..60)
  texts[2][1] = "-70";   // held at -10 and -5
  texts[3][1] = "95";    // not coloured
  const SpanCase cases[] = {{"v9 trim", V9TrimParameters(), 3, -5, 30},
                            {"v9 enrichment", V9Enrichment(), 3, -70, 30},
                            {"mini enrichment", MiniEnrichment(), 3, -10, 20}};
  for (const SpanCase& k : cases) {
    const mapedit::ColourSpan span = StoreRowTexts(texts, table, k.rows, 1, k.rules);
    EXPECT_DOUBLE_EQ(span.Low(), k.low) << k.page;
    EXPECT_DOUBLE_EQ(span.High(), k.high) << k.page;
  }
}

TEST(HundredthsRange, LimitsInShownUnitsRoundToTheNearestHundredth) {
  const HundredthsRange volts = HundredthsRange::OfShown(0, 5);
  EXPECT_EQ(volts.low, 0);
  EXPECT_EQ(volts.high, 500);
  const HundredthsRange halves = HundredthsRange::OfShown(-0.125, 0.125);
  EXPECT_EQ(halves.low, -13);  // halves away from zero
  EXPECT_EQ(halves.high, 13);
  const HundredthsRange single = HundredthsRange::OfShown(-0.1f, 2.6f);
  EXPECT_EQ(single.low, -10);
  EXPECT_EQ(single.high, 260);
  EXPECT_EQ(single.Hold(-11), -10);
  EXPECT_EQ(single.Hold(261), 260);
  EXPECT_EQ(single.Hold(17), 17);
}

}  // namespace
}  // namespace common::exchange
