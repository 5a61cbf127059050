#pragma once
// The trim tuning grid: two maps of one shape stacked in one window, the
// injection trim (block 0) and the ignition trim (block 1), each with an
// engine-speed axis row (whole numbers 0..17000) and a %TPS axis column
// (whole numbers 0..150), coloured on a continuous blue-green-red scale
// between the block's limits, with the live AFR texts over the cells and a
// live marker per block.
#include <QString>

#include "platform/TextCache.h"
#include "v9/grids/CommitRules.h"
#include "v9/grids/GridCore.h"

namespace v9 {

class TrimTuningGrid : public FrameGrid<GridCore> {
 public:
  static constexpr int kBlocks = 2;
  static constexpr int kSpeedAxisMax = 17000;
  static constexpr int kTpsAxisMax = 150;

  TrimTuningGrid();
  ~TrimTuningGrid() override;

  int BlockCount() const override { return kBlocks; }
  GridBlock& Block(int index) override { return Blocks[GridBlock::Clamp(index, 0, kBlocks - 1)]; }
  using GridCore::Block;

  // Texts, AFR texts, row counts, selections, block tops and live markers
  // (x of the left edge, y of the bottom from the block top).
  GridBlock Blocks[kBlocks];
  int ColumnCount = 15;
  // The second block is shown.
  bool TwoBlocks = false;
  // Clamp limits of each block's data cells, also the ends of its colour
  // scale.
  ValueLimits RowLimits[kBlocks];
  QString BlockCaption[kBlocks];

  int Columns() const { return GridBlock::Clamp(ColumnCount, 1, 29); }
  int Rows(int block) const { return GridBlock::Clamp(Blocks[block].RowCount, 1, 29); }
  int BlockBottom(int block) const { return Blocks[block].BlockTop + (Rows(block) + 1) * RowHeight; }
  int GridRight() const { return (Columns() + 1) * ColumnWidth; }
  int ShownBlocks() const { return TwoBlocks ? 2 : 1; }

  // The colour of a value on the scale from `min` (blue) over the middle
  // (light green) to `max` (red).
  static platform::COLORREF ScaleColour(float v, float min, float max);

  void LayoutCells(const QRect& client);
  void NormaliseSelection() override;
  void DrawTable(QPainter& painter, const QRect& client) override;

  struct Box {
    int left, top, right, bottom;
    bool operator==(const Box&) const = default;
  };
  Box MarkerBox(int block) const;

  void OnLButtonDown(int x, int y) override;
  void OnMouseMove(int x, int y) override;

  void CommitCell(bool leaving) override;
  // Normalises the range of the active block and stores the page.
  void CommitSelection(bool leaving) override;
  QString NormaliseCellText(const QString& text, bool leaving);

 private:
  QString AxisText(const GridBlock& g, float v) const;

  platform::TextCache texts_;
};

}  // namespace v9
