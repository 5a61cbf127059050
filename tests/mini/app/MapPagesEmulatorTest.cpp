// The map pages against the ECU emulator: what is typed into a page (a
// single cell and a block), kept through a tab and a set change, reaches
// the ECU when Enter sends the page of the tab shown.
#include <QTest>
#include <gtest/gtest.h>

#include "ProgramOnTheEcu.h"
#include "TestSupport.h"
#include "mini/app/CMainFormDlg.h"
#include "mini/app/CMainFrame.h"
#include "mini/app/CTabCtrlEx.h"
#include "mini/grids/CMapTableWnd.h"
#include "mini/pages/CpgMapDlg.h"

namespace mini {
namespace {

class MapPagesEmulator : public ProgramShownOnTheEcu {
 protected:
  CpgMapView* ShowTab(int tab) {
    frame->MainView->PageTabs->SelectTab(tab);
    auto* dlg = dynamic_cast<CpgMapDlg*>(PageOfTab(TabId(tab)));
    if (!dlg || !dlg->PageView) return nullptr;
    dlg->resize(1600, 900);
    dlg->PageView->Grid->LayoutCells(dlg->PageView->GridWnd->rect());
    return dlg->PageView;
  }
  static QPoint At(CpgMapView* v, int row, int column) {
    const MapTableGrid& g = *v->Grid;
    return QPoint(column * g.ColumnWidth + g.ColumnWidth / 2, row * g.RowHeight + g.RowHeight / 2);
  }

  testsupport::BoxRecorder boxes;
};

struct SentCase {
  int tab, set, pageId, offset;
  const char* typed;
  int single;
};

TEST_F(MapPagesEmulator, EnterSendsWhatWasTypedIntoTheCellAndTheBlock) {
  int sent = 0;
  for (const SentCase& c : {SentCase{0, 1, 2, 6000, "-7.25", -725}, SentCase{1, 0, 7, 10000, "12.5", 1250},
                            SentCase{2, 1, 10, 10000, "9.75", 975}}) {
    frame->MapSet = c.set;
    frame->ShowCurrentPage();
    CpgMapView* view = ShowTab(c.tab);
    ASSERT_NE(view, nullptr) << c.tab;
    // A block first, then a single cell whose typing is still open when
    // the tab and the set change.
    view->Grid->OnLButtonDown(At(view, 5, 4).x(), At(view, 5, 4).y());
    view->Grid->OnMouseMove(At(view, 4, 6).x(), At(view, 4, 6).y());
    view->Grid->OnLButtonUp(At(view, 4, 6).x(), At(view, 4, 6).y());
    QTest::keyClicks(view->GridWnd, "33");
    QTest::mouseClick(view->GridWnd, Qt::LeftButton, {}, At(view, 2, 3));
    QTest::keyClicks(view->GridWnd, QString::fromLatin1(c.typed));
    ShowTab(c.tab == 0 ? 1 : 0);
    frame->MapSet = 1 - c.set;
    frame->ShowCurrentPage();
    frame->MapSet = c.set;
    frame->ShowCurrentPage();
    view = ShowTab(c.tab);
    // The transfer dialog of the last send had the focus; the window
    // manager gives it back to the main window, here the test does.
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    QTest::keyClick(view->GridWnd, Qt::Key_Return);  // "Send data..."
    EXPECT_TRUE(boxes.boxes.empty()) << c.tab;
    ++sent;
    ASSERT_TRUE(WaitForCommits(sent)) << c.tab;
    const auto words = EcuPage(c.pageId);
    EXPECT_EQ(words[25 * 1 + 2], c.offset + c.single) << c.tab;
    for (int r = 3; r <= 4; ++r)
      for (int col = 3; col <= 5; ++col) EXPECT_EQ(words[25 * r + col], c.offset + 3300) << c.tab;
  }
}

}  // namespace
}  // namespace mini
