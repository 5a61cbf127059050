#include "v9/pages/PageExchange.h"

#include <algorithm>

#include "common/mapedit/ColourSpan.h"
#include "platform/NumberText.h"
#include "v9/core/Defaults.h"
#include "v9/core/Tabs.h"
#include "v9/core/TextForms.h"

namespace v9 {

namespace {

int DataColumns(const MapTable& t) { return ClampCount(t.ColumnCount, GridBlock::kMaxCount); }
int DataRows(const MapTable& t) { return ClampCount(t.RowCount, GridBlock::kMaxCount); }

constexpr common::mapedit::ColourSpanRule kSpanRule{10000, 0, common::mapedit::SpanUnits::Whole};

ColourRange RangeOf(const common::mapedit::ColourSpan& span) {
  return ColourRange{static_cast<float>(span.Low()), static_cast<float>(span.High())};
}

}  // namespace

ColourRange LoadTableTexts(const MapTable& table, GridBlock& grid, int rows, int columns) {
  common::mapedit::ColourSpan range(kSpanRule);
  for (int i = 1; i <= rows; ++i) {
    for (int j = 1; j <= columns; ++j) {
      grid.CellText[i][j] = FormatTableInt(table.Cells[i - 1][j - 1]);
      range.Add(table.Cells[i - 1][j - 1]);
    }
  }
  for (int i = 1; i <= rows; ++i) grid.CellText[i][0] = platform::WholeNumber(table.RowAxis[i - 1]);
  for (int j = 1; j <= columns; ++j) grid.CellText[0][j] = platform::WholeNumber(table.ColumnAxis[j - 1]);
  return RangeOf(range);
}

ColourRange StoreTableTexts(GridBlock& grid, MapTable& table, int rows, int columns, int rowAxisLimit,
                            std::optional<ValueLimits> cellLimits) {
  common::mapedit::ColourSpan range(kSpanRule);
  for (int i = 1; i <= rows; ++i) {
    for (int j = 1; j <= columns; ++j) {
      std::int32_t v = ParseCellValue(grid.CellText[i][j]);
      if (cellLimits) v = HundredthsWithin(v, *cellLimits);
      table.Cells[i - 1][j - 1] = v;
      range.Add(v);
    }
  }
  for (int j = 1; j <= columns; ++j) table.ColumnAxis[j - 1] = platform::CAtoi(grid.CellText[0][j]);
  for (int i = 1; i <= rows; ++i) {
    std::int32_t v = platform::CAtoi(grid.CellText[i][0]);
    if (v > rowAxisLimit) {
      v = rowAxisLimit;
      grid.CellText[i][0] = platform::WholeNumber(v);
    }
    table.RowAxis[i - 1] = v;
  }
  return RangeOf(range);
}

ColourRange LoadTableIntoGrid(const MapTable& table, GridBlock& grid) {
  const ColourRange range = LoadTableTexts(table, grid, DataRows(table), DataColumns(table));
  // The counts go over as they are, so that storing gives them back; the
  // block keeps its own use of them inside the texts.
  grid.ColumnCount = table.ColumnCount;
  grid.RowCount = table.RowCount;
  return range;
}

ColourRange StoreGridIntoTable(GridBlock& grid, MapTable& table, int rowAxisLimit) {
  const ColourRange range = StoreTableTexts(grid, table, grid.Rows(), grid.Columns(), rowAxisLimit, std::nullopt);
  table.ColumnCount = grid.ColumnCount;
  table.RowCount = grid.RowCount;
  return range;
}

void CopyAfrAxes(const MapTable& injection, MapTable& afr) {
  const int columns = afr.Columns(), rows = afr.Rows();
  std::copy_n(injection.ColumnAxis, columns, afr.ColumnAxis);
  std::copy_n(injection.RowAxis, rows, afr.RowAxis);
}

float FillSurface(SurfaceData& s, const MapTable& t, float heightMin, float heightMax) {
  const int n = t.Columns(), m = t.Rows();
  float largest = heightMin;
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < m; ++j) {
      const float h = std::clamp(static_cast<float>(t.Cells[j][i]) / 100.0f, heightMin, heightMax);
      s.Height(i, j) = h;
      largest = std::max(largest, h);
    }
  }
  for (int i = 0; i < n; ++i) s.ColumnAxis[i] = static_cast<float>(t.ColumnAxis[i]);
  for (int j = 0; j < m; ++j) s.RowAxis[j] = static_cast<float>(t.RowAxis[j]);
  s.UpdateFlag = 1;
  s.ColumnCount = static_cast<float>(n);
  s.RowCount = static_cast<float>(m);
  s.RowCountCopy = static_cast<float>(m);
  s.ColumnSpan = static_cast<float>(t.ColumnAxis[n - 1]) - static_cast<float>(t.ColumnAxis[0]);
  s.RowSpan = static_cast<float>(t.RowAxis[0]) - static_cast<float>(t.RowAxis[m - 1]);
  return largest;
}

void CopyToOtherSet(const MapTable& from, MapTable& to) {
  std::copy(&from.Cells[0][0], &from.Cells[0][0] + MapTable::kMax * MapTable::kMax, &to.Cells[0][0]);
  std::copy(std::begin(from.ColumnAxis), std::end(from.ColumnAxis), to.ColumnAxis);
  std::copy(std::begin(from.RowAxis), std::end(from.RowAxis), to.RowAxis);
}

void ClearAfrOverlay(GridBlock& grid) {
  const QString none = QStringLiteral("0");
  for (auto& row : grid.AfrOverlay) std::fill(std::begin(row), std::end(row), none);
}

void ResetTablesForNew(ParameterImage& p, int tab, int mapSet) {
  using Reset = void (*)(ParameterImage&);
  auto bySet = [mapSet, &p](Reset a, Reset b) {
    if (mapSet == 0) a(p);
    else if (mapSet == 1) b(p);
  };
  switch (tab) {
    case kTabIgnitionTps: bySet(DefaultIgnitionTpsMapA, DefaultIgnitionTpsMapB); break;
    case kTabInjectionTps: bySet(DefaultInjectionTpsMapA, DefaultInjectionTpsMapB); break;
    case kTabInjectionKpa: bySet(DefaultInjectionKpaMapA, DefaultInjectionKpaMapB); break;
    case kTabInjectionDegree: DefaultInjectionTimingMap(p); break;
    case kTabEnrichment: bySet(DefaultEnrichmentSetA, DefaultEnrichmentSetB); break;
    case kTabSubThrottle: DefaultSubThrottleMap(p); break;
    case kTabAfrAnalyze: {
      MapTable* t = mapSet == 0 ? &p.AfrAnalyzeMapA : (mapSet == 1 ? &p.AfrAnalyzeMapB : nullptr);
      if (t) std::fill(&t->Cells[0][0], &t->Cells[0][0] + MapTable::kMax * MapTable::kMax, 0);
      break;
    }
    case kTabTrimParameter: DefaultTrimParameters(p); break;
    case kTabTrimTuning: bySet(DefaultTrimTuningSetA, DefaultTrimTuningSetB); break;
    case kTabQuickShifter: bySet(DefaultQuickShifterMapA, DefaultQuickShifterMapB); break;
    default: break;
  }
}

}  // namespace v9
