// The map pages in the main window as a tuner meets them: tabs and sets,
// typing into a grid, the table commands by key and by menu, File New, the
// live point, the title and the 3D data, with every edit checked in the
// parameter image.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "v9/pages/PagesInTheMainWindow.h"
#include "v9/app/CMainFormView.h"
#include "v9/app/CMainFrame.h"
#include "v9/app/CTabCtrlEx.h"
#include "v9/core/Defaults.h"
#include "v9/core/TextForms.h"
#include "v9/grids/GridWindow.h"
#include "v9/grids/MapGrid.h"
#include "v9/pages/CMsMapDlg.h"
#include "v9/pages/FrameCommands.h"
#include "v9/res/Resources.h"

namespace v9 {
namespace {

// The helpers take a tab index and grid coordinates. Row 0 and column 0 of a grid hold the caption
// and the axes, so grid cell (r, c) is Cells[r - 1][c - 1] of the table: a click on (2, 3) edits
// Cells[1][2].
class MapPagesGui : public PagesInTheMainWindow<&CreateMapPage> {
 protected:

  // The cast is unchecked, so the tab must hold a map page (0 to 3, 5 or 6 here). A tab without a
  // view gives null, which Grid and Window would dereference.
  CMsMapView* View(int tab) { return static_cast<CMsMapView*>(frame->PageViewOf(tab)); }
  MapGrid& Grid(int tab) { return *View(tab)->Grid; }
  GridWindow* Window(int tab) {
    GridWindow* w = View(tab)->GridWnd;
    // repaint() paints at once where update() would only queue it, so the sizes Centre reads are
    // current when the mouse event is built.
    w->repaint();  // lays the cells out as the user sees them
    return w;
  }
  // With columns 60 wide and rows 15 high, cell (2, 3) gives (3 * 60 + 30, 2 * 15 + 7) = (210,
  // 37). The header row and column count as ordinary cells of the same size.
  QPoint Centre(int tab, int row, int column) {
    const MapGrid& g = Grid(tab);
    return QPoint(column * g.ColumnWidth + g.ColumnWidth / 2, row * g.RowHeight + g.RowHeight / 2);
  }
  void Click(int tab, int row, int column) {
    // Window has to run before Centre, because its repaint settles the column width and row height
    // that Centre multiplies.
    GridWindow* w = Window(tab);
    QTest::mouseClick(w, Qt::LeftButton, {}, Centre(tab, row, column));
  }
  void Drag(int tab, int fromRow, int fromColumn, int toRow, int toColumn) {
    GridWindow* w = Window(tab);
    QTest::mousePress(w, Qt::LeftButton, {}, Centre(tab, fromRow, fromColumn));
    QTest::mouseMove(w, Centre(tab, toRow, toColumn));
    QTest::mouseRelease(w, Qt::LeftButton, {}, Centre(tab, toRow, toColumn));
  }
  // The keys go to whatever cell or range the grid has selected, so a Click or Drag on the same
  // tab must come first.
  void Type(int tab, const char* keys) { QTest::keyClicks(Window(tab), QString::fromLatin1(keys)); }
};

TEST_F(MapPagesGui, TheFirstTabsHoldTheMapPagesAndTheEnrichmentSlotWaits) {
  for (int tab : {0, 1, 2, 3, 5, 6}) {
    // Checked as an assertion because View below casts without a check; a page of another type
    // must end the test here.
    ASSERT_NE(dynamic_cast<CMsMapDlg*>(frame->PageDialogOf(tab)), nullptr) << tab;
    EXPECT_EQ(View(tab)->Page.tab, tab);
  }
  for (int tab : {4, 7, 8, 9}) EXPECT_EQ(frame->PageViewOf(tab), nullptr) << tab;
  EXPECT_EQ(Grid(0).CellText[0][0], "Tps-1A");
  EXPECT_EQ(Grid(0).CellText[0][1], QString::number(frame->IgnitionTpsMapA.ColumnAxis[0]));
  EXPECT_EQ(View(0)->GridWnd->size(), View(0)->size());
  EXPECT_EQ(View(0)->size(), frame->PageDialogOf(0)->size());
}

TEST_F(MapPagesGui, TypingIntoACellLandsInTheImage) {
  Click(0, 2, 3);
  Type(0, "12.34");
  EXPECT_EQ(Grid(0).CellText[2][3], "12.34");
  // Read with no further click, so the keys alone must have brought the text into the image:
  // "12.34" is 1234 hundredths.
  EXPECT_EQ(frame->IgnitionTpsMapA.Cells[1][2], 1234);
  Click(0, 4, 4);
  Type(0, "45");
  Click(0, 5, 5);  // the click commits the cell typed before
  EXPECT_EQ(frame->IgnitionTpsMapA.Cells[3][3], 4500);
  Type(0, "99");
  Click(0, 6, 6);
  EXPECT_EQ(frame->IgnitionTpsMapA.Cells[4][4], 6000);  // the page's maximum
}

TEST_F(MapPagesGui, TheOtherSetRelabelsThePageAndTakesTheEdits) {
  // A copy by value, taken before the set changes, so that the comparison further down covers the
  // table rather than one cell.
  const MapTable setA = frame->IgnitionTpsMapA;
  frame->MapSet = 1;
  // MapSet by itself just selects the set; this call brings the caption, header style and cells of
  // that set into the grid, so it must follow the assignment and precede the click.
  frame->ShowCurrentPage();
  EXPECT_EQ(Grid(0).CellText[0][0], "Tps-1B");
  EXPECT_EQ(Grid(0).HeaderStyle, 1);
  Click(0, 1, 1);
  Type(0, "7.25");
  EXPECT_EQ(frame->IgnitionTpsMapB.Cells[0][0], 725);
  EXPECT_EQ(frame->IgnitionTpsMapA, setA);
  frame->MapSet = 0;
  frame->ShowCurrentPage();
  EXPECT_EQ(Grid(0).CellText[0][0], "Tps-1A");
  EXPECT_EQ(Grid(0).CellText[1][1], FormatTableInt(setA.Cells[0][0]));
}

TEST_F(MapPagesGui, SwitchingTabsShowsEachPageForTheCurrentSet) {
  frame->MapSet = 1;
  tabs->SelectTab(2);
  EXPECT_EQ(frame->CurrentTab(), 2);
  EXPECT_EQ(Grid(2).CellText[0][0], "Map-3B");
  EXPECT_EQ(Grid(2).HeaderStyle, 6);
  // Column 0 is the row axis, which is kept in whole numbers: "180" is stored as 180, while "700"
  // typed into a data cell below becomes 70000.
  Click(2, 3, 0);
  Type(2, "180");
  EXPECT_EQ(frame->InjectionKpaMapB.RowAxis[2], 180);
  tabs->SelectTab(3);
  // This page has one table for both sets, so its caption has no set letter although set B is
  // still selected.
  EXPECT_EQ(Grid(3).CellText[0][0], "Tps-4");
  Click(3, 11, 15);
  Type(3, "700");
  Click(3, 1, 1);
  EXPECT_EQ(frame->InjectionTimingMap.Cells[10][14], 70000);
}

TEST_F(MapPagesGui, KeysStepAndInterpolateTheSelectedRange) {
  tabs->SelectTab(1);
  // The step is in display units, so 1 moves a cell by 100 hundredths.
  frame->MapIncDecStep = 1;
  Click(1, 2, 2);
  Type(1, "10");
  Click(1, 2, 6);
  Type(1, "20");
  // Starting the drag also leaves the cell where "20" was typed. One step up then gives 1100 and
  // 2100, and two steps down give 900 and 1900, the ends between which Key_I interpolates: (900 +
  // 1900) / 2 = 1400 in the middle column.
  Drag(1, 2, 2, 2, 6);
  ASSERT_TRUE(Grid(1).RangeSelected);
  QTest::keyClick(Window(1), Qt::Key_PageUp);
  EXPECT_EQ(frame->InjectionTpsMapA.Cells[1][1], 1100);
  EXPECT_EQ(frame->InjectionTpsMapA.Cells[1][5], 2100);
  QTest::keyClick(Window(1), Qt::Key_PageDown);
  QTest::keyClick(Window(1), Qt::Key_PageDown);
  EXPECT_EQ(frame->InjectionTpsMapA.Cells[1][1], 900);
  QTest::keyClick(Window(1), Qt::Key_I);
  EXPECT_FALSE(Grid(1).RangeSelected);
  // An evenly spaced speed axis: the middle cell lies half way.
  EXPECT_EQ(frame->InjectionTpsMapA.Cells[1][3], 1400);
  EXPECT_EQ(Grid(1).CellText[2][4], "14");
}

TEST_F(MapPagesGui, TheTableMenuCopiesTheSetAfterTheQuestion) {
  testsupport::BoxRecorder boxes(platform::IDYES);
  // Written to the image before tab 1 is shown, so that the page loads this value into its grid
  // along with the rest of the table.
  frame->InjectionTpsMapA.Cells[0][0] = 4321;
  tabs->SelectTab(1);
  QMenu* menu = Window(1)->OnContextMenu(QPoint(10, 10));
  ASSERT_NE(menu, nullptr);
  // The command is found by the id in the action's data, which keeps the test independent of the
  // menu's wording and order.
  for (QAction* a : menu->actions())
    if (a->data().toInt() == v9res::ID_COPY_TO_ANOTHER_MAP) a->trigger();
  menu->close();
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(frame->InjectionTpsMapB.Cells[0][0], 4321);
}

TEST_F(MapPagesGui, FileNewPutsTheShownTableBack) {
  // The reference must be taken before the typing; File New is then expected to bring the table
  // back to exactly this state.
  const MapTable defaults = frame->IgnitionTpsMapA;
  Click(0, 1, 1);
  Type(0, "33");
  Click(0, 2, 2);
  ASSERT_EQ(frame->IgnitionTpsMapA.Cells[0][0], 3300);
  frame->OnCommand(v9res::ID_FILE_NEW);
  EXPECT_EQ(frame->IgnitionTpsMapA, defaults);
  EXPECT_EQ(Grid(0).CellText[1][1], FormatTableInt(defaults.Cells[0][0]));
}

TEST_F(MapPagesGui, TheLivePointMovesOnThePageShown) {
  frame->LiveValid = true;
  frame->LiveRpm = 14000;
  frame->LiveTps = 100;
  frame->LiveAfr = 13.04f;
  Window(0);
  // Pending paints are handled first, so the marker is placed with the column width and row height
  // that the checks below read.
  QApplication::processEvents();
  frame->UpdateLiveViews();
  QApplication::processEvents();
  // The grid repainted with the marker on the live cell.
  EXPECT_EQ(Grid(0).LiveTrail[0].x0, Grid(0).LiveMarkerX);
  // The trail entry is filled while painting, so it matches the marker only after the events have
  // been processed.
  EXPECT_EQ(Grid(0).LiveTrail[0].y1, Grid(0).LiveMarkerY);
  // The overlay has one decimal, so 13.04 reads "13.0". The text goes to row 1, while the marker's
  // y is two row heights, one row height further down than the top of that row.
  EXPECT_EQ(Grid(0).AfrOverlay[1][25], "13.0");
  EXPECT_EQ(Grid(0).LiveMarkerX, 25 * Grid(0).ColumnWidth);
  EXPECT_EQ(Grid(0).LiveMarkerY, 2 * Grid(0).RowHeight);
  EXPECT_EQ(Grid(1).AfrOverlay[1][25], "0");  // only the page shown
}

TEST_F(MapPagesGui, PaintingAPagePutsTheEcuIntoTheTitle) {
  Window(0);
  EXPECT_EQ(frame->windowTitle(), "Model : No Model Found., S/N : None");
  // The two pages write the title with different spacing after the colons, and the comparison is
  // exact, so the spaces in both strings matter.
  tabs->SelectTab(5);
  Window(5);
  EXPECT_EQ(frame->windowTitle(), "Model :No Model Found., S/N :None");
}

TEST_F(MapPagesGui, TheAfrAnalyzePageIsNotStoredByTheFrame) {
  tabs->SelectTab(6);
  // The copy has to follow the tab change: showing this page takes the axes of the injection map
  // into its own table, which would otherwise count as a difference.
  const MapTable before = frame->AfrAnalyzeMapA;
  // Set directly in the grid without a key, so that StoreCurrentPage is the one step that could
  // carry it into the table.
  Grid(6).CellText[1][1] = "14.7";
  frame->StoreCurrentPage();
  EXPECT_EQ(frame->AfrAnalyzeMapA, before);
  Click(6, 1, 1);  // no anchor, no range on this grid
  EXPECT_FALSE(Grid(6).RangeSelected);
}

TEST_F(MapPagesGui, TheOpen3DViewFollowsTheShownPage) {
  SurfaceData s;
  // The frame keeps a plain pointer to this local object, so the pointer is cleared again at the
  // end, before the object goes and the fixture is torn down.
  frame->Page3DSurface = &s;
  frame->Page3DWndOpen = true;
  tabs->SelectTab(3);
  EXPECT_EQ(s.UpdateFlag, 1);
  EXPECT_FLOAT_EQ(s.ColumnCount, 15);
  EXPECT_FLOAT_EQ(s.RowCount, 11);
  // Lowered by hand, because otherwise the flag from tab 3 would still stand and hide whether tab
  // 4 raised it.
  s.UpdateFlag = 0;
  tabs->SelectTab(4);  // no surface for the enrichment page
  EXPECT_EQ(s.UpdateFlag, 0);
  frame->Page3DWndOpen = false;
  frame->Page3DSurface = nullptr;
}

}  // namespace
}  // namespace v9
