/*
 * Runs the shared straight-line fills on a grid block, each with the same cell formats. The fills
 * work on the block's texts and touch no table, so a caller has to store the page afterwards for
 * its table to follow.
 */
#include "v9/pages/Interpolation.h"

#include "platform/NumberText.h"

namespace v9 {

// Built once, on the first call; the reference returned stays valid for the rest of the program.
const common::mapedit::CellFormats& InterpolationFormats() {
  // Axis cells take a half away from zero here: 0 to 5 over three cells
  // gives 0, 3, 5.
  static const common::mapedit::CellFormats formats{&platform::CutTwoDecimalsAs<platform::Cut::Trim>,
                                           &platform::WholeNumberAs<platform::Halves::AwayFromZero>,
                                           &platform::WholeNumberAs<platform::Halves::AwayFromZero>};
  return formats;
}

// The corners go over as they stand, anchor first. Nothing here sorts them, so the current cell
// may lie above or left of the anchor.
common::mapedit::BlockCorners CornersOf(const GridBlock& g) {
  return common::mapedit::BlockCorners{g.AnchorRow, g.AnchorColumn, g.CurrentRow, g.CurrentColumn};
}

void InterpolateRow(GridBlock& g, int first, int last) {
  common::mapedit::InterpolateRow(g.CellText, CornersOf(g), first, last, InterpolationFormats());
}

void InterpolateColumn(GridBlock& g, int first, int last) {
  common::mapedit::InterpolateColumn(g.CellText, CornersOf(g), first, last, InterpolationFormats());
}

void InterpolateAxis(GridBlock& g, bool rowAxis, int lo, int hi) {
  common::mapedit::InterpolateAxis(g.CellText, rowAxis, lo, hi, InterpolationFormats());
}

void InterpolateBlock(GridBlock& g) { common::mapedit::InterpolateBlock(g.CellText, CornersOf(g), InterpolationFormats()); }

bool InterpolateSelection(GridBlock& g, bool& rangeSelected) {
  return common::mapedit::InterpolateSelection(g.CellText, CornersOf(g), rangeSelected, InterpolationFormats());
}

}  // namespace v9
