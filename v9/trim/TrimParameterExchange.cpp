#include "v9/trim/TrimParameterExchange.h"

#include <algorithm>
#include <cmath>

#include "common/exchange/RowTexts.h"
#include "platform/NumberText.h"
#include "v9/core/ValueRanges.h"
#include "v9/core/TextForms.h"
#include "v9/pages/Interpolation.h"
#include "v9/pages/LiveCell.h"
#include "v9/pages/PageExchange.h"

namespace v9 {

namespace {

constexpr int kBlocks = TrimParameterGrid::kBlocks;
constexpr int kWidebandBlock = 2;
// The table of each block.
constexpr MapTable ParameterImage::*kBlockTables[kBlocks] = {
    &ParameterImage::ColdStartTable, &ParameterImage::IdleStartTable, &ParameterImage::WidebandAfrTable};

// Each data row held inside the grid's limits of its row; the colour range
// spans the data rows and 0.
common::exchange::RowTextRules TextRulesOf(const TrimParameterGrid& grid, int block) {
  common::exchange::RowTextRules rules;
  rules.rangedRows = TrimParameterGrid::kDataRows;
  for (int r = 1; r <= TrimParameterGrid::kDataRows; ++r) {
    const ValueLimits limits = grid.Limits(block, r);
    rules.rowRanges[r - 1] = common::exchange::HundredthsRange::OfShown(limits.min, limits.max);
  }
  rules.colouredRows = TrimParameterGrid::kDataRows;
  return rules;
}

int Trunc(float v) {
  if (!std::isfinite(v)) return 0;
  return static_cast<int>(v);
}

}  // namespace

MapTable& TrimParameterTable(ParameterImage& p, int block) {
  return p.*kBlockTables[block == 0 || block == 1 ? block : kWidebandBlock];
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

  grid.ColumnCount = 15;
  for (int b = 0; b < kBlocks; ++b) {
    GridBlock& g = grid.Blocks[b];
    g.RowCount = 2;
    for (int r = 0; r < 3; ++r) g.CellText[r][0] = QString::fromUtf8(kCaptions[b][r]);
    for (int r = 0; r < 2; ++r) grid.RowLimits[b][r] = ShownLimits(RangesOf(kBlockTables[b]).Row(r));
  }
}

void LoadTrimParameters(const ParameterImage& image, TrimParameterGrid& grid) {
  for (int b = 0; b < kBlocks; ++b) {
    const MapTable& t = TrimParameterTable(image, b);
    GridBlock& g = grid.Blocks[b];
    g.SetColourSpan(common::exchange::LoadRowTexts(t, g.CellText, t.Rows(GridBlock::kMaxCount),
                                                   t.Columns(GridBlock::kMaxCount), TextRulesOf(grid, b)));
    if (b == 0) {
      // The three blocks are drawn with the cold-start table's columns.
      grid.ColumnCount = t.ColumnCount;
      g.RowCount = t.RowCount;
    }
  }
}

void StoreTrimParameters(TrimParameterGrid& grid, ParameterImage& image) {
  for (int b = 0; b < kBlocks; ++b) {
    MapTable& t = TrimParameterTable(image, b);
    GridBlock& g = grid.Blocks[b];
    // The grid's commit settles the text of a held value.
    g.SetColourSpan(common::exchange::StoreRowTexts(g.CellText, t, t.Rows(GridBlock::kMaxCount),
                                                    t.Columns(GridBlock::kMaxCount), TextRulesOf(grid, b)));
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
