// The oxygen characteristic grid and the step dialog.
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include "MiniGridFixture.h"
#include "TestSupport.h"
#include "mini/grids/CMapFillDataDlg.h"
#include "mini/grids/CTableEditWnd.h"

namespace {

// The oxygen view: its StoreTables takes the whole grid into the table (in
// hundredths, as the view does) and counts.
class OxygenView : public mini::PageView {
 public:
  // Keeps a reference only, so the grid must outlive the view. OxygenPage ensures this by
  // declaring the grid first.
  explicit OxygenView(mini::OxygenTableGrid& grid) : grid_(grid) {}
  // Cells count from 1, as row 0 and column 0 hold the points and labels, while the table counts
  // from 0: cell (2, 4) goes to table[1][3].
  void StoreTables() override {
    ++stores;
    for (int r = 1; r <= 2; ++r)
      for (int c = 1; c <= 30; ++c) table[r - 1][c - 1] = grid_.Blocks[0].Cell(r, c);
  }
  void Repaint() override { widget.update(); }
  int stores = 0;
  QString table[2][30];
  QWidget widget;

 private:
  mini::OxygenTableGrid& grid_;
};

// The first range belongs to the volt row and the second to the AFR row. The paint at the end is
// needed because it lays the cells out, and X and Y read the sizes it leaves in the grid.
struct OxygenPage {
  OxygenPage() : view(grid) {
    grid.ClampMode = 2;
    grid.RowValueRange[0] = {0, 5};
    grid.RowValueRange[1] = {0, 20};
    grid.OwnerView = &view;
    minigrid::Paint(grid, 1600, 400);
  }
  // The middle of a column, with column 0 being the labels.
  int X(int c) const { return grid.DrawRect.left() + c * grid.ColumnWidth + grid.ColumnWidth / 2; }
  int Y(int r) const { return grid.DrawRect.top() + r * grid.RowHeight + grid.RowHeight / 2; }
  void Click(int r, int c) {
    grid.OnLButtonDown(X(c), Y(r));
    grid.OnLButtonUp(X(c), Y(r));
  }
  void Type(const QString& keys) {
    for (QChar k : keys) grid.OnChar(k.unicode());
  }
  mini::OxygenTableGrid grid;
  OxygenView view;
};

TEST(OxygenGrid, LayoutInsideTheMargins) {
  OxygenPage page;
  EXPECT_EQ(page.grid.DrawRect, QRect(QPoint(10, 10), QPoint(1590, 390)));
  // The margins leave 1590 - 10 = 1580 pixels for 31 columns, which gives 50. QRect::width()
  // counts both edge pixels, and its 1581 would give 51.
  EXPECT_EQ(page.grid.GetColumnWidth(), 50);
  EXPECT_EQ(page.grid.GetRowHeight(), 18);
  EXPECT_EQ(page.grid.Columns(), 30);
}

struct OxygenCase {
  int row;
  const char* typed;
  const char* settled;
};

class OxygenClamps : public ::testing::TestWithParam<OxygenCase> {};

TEST_P(OxygenClamps, VoltAndAfrSettleInsideTheirRows) {
  const OxygenCase& c = GetParam();
  OxygenPage page;
  page.Click(c.row, 6);
  page.Type(QString::fromLatin1(c.typed));
  // The click on another cell settles the typed one. Both the grid's cell and the view's copy must
  // then hold the settled text, so the commit has to store after it clamps.
  page.Click(1, 9);
  EXPECT_EQ(page.grid.Blocks[0].Cell(c.row, 6), QString::fromLatin1(c.settled));
  EXPECT_EQ(page.view.table[c.row - 1][5], QString::fromLatin1(c.settled));
}

INSTANTIATE_TEST_SUITE_P(Cases, OxygenClamps,
                         ::testing::Values(OxygenCase{1, "7", "5"}, OxygenCase{2, "25", "20"},
                                           OxygenCase{1, "4.567", "4.56"},
                                           OxygenCase{1, "-1", "0"}, OxygenCase{2, "x", "0"}));

TEST(OxygenGrid, EveryKeyReachesTheTableThroughTheView) {
  OxygenPage page;
  page.Click(2, 4);
  const int stores = page.view.stores;
  // Each key stores at once, so the unfinished text 14. reaches the table before anything settles
  // it.
  page.Type("14.");
  EXPECT_EQ(page.view.stores, stores + 3);
  EXPECT_EQ(page.view.table[1][3], "14.");
}

TEST(OxygenGrid, PressesOnThePointRowTheLabelsOrBelowTheTableKeepTheAnchor) {
  OxygenPage page;
  page.Click(1, 7);
  page.Click(0, 9);
  page.Click(2, 0);
  // Three rows of 18 pixels from a top of 10 end at 64, so 300 is well below the table.
  page.grid.OnLButtonDown(page.X(3), 300);
  EXPECT_EQ(page.grid.Blocks[0].Cell(0, 0), "0");
  EXPECT_EQ(page.grid.Blocks[0].AnchorRow, 1);
  EXPECT_EQ(page.grid.Blocks[0].AnchorColumn, 7);
}

// A press that places no anchor ends the typing all the same: the typed
// cell is settled by its own row and reaches the table.
TEST(OxygenGrid, APressThatTakesNoAnchorSettlesTheTypedCell) {
  struct Press {
    const char* what;
    int row, column;
    const char* typed;
    int x, y;  // where the press lands
    const char* settled;
  };
  // Serves only to work out pixel positions; the pages made in the loop have the same layout.
  OxygenPage probe;
  const Press presses[] = {{"the point row", 1, 6, "7", probe.X(9), probe.Y(0), "5"},
                           {"a label", 2, 4, "25", probe.X(0), probe.Y(2), "20"},
                           {"the typed cell itself", 1, 3, "-1", probe.X(3), probe.Y(1), "0"}};
  for (const Press& p : presses) {
    OxygenPage page;
    page.Click(p.row, p.column);
    page.Type(QString::fromLatin1(p.typed));
    // The value must still be out of range here, or the test could not tell that the press is what
    // settles it.
    ASSERT_EQ(page.grid.Blocks[0].Cell(p.row, p.column), QString::fromLatin1(p.typed)) << p.what;
    page.grid.OnLButtonDown(p.x, p.y);
    page.grid.OnLButtonUp(p.x, p.y);
    EXPECT_EQ(page.grid.Blocks[0].Cell(p.row, p.column), QString::fromLatin1(p.settled)) << p.what;
    EXPECT_EQ(page.view.table[p.row - 1][p.column - 1], QString::fromLatin1(p.settled)) << p.what;
  }
}

TEST(OxygenGrid, ADragIntoTheOtherRowSelectsVoltCellsOnly) {
  OxygenPage page;
  page.grid.OnLButtonDown(page.X(3), page.Y(1));
  page.grid.OnMouseMove(page.X(8), page.Y(2));
  // The range stays in row 1 although the pointer ended in row 2. So 7 is clamped to the volt
  // row's limit of 5, and the AFR cell keeps its 0.
  page.grid.NormaliseSelection();
  page.Type("7\r");
  EXPECT_EQ(page.grid.Blocks[0].Cell(1, 8), "5");
  EXPECT_EQ(page.grid.Blocks[0].Cell(2, 8), "0");
}

TEST(OxygenGrid, TheRightButtonShowsNoMenu) {
  mini::CTableEditWnd wnd;
  EXPECT_EQ(wnd.OnContextMenu(QPoint(5, 5)), nullptr);
}

// Answers RunModal with `answer` for as long as it lives.
class ModalAnswer {
 public:
  // The cast is unchecked, so while this object lives, the only modal dialog run may be a
  // CMapFillDataDlg. The handler holds its own copy of the callable.
  explicit ModalAnswer(std::function<int(mini::CMapFillDataDlg&)> answer) {
    platform::SetModalHandlerForTest(
        [answer](QDialog& d) { return answer(static_cast<mini::CMapFillDataDlg&>(d)); });
  }
  // Clears the handler instead of putting an earlier one back, so two of these must not be nested.
  ~ModalAnswer() { platform::SetModalHandlerForTest(nullptr); }
};

TEST(StepDialog, OkReturnsTheTextAndALongTextIsRefusedWithTheFrameworksMessage) {
  testsupport::BoxRecorder boxes;
  ModalAnswer answer([](mini::CMapFillDataDlg& d) {
    EXPECT_EQ(d.windowTitle(), "Enter data...");
    EXPECT_EQ(d.Edit()->text(), "12.3456");
    // The preset text has seven characters, one too many. OK is refused: the result stays 0 and
    // the dialog goes on, which lets the handler try again.
    d.OkButton()->click();
    EXPECT_EQ(d.result(), 0);
    d.Edit()->setText("");
    // Put in one character at a time, as typing would do; the seventh is not taken.
    for (QChar k : QStringLiteral("1234567")) d.Edit()->insert(QString(k));
    EXPECT_EQ(d.Edit()->text(), "123456");
    d.OkButton()->click();
    return d.result();
  });
  mini::CMapFillDataDlg dialog;
  dialog.ValueText = "12.3456";
  EXPECT_EQ(dialog.DoModal(), platform::IDOK);
  EXPECT_EQ(dialog.ValueText, "123456");
  // Only the first click on OK may raise a message.
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].text, "Enter no more than 6 characters.");
  EXPECT_EQ(boxes.boxes[0].title, "QueltEFI8");
}

}  // namespace
