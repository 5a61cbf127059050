/*
 * Lets tests run a real MapPage with no grid window. The fake grid keeps what the page writes in
 * public fields, and tests change those fields to play the user's part. PageOnFrame ties a
 * counting frame, a grid and a page together, then sets the frame's state before it sets up and
 * loads the page, so a test starts with filled texts. Repaints are merely counted, which lets a
 * test take the difference around a call.
 */
#pragma once
// A map page's grid without a window: the texts and state a grid window
// keeps, as a page sees them.
#include "mini/core/FrameModel.h"
#include "mini/pages/MapPage.h"
#include "mini/pages/MapPageGrid.h"

namespace pagetest {

class FakeMapGrid : public mini::MapPageGrid {
 public:
  FakeMapGrid() {
    for (auto* t : {&texts, &afr})
      for (auto& row : *t)
        for (QString& s : row) s = QStringLiteral("0");
  }
  common::mapedit::GridTexts& Texts() override { return texts; }
  // Null tells the page that its grid has no second block of texts.
  common::mapedit::GridTexts* AfrTexts() override { return withAfr ? &afr : nullptr; }
  int Columns() const override { return columns; }
  int Rows() const override { return rows; }
  void SetCounts(int c, int r) override { columns = c, rows = r; }
  void SetColourRange(double low, double high) override { colourLow = low, colourHigh = high; }
  bool& RangeSelected() override { return selected; }
  common::mapedit::BlockCorners Corners() const override { return corners; }
  int ColumnWidth() const override { return 30; }
  int RowHeight() const override { return 16; }
  void SetLiveMarker(int left, int bottom) override { markerLeft = left, markerBottom = bottom; }
  void SetHeader(const QString& c, int code) override { texts[0][0] = c, headerCode = code; }
  void SetCellLimits(double min, double max) override { cellMin = min, cellMax = max; }
  // Plays a drag; the corners stay in drag order, so the current cell may lie before the anchor.
  void Select(int anchorRow, int anchorColumn, int currentRow, int currentColumn) {
    corners = {anchorRow, anchorColumn, currentRow, currentColumn};
    selected = true;
  }

  common::mapedit::GridTexts texts, afr;
  bool withAfr = true;
  int columns = 0, rows = 0;
  double colourLow = -1, colourHigh = -1;
  bool selected = false;
  common::mapedit::BlockCorners corners;
  int markerLeft = 1, markerBottom = 1;
  int headerCode = -1;
  double cellMin = 0, cellMax = 0;
};

// A frame without a window that counts the repaints asked of it.
class CountingFrame : public mini::FrameModel {
 public:
  CountingFrame() { DefaultAll(); }
  int CurrentTab() const override { return tab; }
  void RepaintPage(int, bool) override { ++repaints; }
  int tab = 0;
  int repaints = 0;
};

// One page on a frame, created and loaded as its view does.
struct PageOnFrame {
  explicit PageOnFrame(int pageNumber, int mapSet = 0) : page(*mini::PageRules(pageNumber), frame, grid) {
    frame.PagesReady = 1;
    frame.MapSet = mapSet;
    frame.tab = page.Rules.tab;
    // Page 10 has no AFR texts, and the grid must say so before the page first uses it.
    grid.withAfr = pageNumber != 10;
    page.SetUpGrid();
    page.LoadTables();
  }
  // Looks the table up anew on each call, so it follows a later change of MapSet.
  mini::MapTable& table() { return *mini::PageTable(frame, page.Rules, frame.MapSet); }

  // The page is built from the frame and the grid, so both must be declared before it.
  CountingFrame frame;
  FakeMapGrid grid;
  mini::MapPage page;
};

}  // namespace pagetest
