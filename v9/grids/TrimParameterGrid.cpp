#include "v9/grids/TrimParameterGrid.h"

#include <QPainter>
#include <QRect>
#include <algorithm>

#include "platform/Gdi.h"
#include "v9/core/TextForms.h"
#include "v9/grids/HeatBands.h"
#include "platform/NumberText.h"

namespace v9 {

using platform::COLORREF;
using common::grids::kGridBlack;
using common::grids::kGridLightPen;
using common::grids::kGridMarkerRed;
using common::grids::kGridWhite;

namespace {

constexpr COLORREF kAxisYellow = 0x00FFFF;
constexpr COLORREF kLabelColumn = 0xF0B000;

}  // namespace

const char* const TrimParameterGrid::kBlockCaptions[kBlocks] = {"Cold Start", "Idle Start",
                                                                "WB-AFR"};

TrimParameterGrid::TrimParameterGrid()
    : FrameBound(kBlocks),
      cellTexts_(platform::MakeFont(QStringLiteral("Tahoma"), 14, 400)),
      labelTexts_(platform::MakeFont(QStringLiteral("Tahoma"), 13, 700)) {
  Typing.countCellKeys = false;
  ColumnCount = 15;
  LeftMargin = 50;
  // A click leaves a typed range as it is; the WB-AFR axis is fixed.
  Rules.commitRangeOnPress = false;
  Rules.rightEdgeInside = true;
  Rules.fixedAxisTable = 2;
  Keys.rowAxisMax = kAxisMax;
  StartTables(kDataRows, 2, 1);
  Blocks[0].BlockTop = 20;
}

TrimParameterGrid::~TrimParameterGrid() = default;

ValueLimits TrimParameterGrid::Limits(int block, int row) const {
  if (block < 0 || block >= kBlocks || row < 1 || row > kDataRows) return {};
  return RowLimits[block][row - 1];
}

int TrimParameterGrid::RowHeightFor(int top, int bottom) const {
  return bottom > 51 ? 16 : (bottom - top) / (Rows(0) + 1);
}

void TrimParameterGrid::PlaceBlocks() {
  const int tops[kBlocks] = {20, 3 * RowHeight + 55, 7 * (RowHeight + 10)};
  for (int b = 0; b < kBlocks; ++b) Blocks[b].BlockTop = tops[b];
}

TrimParameterGrid::Box TrimParameterGrid::MarkerBox(int block) const {
  const int X = LeftMargin, W = ColumnWidth, H = RowHeight;
  const GridBlock& g = Blocks[block == 0 ? 0 : 1];
  const int top = g.BlockTop;
  if (!LiveValid()) return {X + W, top + H - 1, X + 2 * W, top + 3 * H};
  const int bottom = top + g.LiveMarkerY;
  const int markerTop = bottom - 2 * H - (block == 0 ? 0 : 1);
  return {X + g.LiveMarkerX, markerTop, X + g.LiveMarkerX + W, bottom};
}

void TrimParameterGrid::DrawTable(QPainter& p, const QRect& client) {
  LayoutCells(client);
  const int left = client.left();
  const int X = LeftMargin, W = ColumnWidth, H = RowHeight;
  const int n = Columns();
  const int right = GridRight();
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);

  platform::DrawRectangle(p, left, 0, right, BlockBottom(0), kGridLightPen, kGridWhite);
  platform::DrawRectangle(p, left, Blocks[0].BlockTop, right, BlockBottom(1), kGridLightPen,
                          kGridWhite);
  platform::DrawRectangle(p, left, Blocks[1].BlockTop, right, BlockBottom(2), kGridLightPen,
                          kGridWhite);

  NormaliseSelection();
  for (int b = 0; b < kBlocks; ++b) {
    const GridBlock& g = Blocks[b];
    const int top = g.BlockTop, bottom = BlockBottom(b), rows = Rows(b);
    const bool active = b == ActiveBlock;

    platform::FillRect(p, X + W, top, right, top + H, kAxisYellow);
    platform::FillRect(p, 0, top, X + W, bottom, kLabelColumn);
    labelTexts_.TextOut(p, 5, top - 18, QString::fromLatin1(kBlockCaptions[b]), kGridBlack);

    for (int r = 1; r <= rows; ++r) {
      for (int c = 1; c <= n; ++c) {
        const int band = HeatBandPrecise(platform::TextToDouble(g.CellText[r][c]), g.ColourMin, g.ColourMax);
        if (band != 0)
          platform::FillRect(p, X + c * W, top + r * H, X + (c + 1) * W, top + (r + 1) * H,
                             HeatBandColour(band));
      }
    }

    const GridBlock::Range range = g.SelectionRange();
    FillSelection(p, b, 1);
    common::grids::DrawRuling(p, common::grids::Ruling{FrameOf(b), left, top, top, false});

    for (int r = 0; r <= rows; ++r) {
      const int y = top + r * H;
      for (int c = 0; c <= n; ++c) {
        const QString& text = g.CellText[r][c];
        if (c == 0) {
          labelTexts_.TextOut(p, 5, y, text, kGridBlack);
          continue;
        }
        COLORREF colour = kGridBlack;
        if (active && r != 0 && (g.IsAnchor(r, c) || (RangeSelected && range.Contains(r, c))))
          colour = kGridWhite;
        cellTexts_.TextOut(p, X + c * W + W / 2 - 4 * static_cast<int>(text.size()), y, text,
                           colour);
      }
    }
  }

  if (LiveMarkerOn) {
    for (int b = 0; b < 2; ++b) {
      const Box m = MarkerBox(b);
      DrawOutline(p, m.left, m.top, m.right, m.bottom, kGridMarkerRed, 3);
    }
  }
  p.restore();
}

}  // namespace v9
