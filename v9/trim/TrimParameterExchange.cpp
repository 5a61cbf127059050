#include "v9/trim/TrimParameterExchange.h"

#include <algorithm>
#include <cmath>

#include "common/mapedit/ColourSpan.h"
#include "platform/NumberText.h"
#include "v9/core/TextForms.h"
#include "v9/pages/Interpolation.h"
#include "v9/pages/LiveCell.h"

namespace v9 {

namespace {

constexpr int kBlocks = TrimParameterGrid::kBlocks;
constexpr int kWidebandBlock = 2;

// Counts of a table kept inside the block's texts.
int TextColumns(const MapTable& t) { return ClampCount(t.ColumnCount, GridBlock::kMaxCount); }
int TextRows(const MapTable& t) { return ClampCount(t.RowCount, GridBlock::kMaxCount); }

int Trunc(float v) {
  if (!std::isfinite(v)) return 0;
  return static_cast<int>(v);
}

}  // namespace

MapTable& TrimParameterTable(ParameterImage& p, int block) {
  switch (block) {
    case 0: return p.ColdStartTable;
    case 1: return p.IdleStartTable;
    default: return p.WidebandAfrTable;
  }
}

const MapTable& TrimParameterTable(const ParameterImage& p, int block) {
  return TrimParameterTable(const_cast<ParameterImage&>(p), block);
}

void ConfigureTrimParameterGrid(TrimParameterGrid& grid) {
  static const char* const kCaptions[kBlocks][3] = {
      {"ECT [°c]", "TimeOff (Sec)", "Injection (mSec)"},
      {"ECT [°c]", "Injection", "Idle Control"},
      {"Point", "Voltage", "AFR"},
  };
  static const ValueLimits kLimits[kBlocks][2] = {
      {{-60, 60}, {-5, 5}}, {{-10, 10}, {-100, 100}}, {{0, 5}, {0, 20}}};
  grid.ColumnCount = 15;
  for (int b = 0; b < kBlocks; ++b) {
    GridBlock& g = grid.Blocks[b];
    g.RowCount = 2;
    for (int r = 0; r < 3; ++r) g.CellText[r][0] = QString::fromUtf8(kCaptions[b][r]);
    for (int r = 0; r < 2; ++r) grid.RowLimits[b][r] = kLimits[b][r];
  }
}

void LoadTrimParameters(const ParameterImage& image, TrimParameterGrid& grid) {
  for (int b = 0; b < kBlocks; ++b) {
    const MapTable& t = TrimParameterTable(image, b);
    GridBlock& g = grid.Blocks[b];
    const int n = TextColumns(t), m = TextRows(t);
    common::mapedit::ColourSpan span;
    for (int r = 1; r <= m; ++r) {
      for (int c = 1; c <= n; ++c) {
        g.CellText[r][c] = FormatTableInt(t.Cells[r - 1][c - 1]);
        if (r <= 2) span.Add(ParseCellValue(g.CellText[r][c]));
      }
    }
    for (int c = 1; c <= n; ++c) g.CellText[0][c] = FormatTableInt(t.ColumnAxis[c - 1]);
    if (b == 0) {
      // The three blocks are drawn with the cold-start table's columns.
      grid.ColumnCount = t.ColumnCount;
      g.RowCount = t.RowCount;
    }
    g.SetColourSpan(span);
  }
}

void StoreTrimParameters(TrimParameterGrid& grid, ParameterImage& image) {
  for (int b = 0; b < kBlocks; ++b) {
    MapTable& t = TrimParameterTable(image, b);
    GridBlock& g = grid.Blocks[b];
    const int n = TextColumns(t), m = TextRows(t);
    common::mapedit::ColourSpan span;
    for (int r = 1; r <= m; ++r) {
      for (int c = 1; c <= n; ++c) {
        std::int32_t v = ParseCellValue(g.CellText[r][c]);
        if (r <= TrimParameterGrid::kDataRows) {
          // Held to the row's range; the grid's commit settles the text.
          v = HundredthsWithin(v, grid.Limits(b, r));
          span.Add(v);
        }
        t.Cells[r - 1][c - 1] = v;
      }
    }
    for (int c = 1; c <= n; ++c) t.ColumnAxis[c - 1] = ParseCellValue(g.CellText[0][c]);
    g.SetColourSpan(span);
  }
}

int TemperatureMarkerX(float v, const std::int32_t* axis, int n, float w) {
  if (n < 1) return Trunc(w);
  const LiveColumn hit = FindLiveColumn(v, axis, n, w);
  // An axis that does not rise (or a temperature that is not a number)
  // leaves the search without a column: the marker stays in the table.
  return std::clamp(hit.column == 0 ? Trunc(w) : hit.x, Trunc(w), Trunc(static_cast<float>(n) * w));
}

void TrackTrimParameterLive(TrimParameterGrid& grid, const ParameterImage& image, float liveEct) {
  const float v = liveEct * 100.0f;
  const float w = static_cast<float>(grid.ColumnWidth), h = static_cast<float>(grid.RowHeight);
  for (int b = 0; b < 2; ++b) {
    const MapTable& t = TrimParameterTable(image, b);
    GridBlock& g = grid.Blocks[b];
    g.LiveMarkerX = TemperatureMarkerX(v, t.ColumnAxis, t.Columns(), w);
    g.LiveMarkerY = Trunc(3 * h);
  }
}

bool InterpolateTrimParameters(TrimParameterGrid& grid) {
  // A range stays in its anchor's row, as every paint puts it.
  grid.NormaliseSelection();
  return InterpolateSelection(grid.Active(), grid.RangeSelected);
}

void StepTrimParameters(TrimParameterGrid& grid, double delta) {
  grid.NormaliseSelection();
  if (!grid.RangeSelected) return;
  const int b = GridBlock::Clamp(grid.ActiveBlock, 0, kBlocks - 1);
  GridBlock& g = grid.Blocks[b];
  const GridBlock::Range range = g.SelectionRange();
  for (int row = range.firstRow; row <= range.lastRow; ++row) {
    for (int col = range.firstColumn; col <= range.lastColumn; ++col) {
      if (col == 0) continue;  // the row captions
      QString& cell = g.Cell(row, col);
      const double v = platform::TextToDouble(cell) + delta;
      if (row == 0) {
        // Engine temperatures stay whole degrees as the grid takes them;
        // the wideband block's point numbers are not edited.
        if (b != kWidebandBlock)
          cell = platform::WholeNumber(std::clamp(v, 0.0, double(TrimParameterGrid::kAxisMax)),
                                       platform::Halves::ToEven);
      } else if (row <= TrimParameterGrid::kDataRows) {
        const ValueLimits lim = grid.Limits(b, row);
        cell = platform::CutTwoDecimals(std::clamp(v, double(lim.min), double(lim.max)), platform::Cut::Trim);
      }
    }
  }
}

}  // namespace v9
