#pragma once
// The rules of the map pages: those of the main form's map tabs and the
// AFR monitor, and those of the five map pages no tab shows (their tables
// travel and are kept in files only): the tables each page shows, its grid
// settings, its limits and its texts.
#include <QString>

#include "common/mapedit/CellBlock.h"
#include "common/mapedit/Steps.h"
#include "mini/core/ParameterImage.h"
#include "mini/core/Tabs.h"

namespace mini {

struct MapPageRules {
  // The page's number among the frame's page dialogs: a tab's (Tabs.h) or
  // one no tab creates.
  int page;
  // The table of set A and of set B.
  MapTable ParameterImage::*tableA;
  MapTable ParameterImage::*tableB;
  // Grid settings at creation.
  int columns, rows;
  double cellMin, cellMax;  // shown units: the clamp of typed and stepped data cells
  const char* caption;
  int headerColourCode;
  bool decimalRowAxis;
  // Stored-value limits of the cells (shown value x 100).
  int storedMin, storedMax;
  // Row-axis limit of storing; the AFR monitor's row axis has none.
  int rowAxisLimit;
  bool rowAxisLimited;
  // The low and high of the colour range start here (hundredths).
  int colourStart;
  // The live cursor: none on the pages no tab creates; the load of the row
  // axis is the manifold pressure on the "INJ VE [Map]" tab, else the
  // throttle position.
  bool liveCursor;
  bool loadIsMap;
  // The tab that creates the page, from the tab table; -1: none.
  int tab = TabOfPage(page);
};

// The map pages and the AFR monitor by number; null for any other number.
const MapPageRules* PageRules(int page);
// The page of a map tab or the AFR monitor tab; null for the other tabs.
const MapPageRules* PageRulesOfTab(int tab);

// The table a page shows for `mapSet`: null when it picks no set
// (TableSet.h).
MapTable* PageTable(ParameterImage& image, const MapPageRules& page, int mapSet);

// The texts the page's commands write: data cells as cell texts, axis cells
// as whole numbers (page 8's row axis as cell texts).
const common::mapedit::CellFormats& EditFormats(const MapPageRules& page);

// Increase and Decrease: data cells within the page's limits; axis cells
// within the values a page carries (0..65535 for the speed axis, 0 to the
// row-axis limit for the load axis), written as a typed axis value is.
common::mapedit::StepRules StepRulesOf(const MapPageRules& page);

}  // namespace mini
