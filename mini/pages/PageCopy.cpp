#include "mini/pages/PageCopy.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "mini/core/FrameModel.h"
#include "mini/app/PageInterface.h"
#include "mini/core/TextForms.h"
#include "mini/pages/EnrichmentPage.h"
#include "mini/pages/MapPageExchange.h"
#include "mini/pages/MapPageRules.h"
#include "platform/NumberText.h"

namespace mini {

namespace {

// Row 0 and column 0 of a buffer grid hold the axes.
constexpr int kMaxCount = 39;

struct CopySlot {
  MapTable* table;
  // Maps and trim tables: whole-number axes and a row axis; the enrichment
  // tables: axes in hundredths, no row axis.
  bool wholeAxes;
  // The range of the cells of a data row (from 1).
  HundredthsRange (*cellRange)(int group, int row);
  const MapPageRules* page;
};

HundredthsRange PageRange(const MapPageRules* page) {
  if (!page) return {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()};
  return {page->storedMin, page->storedMax};
}

std::vector<CopySlot> SlotsOf(FrameModel& f, int tab, int set) {
  if (set != 0 && set != 1) return {};
  std::vector<CopySlot> tables;
  switch (CopyLayoutOfTab(tab)) {
    case CopyLayout::Map: {
      const MapPageRules* page = PageRulesOfTab(tab);
      tables.push_back({PageTable(f, *page, set), true, nullptr, page});
      break;
    }
    case CopyLayout::Enrichment:
      for (MapTable* t : EnrichmentTablesOfSet(f, set))
        tables.push_back({t, false, [](int g, int r) { return RangeOf(CorrectionRowOf(g, r)); }, nullptr});
      break;
    case CopyLayout::Trim:
      tables.push_back({&ParameterImage::OfSet(set, f.TrimInjectionMapA, f.TrimInjectionMapB), true, nullptr,
                       nullptr});
      tables.push_back({&ParameterImage::OfSet(set, f.TrimIgnitionMapA, f.TrimIgnitionMapB), true, nullptr,
                       nullptr});
      break;
    case CopyLayout::None: break;
  }
  return tables;
}

int Count(int tableCount) { return std::clamp(tableCount, 1, kMaxCount); }

QString AxisText(std::int32_t v, bool whole) { return whole ? platform::WholeNumber(v) : FormatCopyCell(v); }
std::int32_t AxisValue(const QString& text, bool whole) { return whole ? platform::CAtoi(text) : ParseCellText(text); }


}  // namespace

CopyLayout CopyLayoutOfTab(int tab) {
  const TabInfo* t = TabInfoOf(tab);
  return t ? t->copy : CopyLayout::None;
}

QString FormatCopyCell(std::int32_t v) { return FormatTableInt(v); }

bool CopyPage(FrameModel& f) {
  if (!f.PagesReady) return false;
  const int tab = f.CurrentTab();
  const std::vector<CopySlot> tables = SlotsOf(f, tab, f.MapSet);
  if (tables.empty()) return false;
  // The page's typed edit settled before its tables are read; a selected
  // range stays selected.
  f.CommitPendingEdit();
  for (int g = 0; g < static_cast<int>(tables.size()); ++g) {
    const CopySlot& s = tables[g];
    const MapTable& t = *s.table;
    auto& grid = f.CopyBuffer[g];
    const int columns = Count(t.ColumnCount), rows = Count(t.RowCount);
    for (int r = 1; r <= rows; ++r)
      for (int c = 1; c <= columns; ++c) grid[r][c] = FormatCopyCell(t.Cells[r - 1][c - 1]);
    if (s.wholeAxes)
      for (int r = 1; r <= rows; ++r) grid[r][0] = AxisText(t.RowAxis[r - 1], true);
    for (int c = 1; c <= columns; ++c) grid[0][c] = AxisText(t.ColumnAxis[c - 1], s.wholeAxes);
    f.CopyColumns[g] = columns;
    f.CopyRows[g] = rows;
  }
  f.CopyLayout = static_cast<int>(CopyLayoutOfTab(tab));
  f.CopyValid = 1;
  return true;
}

bool PastePage(FrameModel& f) {
  if (!f.PagesReady || !f.CopyValid) return false;
  const int tab = f.CurrentTab();
  if (static_cast<int>(CopyLayoutOfTab(tab)) != f.CopyLayout) return false;
  const std::vector<CopySlot> tables = SlotsOf(f, tab, f.MapSet);
  if (tables.empty()) return false;
  // The page's typed edit settled before its tables are replaced; a
  // selected range stays selected through the reload that follows.
  f.CommitPendingEdit();
  for (int g = 0; g < static_cast<int>(tables.size()); ++g) {
    const CopySlot& s = tables[g];
    MapTable& t = *s.table;
    const auto& grid = f.CopyBuffer[g];
    const int columns = std::min(t.Columns(), f.CopyColumns[g]);
    const int rows = std::min(t.Rows(), f.CopyRows[g]);
    for (int r = 1; r <= rows; ++r) {
      const HundredthsRange range = s.cellRange ? s.cellRange(g, r) : PageRange(s.page);
      for (int c = 1; c <= columns; ++c) t.Cells[r - 1][c - 1] = range.Hold(ParseCellText(grid[r][c]));
    }
    if (!s.wholeAxes) {
      // Hundredths axes travel in words: held as the page's store holds them.
      for (int c = 1; c <= columns; ++c) t.ColumnAxis[c - 1] = kAxisWordRange.Hold(AxisValue(grid[0][c], false));
      continue;
    }
    for (int c = 1; c <= columns; ++c) t.ColumnAxis[c - 1] = AxisValue(grid[0][c], true);
    for (int r = 1; r <= rows; ++r) {
      std::int32_t v = AxisValue(grid[r][0], true);
      if (s.page && s.page->rowAxisLimited) v = std::min(v, s.page->rowAxisLimit);
      t.RowAxis[r - 1] = v;
    }
  }
  if (PageView* view = f.PageViewOf(tab)) view->ReloadTables();
  f.CopyValid = 0;
  return true;
}

}  // namespace mini
