// The end of range typing before a command: the keystroke rules leave a
// text below the row's range in a typed range; the commit that comes
// before any command holds each cell to its row's range and stores the
// page, keeps the range for the command and lets the next key start a new
// value.
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "v9/grids/StackedGridFixture.h"

namespace {

using gridtest::Stacked;

template <class Grid>
void ExpectTypedRangeSettled(int block, int row, const char* typed, const char* settled) {
  Stacked<Grid> g;
  g.Drag(block, row, 2, row, 4);
  EXPECT_FALSE(g.grid.CommitPendingEdit());  // nothing typed yet
  g.Type(QString::fromLatin1(typed));
  EXPECT_EQ(g.Text(block, row, 3), typed);  // as the keystroke rules leave it
  const int stores = g.frame.stores;

  EXPECT_TRUE(g.grid.CommitPendingEdit());
  for (int c = 2; c <= 4; ++c) EXPECT_EQ(g.Text(block, row, c), settled) << c;
  EXPECT_GT(g.frame.stores, stores);
  EXPECT_TRUE(g.grid.RangeSelected);
  EXPECT_FALSE(g.grid.CommitPendingEdit());  // nothing typed since

  g.Type(QStringLiteral("1"));
  for (int c = 2; c <= 4; ++c) EXPECT_EQ(g.Text(block, row, c), "1") << c;
}

TEST(PendingEdit, ATypedRangeIsHeldToItsRowsRangeBeforeACommand) {
  {
    SCOPED_TRACE("trim parameters, cold start injection -5..5");
    ExpectTypedRangeSettled<v9::TrimParameterGrid>(0, 2, "-5.5", "-5");
  }
  {
    SCOPED_TRACE("trim tuning, ignition -5..5");
    ExpectTypedRangeSettled<v9::TrimTuningGrid>(1, 2, "-5.5", "-5");
  }
  {
    SCOPED_TRACE("enrichment, engine temperature injection -10..10");
    ExpectTypedRangeSettled<v9::EnrichmentGrid>(0, 2, "-10.", "-10");
  }
}

// A range dragged from a row caption before any click into its row: the
// keys still follow the edit cell's row, but each cell is held to the
// range of its own row before the command.
template <class Grid>
void ExpectCaptionRangeSettled(int row, const char* typed, const char* settled) {
  Stacked<Grid> g;
  g.Drag(0, row, 0, row, 4);
  g.Type(QString::fromLatin1(typed));
  EXPECT_EQ(g.Text(0, row, 3), typed);
  EXPECT_TRUE(g.grid.CommitPendingEdit());
  for (int c = 1; c <= 4; ++c) EXPECT_EQ(g.Text(0, row, c), settled) << c;
}

TEST(PendingEdit, ARangeDraggedFromACaptionIsHeldToItsOwnRowsRange) {
  {
    SCOPED_TRACE("enrichment, idle control 0..100, keys by ignition -20..20");
    ExpectCaptionRangeSettled<v9::EnrichmentGrid>(3, "-5", "0");
  }
  {
    SCOPED_TRACE("trim parameters, cold start injection -5..5, keys by time off -60..60");
    ExpectCaptionRangeSettled<v9::TrimParameterGrid>(2, "-50", "-5");
  }
}

}  // namespace
