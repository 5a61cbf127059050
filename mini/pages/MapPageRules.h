#pragma once
// The rules of the map pages: those of the main form's map tabs and the
// AFR monitor: the tables each page shows, its grid settings, its limits
// and its texts.
#include <QString>

#include "common/mapedit/CellBlock.h"
#include "common/mapedit/Steps.h"
#include "mini/core/ParameterImage.h"
#include "mini/core/Tabs.h"
#include "mini/core/ValueRanges.h"

namespace mini {

struct MapPageRules {
  // The page's number among the frame's page dialogs (Tabs.h).
  int page;
  // The table of set A and of set B.
  MapTable ParameterImage::*tableA;
  MapTable ParameterImage::*tableB;
  // Grid settings at creation.
  int columns, rows;
  const char* caption;
  int headerColourCode;
  // Storing limits the row axis; the AFR monitor's row axis has no limit.
  bool rowAxisLimited;
  // The load of the live cursor's row axis is the manifold pressure on the
  // "INJ VE [Map]" tab, else the throttle position.
  bool loadIsMap;
  // The limits the ranges of the page's table give it (WithRanges): the
  // clamp of typed and stepped data cells in shown units, the same as
  // stored values (shown value x 100), and the row-axis limit.
  double cellMin = 0, cellMax = 0;
  int storedMin = 0, storedMax = 0;
  int rowAxisLimit = 0;
  // The tab that creates the page, from the tab table.
  int tab = TabOfPage(page);
};

// The page with its limits taken from the ranges its tables share.
constexpr MapPageRules WithRanges(MapPageRules page) {
  const HeldRange cells = common::files::SetRangesOf(kTableRanges, page.tableA, page.tableB).cells[0];
  page.cellMin = ShownMin(cells);
  page.cellMax = ShownMax(cells);
  page.storedMin = cells.min;
  page.storedMax = cells.max;
  page.rowAxisLimit = RangesOf(page.tableA).rowRange.max;
  return page;
}

// The map pages and the AFR monitor by number; null for any other number.
const MapPageRules* PageRules(int page);
// The page of a map tab or the AFR monitor tab; null for the other tabs.
const MapPageRules* PageRulesOfTab(int tab);

// The table a page shows for `mapSet`: null when it picks no set
// (TableSet.h).
MapTable* PageTable(ParameterImage& image, const MapPageRules& page, int mapSet);

// The texts the page's commands write: data cells as cell texts, axis cells
// as whole numbers.
const common::mapedit::CellFormats& EditFormats(const MapPageRules& page);

// Increase and Decrease: data cells within the page's limits; axis cells
// within the values a page carries (0..65535 for the speed axis, 0 to the
// row-axis limit for the load axis), written as a typed axis value is.
common::mapedit::StepRules StepRulesOf(const MapPageRules& page);

}  // namespace mini
