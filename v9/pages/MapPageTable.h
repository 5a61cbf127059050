#pragma once
// The map pages (every tab but the enrichment and trim tabs): which tables each page shows, its
// sizes, captions, header colours and 3D z rule, and the value range and
// row-axis limit its table's ranges give it. The tab table says which table-menu commands a page answers.
#include "v9/core/ParameterImage.h"
#include "v9/core/Tabs.h"
#include "v9/core/ValueRanges.h"

namespace v9 {

// How the z range of the 3D surface follows from the colour range when a
// page stores its table.
enum class StoredZRule {
  // z from ColourMin (set A) or 0 (set B) to ColourMax, span ColourMax.
  SetAMinOrZero,
  // z from ColourMin to ColourMax, span ColourMax - ColourMin.
  MinToMax,
  // z from ColourMin to ColourMax, span ColourMax.
  MinToMaxSpanMax,
};

struct MapPageInfo {
  TabId tab;
  // Caption cell and header style at creation, for set A and for set B.
  const char* captionAtCreation;
  const char* captionA;
  const char* captionB;
  int headerAtCreation, headerA, headerB;
  // Data columns and rows at creation (each load takes the table's own).
  int columns, rows;
  // The table of set A and of set B (the same for a page with one table).
  MapTable ParameterImage::*tableA;
  MapTable ParameterImage::*tableB;
  // Clamp range of typed, increased and decreased data cells, which also
  // holds the 3D heights; and the row-axis limit that storing applies, in
  // either set. Both are the ranges a file holds the table to (WithRanges).
  float valueMin = 0, valueMax = 0;
  int rowAxisLimit = 0;
  // The load of the row axis is the manifold pressure (else the TPS).
  bool loadIsMap;
  // The AFR-Analyze page: read-only grid, live AFR into the cell texts,
  // axes copied from the injection-by-TPS map.
  bool afrAnalyze;
  // A loaded datalog's AFRs are laid over the grid, over set A's table
  // whatever the set on show.
  bool showsLogAfr;
  // The z rule of storing.
  StoredZRule storedZ;

  bool HasSets() const { return tableA != tableB; }
  // The hundredths a cell steps by as the page's table travels to the ECU
  // (CellHundredthsPerWord of its ECU page; 1 for a page that never
  // travels): typed, stepped and interpolated values settle on it.
  int CellStep() const;
  // Row line on which the live marker rests: below the last data row.
  int MarkerRestRow() const { return rows + 1; }
};

// The page with its cell and row-axis limits taken from the ranges its
// tables share.
constexpr MapPageInfo WithRanges(MapPageInfo page) {
  const TableRanges& r = common::files::SetRangesOf(kTableRanges, page.tableA, page.tableB);
  page.valueMin = static_cast<float>(ShownMin(r.cells[0]));
  page.valueMax = static_cast<float>(ShownMax(r.cells[0]));
  page.rowAxisLimit = r.rowRange.max;
  return page;
}

// The page of a tab, or null for the enrichment and trim tabs.
const MapPageInfo* MapPageOf(int tab);

// The page's table for a map set (PickBySet); a page with one table uses
// it whatever the set. Null on a page with two sets for a set that is
// neither: the page then loads, stores and marks nothing.
MapTable* PageTable(ParameterImage& image, const MapPageInfo& page, int mapSet);
// The table of the other set (the same table on a page without sets).
MapTable* OtherSetTable(ParameterImage& image, const MapPageInfo& page, int mapSet);

}  // namespace v9
