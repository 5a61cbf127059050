// The map pages in the assembled program: typing into the grids of tabs 0
// to 2 reaches the parameter image and the ECU page of the set shown,
// through tab and set changes; the AFR monitor on tab 4; the table keys go
// to the page on show.
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <map>

#include "StartedProgram.h"
#include "TestSupport.h"
#include "mini/Program.h"
#include "mini/app/CMainApp.h"
#include "mini/app/CMainFormDlg.h"
#include "mini/app/CMainFrame.h"
#include "mini/app/CTabCtrlEx.h"
#include "mini/core/EcuPages.h"
#include "mini/grids/CMapTableWnd.h"
#include "mini/pages/CpgMapDlg.h"
#include "platform/Profile.h"

namespace mini {
namespace {

class MapPages : public ShownProgram {
 protected:
  // Returns null when the tab's page is not a map page or has no view yet, so callers check the
  // result before they use it.
  CpgMapView* ShowTab(int tab) {
    frame->MainView->PageTabs->SelectTab(tab);
    auto* dlg = dynamic_cast<CpgMapDlg*>(PageOfTab(TabId(tab)));
    if (!dlg || !dlg->PageView) return nullptr;
    dlg->resize(1600, 900);
    // The cells are laid out at once for the new size. At calculates positions from the column
    // width and row height, which would otherwise still be those of the old size.
    dlg->PageView->Grid->LayoutCells(dlg->PageView->GridWnd->rect());
    return dlg->PageView;
  }
  // Gives the centre of a cell in pixels. With columns 60 wide and rows 20 high, row 2 and column
  // 3 give x 210 and y 50. Row 0 and column 0 hold the headings, so this cell is Cells[1][2] of
  // the table.
  static QPoint At(CpgMapView* v, int row, int column) {
    const MapTableGrid& g = *v->Grid;
    return QPoint(column * g.ColumnWidth + g.ColumnWidth / 2, row * g.RowHeight + g.RowHeight / 2);
  }
  void Click(CpgMapView* v, int row, int column) {
    QTest::mouseClick(v->GridWnd, Qt::LeftButton, {}, At(v, row, column));
  }
  // Calls the grid's handlers directly and not through window events. The corners may come in any
  // order, as in the upward drag from row 5 to row 4 below.
  void Drag(CpgMapView* v, int r1, int c1, int r2, int c2) {
    v->Grid->OnLButtonDown(At(v, r1, c1).x(), At(v, r1, c1).y());
    v->Grid->OnMouseMove(At(v, r2, c2).x(), At(v, r2, c2).y());
    v->Grid->OnLButtonUp(At(v, r2, c2).x(), At(v, r2, c2).y());
  }
  void Type(CpgMapView* v, const char* keys) { QTest::keyClicks(v->GridWnd, QString::fromLatin1(keys)); }
};

// The member pointers let one loop reach both tables of a tab. The offset is what the ECU page
// adds to a stored value.
struct TabCase {
  int tab;
  MapTable ParameterImage::*a;
  MapTable ParameterImage::*b;
  int pageA, pageB, offset;
};

TEST_F(MapPages, TypedCellsAndBlocksReachTheImageAndTheEcuPageOfTheSetShown) {
  for (const TabCase& c : {TabCase{0, &ParameterImage::IgnitionTpsMapA, &ParameterImage::IgnitionTpsMapB, 1, 2, 6000},
                           TabCase{1, &ParameterImage::InjectionKpaMapA, &ParameterImage::InjectionKpaMapB, 7, 8, 10000},
                           TabCase{2, &ParameterImage::InjectionTpsMapA, &ParameterImage::InjectionTpsMapB, 9, 10, 10000}}) {
    // Set 0 has to come first: the checks after this loop expect 1250 still in table A and the
    // page left showing set B.
    for (int set : {0, 1}) {
      frame->MapSet = set;
      frame->ShowCurrentPage();
      CpgMapView* view = ShowTab(c.tab);
      ASSERT_NE(view, nullptr) << c.tab;
      frame->ShowCurrentPage();
      Click(view, 2, 3);
      Type(view, set ? "-7.25" : "12.5");
      Drag(view, 5, 4, 4, 6);
      Type(view, "33");
      Click(view, 10, 10);  // ends the typing into the block
      MapTable& t = frame->Image().*(set ? c.b : c.a);
      // Values are stored in hundredths, so 12.5 becomes 1250 and -7.25 becomes -725.
      const int single = set ? -725 : 1250;
      EXPECT_EQ(t.Cells[1][2], single) << c.tab << "/" << set;
      for (int r = 3; r <= 4; ++r)
        for (int col = 3; col <= 5; ++col) EXPECT_EQ(t.Cells[r][col], 3300) << c.tab << "/" << set;
      const PageWords words = PackPage(frame->Image(), set ? c.pageB : c.pageA);
      // The page is stored row by row with 25 words to a row, so Cells[1][2] is word 27. On tab 0
      // with set 1 it holds 6000 - 725 = 5275.
      EXPECT_EQ(words[25 * 1 + 2], c.offset + single);
      EXPECT_EQ(words[25 * 4 + 5], c.offset + 3300);
    }
    // The other set keeps its own values.
    EXPECT_EQ((frame->Image().*c.a).Cells[1][2], 1250);
    // Away and back: the page shows what the image holds.
    ShowTab(c.tab == 0 ? 1 : 0);
    CpgMapView* back = ShowTab(c.tab);
    EXPECT_EQ(back->Grid->CellText[2][3], "-7.25");
    EXPECT_EQ(back->Grid->CellText[0][0], c.tab == 0 ? "Tps-1B" : c.tab == 1 ? "Map-4B" : "Tps-5B");
  }
}

TEST_F(MapPages, ABlockTypedIntoIsKeptWhenAnotherTabIsChosen) {
  CpgMapView* view = ShowTab(0);
  // Grid rows and columns 3 to 4 are Cells 2 to 3, so Cells[3][3] is the far corner of the block.
  // No click ends the typing; the tab change alone has to store it.
  Drag(view, 3, 3, 4, 4);
  Type(view, "21");
  ShowTab(2);
  EXPECT_EQ(frame->IgnitionTpsMapA.Cells[3][3], 2100);
  EXPECT_EQ(frame->InjectionTpsMapA.Cells[3][3], 0);
}

TEST_F(MapPages, TableKeysGoToThePageOnShowOnly) {
  frame->MapIncDecStep = 1;
  CpgMapView* ignition = ShowTab(0);
  // A range is left selected on both pages, so a key that also reached the hidden page would
  // change its table.
  Drag(ignition, 1, 1, 2, 2);
  CpgMapView* ve = ShowTab(1);
  Drag(ve, 1, 1, 2, 2);
  QTest::keyClick(ve->GridWnd, Qt::Key_PageUp);
  // One step is 1.00 in the table, so it adds 100 to the stored value.
  EXPECT_EQ(frame->InjectionKpaMapA.Cells[0][0], 100);
  EXPECT_EQ(frame->IgnitionTpsMapA.Cells[0][0], 0);
  QTest::keyClick(ve->GridWnd, Qt::Key_I);
  EXPECT_FALSE(ve->Grid->RangeSelected);
}

TEST_F(MapPages, TheAfrMonitorShowsTheRecordedTableOnTheInjectionAxesOfItsSet) {
  // The axis value comes from the injection table and is shown as it is, while the recorded 1470
  // is shown in hundredths as 14.70.
  frame->InjectionTpsMapA.ColumnAxis[0] = 900;
  frame->AfrAnalyzeMapA.Cells[0][0] = 1470;
  CpgMapView* view = ShowTab(4);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->Grid->CellText[0][1], "900");
  EXPECT_EQ(view->Grid->CellText[1][1], "14.70");
  EXPECT_EQ(view->Grid->CellText[0][0], "Tps-10A");
  frame->OnCommand(32851);  // Clear data afr display...
  EXPECT_EQ(frame->AfrAnalyzeMapA.Cells[0][0], 0);
  EXPECT_EQ(view->Grid->CellText[1][1], "0");
  // Clearing empties the recorded cells only; the axis belongs to the injection table and stays.
  EXPECT_EQ(view->Grid->CellText[0][1], "900");
}

TEST_F(MapPages, TheTableMenuGreysTheCommandsThePageOnShowDoesNotTake) {
  struct Case {
    int tab;
    std::map<QString, bool> enabled;
  };
  const Case cases[] = {
      {0, {{"Interpolate\tI", true}, {"Increase\tPage Up", true}, {"Decrease\tPage Down", true},
           {"Setup Increase/Decrease....", true}, {"Clear data afr display...", true}}},
      // The AFR monitor only clears its AFR texts.
      {4, {{"Interpolate\tI", false}, {"Increase\tPage Up", false}, {"Decrease\tPage Down", false},
           {"Setup Increase/Decrease....", false}, {"Clear data afr display...", true}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tab);
    CpgMapView* view = ShowTab(c.tab);
    ASSERT_NE(view, nullptr);
    QMenu* menu = view->GridWnd->OnContextMenu(view->GridWnd->mapToGlobal(QPoint(10, 10)));
    ASSERT_NE(menu, nullptr);
    // The whole map is compared, so an extra, missing or renamed entry fails as well as a wrong
    // grey state. Separators carry no command and are left out.
    std::map<QString, bool> shown;
    for (QAction* a : menu->actions())
      if (!a->isSeparator()) shown[a->text()] = a->isEnabled();
    EXPECT_EQ(shown, c.enabled);
    menu->close();
  }
}

}  // namespace
}  // namespace mini
