/*
 * Joins the enrichment grid window to the page logic, which knows the grid only through the
 * EnrichmentPageGrid interface. The adapter forwards each call to the grid's blocks, and the view
 * builds grid, adapter and page in that order before ServePage connects them. The view itself
 * handles relabelling, committing typed input and drawing the value boxes.
 */
#include "mini/pages/CpgMap9View.h"

#include "mini/core/FrameModel.h"

namespace mini {

namespace {

// The page's view of the enrichment grid's engine.
class TableXGridAccess : public EnrichmentPageGrid {
 public:
  explicit TableXGridAccess(EnrichmentTablesGrid& grid) : g_(grid) {}
  common::mapedit::GridTexts& Texts(int group) override { return Block(group).CellText; }
  int Columns() const override { return g_.ColumnCount; }
  void SetColumns(int columns) override { g_.ColumnCount = columns; }
  int GroupRows(int group) const override { return g_.Blocks[Index(group)].RowCount; }
  void SetGroupRows(int group, int rows) override { Block(group).RowCount = rows; }
  void SetColourRange(int group, double low, double high) override {
    Block(group).ColourMin = static_cast<float>(low);
    Block(group).ColourMax = static_cast<float>(high);
  }
  bool& RangeSelected() override { return g_.RangeSelected; }
  int CurrentGroup() const override { return Index(g_.ActiveBlock); }
  common::mapedit::BlockCorners Corners(int group) const override {
    const GridBlock& b = g_.Blocks[Index(group)];
    return {b.AnchorRow, b.AnchorColumn, b.CurrentRow, b.CurrentColumn};
  }
  int ColumnWidth() const override { return g_.GetColumnWidth(); }
  int RowHeight() const override { return g_.GetRowHeight(); }
  void SetLiveCursor(int group, int x, int y) override {
    Block(group).LiveMarkerX = x;
    Block(group).LiveMarkerY = y;
  }
  void SetBoxValue(int box, double value) override {
    // A box number out of range is ignored, whereas a group number out of range is moved to the
    // nearest group by Index.
    if (box >= 0 && box < kBoxes) g_.BoxValues[box] = value;
  }
  void SetTypedLimits(int mode, const double (&ranges)[3][2]) override {
    g_.ClampMode = mode;
    for (int k = 0; k < 3; ++k)
      g_.RowValueRange[k] = {static_cast<float>(ranges[k][0]), static_cast<float>(ranges[k][1])};
  }
  void SetHeaderSet(int set) override { g_.HeaderSet = set; }

 private:
  // Keeps every block access inside the array: group -1 reaches the first block, and kGroups the
  // last.
  static int Index(int group) { return GridBlock::Clamp(group, 0, kGroups - 1); }
  GridBlock& Block(int group) { return g_.Blocks[Index(group)]; }
  EnrichmentTablesGrid& g_;
};

}  // namespace

CpgMap9View::CpgMap9View(FrameModel& frame, QWidget* parent) : MapGridView(frame, parent) {
  Grid = new CTableXWnd(this);
  AdoptGrid(Grid);
  GridAccess = std::make_unique<TableXGridAccess>(*Grid);
  // The page keeps a reference to the adapter, so the adapter must exist first and outlive the
  // page.
  Page = std::make_unique<EnrichmentPage>(frame, *GridAccess);
  // One meter serves all the boxes, so each of its inputs is set again before drawing; a field
  // left out would show the previous box's value.
  Grid->DrawValueBox = [this](QPainter& p, ValueBox& box, const QRect& r) {
    InfoMeter.Text = box.Text;
    InfoMeter.TwoDecimals = box.TwoDecimals;
    InfoMeter.ScaleDivisor = box.Scale;
    InfoMeter.Value = box.Value;
    InfoMeter.FullScale = box.FullScale;
    InfoMeter.Colour = box.BarColour;
    // QRect's right and bottom are the last pixels inside: a box at left 10 of width 40 has right
    // 49, and the meter gets 50.
    InfoMeter.Draw(p, r.left(), r.top(), r.right() + 1, r.bottom() + 1);
  };
  ServePage(*Page, *Grid);
}

CpgMap9View::~CpgMap9View() = default;

void CpgMap9View::Relabel(const PageLabel& label) {
  // Stops at the shorter of the two lists, so groups without a new caption keep their old one.
  for (int g = 0; g < EnrichmentPageGrid::kGroups && g < static_cast<int>(label.captions.size()); ++g)
    GridAccess->Texts(g)[0][0] = label.captions[g];
  GridAccess->SetHeaderSet(label.gridValue);
}

void CpgMap9View::CommitSelection() {
  Grid->CommitSelection(true);
  // Dropping the range after the commit also makes TypingPending false, so the same typing is not
  // taken as pending again.
  Grid->RangeSelected = false;
}

}  // namespace mini
