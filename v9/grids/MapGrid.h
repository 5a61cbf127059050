#pragma once
// The map grid: one MapTable shown as cell texts with its two axes, painted
// as a coloured grid with the anchor, the range, the AFR texts, the live
// marker and its trail, and edited by clicks, drags and typed characters.
// Column 0 is the row axis (whole numbers 0..200), row 0 the column axis
// (engine speed, whole numbers 0..17000), cell (0, 0) the caption; data
// cells are limited to ValueMin..ValueMax and show at most two decimals.
#include <array>
#include <functional>

#include "platform/TextCache.h"
#include "v9/grids/GridCore.h"

namespace v9 {

class MapGrid : public GridCore, public GridBlock {
 public:
  MapGrid();
  ~MapGrid() override;

  int BlockCount() const override { return 1; }
  GridBlock& Block(int) override { return *this; }
  using GridCore::Block;

  // Clamp range of typed data cells.
  float ValueMin = 0, ValueMax = 0;
  // Colour of the axis headers, 0..13.
  int HeaderStyle = 0;
  // Row line on which the marker rests without a live position: the
  // owner sets RowCount + 1, so it covers the last data row.
  int MarkerRestRow = 31;

  // Marker rectangles: record 0 the marker of the current paint, records 1
  // and up those of earlier paints, newest first.
  struct TrailRecord {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool operator==(const TrailRecord&) const = default;
  };
  static constexpr int kTrailCapacity = 1000;
  std::array<TrailRecord, kTrailCapacity> LiveTrail{};
  int TrailCount = 0;
  // Outlines drawn are those of records 1 to TrailLimit - 1.
  int TrailLimit = 20;

  static constexpr int kColumnAxisMax = 17000;
  static constexpr int kRowAxisMax = 200;

  // Cell size for a client rectangle: ColumnWidth and RowHeight.
  void LayoutCells(const QRect& client);
  void NormaliseSelection() override;
  // Where the live marker is drawn: the live position, or column 1 of the
  // resting row while there is none.
  TrailRecord LiveMarkerRect() const;
  // Records the marker of this paint in the trail; `drawOutline` is called
  // for each earlier position that is drawn.
  void StepTrail(const TrailRecord& marker,
                 const std::function<void(const TrailRecord&)>& drawOutline);

  void DrawTable(QPainter& painter, const QRect& client) override;

  void OnLButtonDown(int x, int y) override;
  void OnMouseMove(int x, int y) override;

  void CommitCell(bool leaving) override;
  void CommitSelection(bool leaving) override;
  // The commit rules applied to one text, by the position of the edit cell.
  QString NormaliseCellText(const QString& text, bool leaving);
  // The commit rules applied to one text, by the given cell's position.
  QString NormaliseCellText(const QString& text, bool leaving, int row, int column);

  // Adds `delta` to every cell of the selected range (Increase and
  // Decrease): data cells are limited to [min, max] and shown with at
  // most two decimals; axis cells keep their own limits and stay whole
  // numbers. Nothing changes without a range. Does not store the page.
  void StepSelection(double delta, float min, float max);

 protected:
  // The fill of a data cell by its value; false leaves the cell white.
  virtual bool HeatFill(double value, platform::COLORREF& colour) const;

 private:
  bool IsColumnAxis(int row) const { return row == 0; }
  bool IsRowAxis(int row, int column) const { return row != 0 && column == 0; }
  QString AxisText(int row, float value) const;

  platform::TextCache cellTexts_;
  platform::TextCache afrTexts_;
};

}  // namespace v9
