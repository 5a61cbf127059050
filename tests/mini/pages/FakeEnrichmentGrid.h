#pragma once
// The enrichment page's grid without a window: the texts and state its
// grid window keeps, as the page sees them.
#include "FakeMapGrid.h"
#include "mini/pages/EnrichmentPage.h"
#include "mini/pages/EnrichmentPageGrid.h"

namespace pagetest {

class FakeEnrichmentGrid : public mini::EnrichmentPageGrid {
 public:
  FakeEnrichmentGrid() {
    for (auto& block : texts)
      for (auto& row : block)
        for (QString& s : row) s = QStringLiteral("0");
  }
  common::mapedit::GridTexts& Texts(int g) override { return texts[g]; }
  int Columns() const override { return columns; }
  void SetColumns(int c) override { columns = c; }
  int GroupRows(int g) const override { return rows[g]; }
  void SetGroupRows(int g, int r) override { rows[g] = r; }
  void SetColourRange(int g, double low, double high) override { colour[g][0] = low, colour[g][1] = high; }
  bool& RangeSelected() override { return selected; }
  int CurrentGroup() const override { return group; }
  common::mapedit::BlockCorners Corners(int g) const override { return corners[g]; }
  int ColumnWidth() const override { return width; }
  int RowHeight() const override { return 14; }
  void SetLiveCursor(int g, int x, int y) override { cursorX[g] = x, cursorY[g] = y; }
  void SetBoxValue(int box, double value) override { boxes[box] = value; }
  void SetTypedLimits(int mode, const double (&r)[3][2]) override {
    clampMode = mode;
    for (int k = 0; k < 3; ++k) ranges[k][0] = r[k][0], ranges[k][1] = r[k][1];
  }
  void SetHeaderSet(int set) override { headerSet = set; }

  // A range dragged in group g from (row, c1) to (row2, c2).
  void Select(int g, int row, int c1, int row2, int c2) {
    group = g;
    corners[g] = {row, c1, row2, c2};
    selected = true;
  }

  common::mapedit::GridTexts texts[5];
  int columns = 0, rows[5] = {};
  double colour[5][2] = {};
  bool selected = false;
  int group = 0;
  common::mapedit::BlockCorners corners[5];
  int width = 30;
  int cursorX[5] = {-1, -1, -1, -1, -1}, cursorY[5] = {-1, -1, -1, -1, -1};
  double boxes[12] = {};
  int clampMode = 0;
  double ranges[3][2] = {};
  int headerSet = -1;
};

// The enrichment page on a frame, created and loaded as its view does.
struct EnrichmentOnFrame {
  explicit EnrichmentOnFrame(int mapSet = 0) : page(frame, grid) {
    frame.PagesReady = 1;
    frame.MapSet = mapSet;
    frame.tab = 3;
    page.SetUpGrid();
    page.LoadTables();
  }
  mini::MapTable& table(int g) { return *mini::EnrichmentTablesOfSet(frame, frame.MapSet)[g]; }

  CountingFrame frame;
  FakeEnrichmentGrid grid;
  mini::EnrichmentPage page;
};

}  // namespace pagetest
