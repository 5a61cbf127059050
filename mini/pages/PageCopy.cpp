#include "mini/pages/PageCopy.h"

#include <algorithm>
#include <array>
#include <vector>

#include "mini/core/FrameModel.h"
#include "mini/core/TableSet.h"
#include "mini/app/PageInterface.h"
#include "mini/pages/EnrichmentPage.h"
#include "mini/pages/MapPageExchange.h"
#include "mini/pages/MapPageRules.h"
#include "common/exchange/RowTexts.h"
#include "common/exchange/TableTexts.h"
#include "platform/NumberText.h"

namespace mini {

namespace {

using common::exchange::GridCount;

// A table of the page on show and how its texts in the copy buffer read:
// the maps and the trim tables as a table (whole-number axes, a row axis),
// the enrichment groups by their rows (the axis in hundredths, no row
// axis).
struct CopySlot {
  MapTable* table;
  bool byRows;
  common::exchange::TextRules tableRules;
  common::exchange::RowTextRules rowRules;
};

std::vector<CopySlot> SlotsOf(FrameModel& f, int tab, int mapSet) {
  const std::optional<TableSet> set = TableSetOf(mapSet);
  if (!set) return {};
  std::vector<CopySlot> tables;
  switch (CopyLayoutOfTab(tab)) {
    case CopyLayout::Map: {
      const MapPageRules& page = *PageRulesOfTab(tab);
      tables.push_back({PageTable(f, page, mapSet), false, PageTextRules(page), {}});
      break;
    }
    case CopyLayout::Enrichment: {
      const std::array<MapTable*, 5> groups = f.EnrichmentTables(*set);
      for (int g = 0; g < static_cast<int>(groups.size()); ++g) {
        common::exchange::RowTextRules rules = CorrectionTextRules(g);
        // The copy carries no labels: the row axis stays.
        rules.labelsToRowAxis = false;
        tables.push_back({groups[g], true, {}, rules});
      }
      break;
    }
    case CopyLayout::Trim:
      tables.push_back({&OfSet(*set, f.TrimInjectionMapA, f.TrimInjectionMapB), false, {}, {}});
      tables.push_back({&OfSet(*set, f.TrimIgnitionMapA, f.TrimIgnitionMapB), false, {}, {}});
      break;
    case CopyLayout::None: break;
  }
  return tables;
}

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
    const int columns = GridCount(t.ColumnCount), rows = GridCount(t.RowCount);
    if (s.byRows)
      common::exchange::LoadRowTexts(t, f.CopyBuffer[g], rows, columns, s.rowRules);
    else
      common::exchange::LoadTableTexts(t, f.CopyBuffer[g], rows, columns, s.tableRules);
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
    const int columns = std::min(t.Columns(), f.CopyColumns[g]);
    const int rows = std::min(t.Rows(), f.CopyRows[g]);
    // A store rewrites a text it held; the copy stays as copied, so the
    // store reads texts of its own.
    common::mapedit::GridTexts texts;
    std::copy_n(&f.CopyBuffer[g][0][0], common::mapedit::kGridTexts * common::mapedit::kGridTexts, &texts[0][0]);
    if (s.byRows)
      common::exchange::StoreRowTexts(texts, t, rows, columns, s.rowRules);
    else
      common::exchange::StoreTableTexts(texts, t, rows, columns, s.tableRules);
  }
  if (PageView* view = f.PageViewOf(tab)) view->ReloadTables();
  f.CopyValid = 0;
  return true;
}

}  // namespace mini
