// A value typed into a cell of one block of a stacked grid, then a press
// that does not place the anchor on another cell of that block: into
// another block, onto a cell that takes no anchor, beside the blocks. The
// typed cell is settled at once by the limits of its own row, as a click on
// another cell of its block would settle it, and the page is stored.
#include <gtest/gtest.h>

#include <functional>

#include "GridDriver.h"
#include "StackedGridFixture.h"
#include "TestSupport.h"

using gridtest::Stacked;

namespace {

struct PressCase {
  const char* what;
  int block, row, column;
  const char* typed;
  const char* shown;  // what the keystroke rules leave in the cell
  // The press: a cell of a block, or with block -1 a point in pixels.
  int pressBlock, pressRow, pressColumn;
  const char* settled;
};

template <class Grid>
void ExpectSettledByThePress(const PressCase& c) {
  SCOPED_TRACE(c.what);
  Stacked<Grid> g;
  g.Click(c.block, c.row, c.column);
  g.Type(QString::fromLatin1(c.typed));
  ASSERT_EQ(g.Text(c.block, c.row, c.column), QString::fromLatin1(c.shown));
  const int stores = g.frame.stores;
  if (c.pressBlock >= 0)
    g.Click(c.pressBlock, c.pressRow, c.pressColumn);
  else
    testsupport::ClickAt(g.grid, c.pressRow, c.pressColumn);
  EXPECT_EQ(g.Text(c.block, c.row, c.column), QString::fromLatin1(c.settled));
  EXPECT_GT(g.frame.stores, stores);
}

TEST(StackedGridPress, SettlesTheCellTypedIntoByItsOwnRow) {
  const PressCase parameters[] = {
      {"cold-start injection -5..5, then the wideband volts 0..5", 0, 2, 3, "-5.5", "-5.5", 2, 1, 4, "-5"},
      {"idle injection -10..10, then a label of the first block", 1, 1, 5, "5.", "5.", 0, 1, 0, "5"},
      {"cold-start injection, then the fixed point row", 0, 2, 6, "-5.5", "-5.5", 2, 0, 4, "-5"},
      {"idle control -100..100, then the typed cell itself", 1, 2, 4, "1.", "1.", 1, 2, 4, "1"},
  };
  for (const PressCase& c : parameters) ExpectSettledByThePress<v9::TrimParameterGrid>(c);

  const PressCase tuning[] = {
      {"ignition -5..5, then an injection cell", 1, 3, 3, "-5.5", "-5.5", 0, 5, 5, "-5"},
      {"injection -30..30, then an ignition cell", 0, 4, 4, "-30.", "-30.", 1, 2, 2, "-30"},
      {"ignition, then the corner of the injection map", 1, 6, 2, "2.", "2.", 0, 0, 0, "2"},
  };
  for (const PressCase& c : tuning) ExpectSettledByThePress<v9::TrimTuningGrid>(c);

  const PressCase enrichment[] = {
      {"engine-temperature injection -10..10, then the intake-air block", 0, 2, 3, "-10.", "-10.", 1, 1, 3,
       "-10"},
      {"intake-air ignition -20..20, then a label of the first block", 1, 1, 4, "7.", "7.", 0, 2, 0, "7"},
      {"engine-temperature ignition, then beside the blocks", 0, 1, 5, "3.", "3.", -1, 500, 100, "3"},
  };
  for (const PressCase& c : enrichment) ExpectSettledByThePress<v9::EnrichmentGrid>(c);
}

}  // namespace
