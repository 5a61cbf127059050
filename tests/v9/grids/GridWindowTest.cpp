// The grid windows: Qt events reach the grid, accelerator keys pass on to
// the main window, the table menu sends its command ids.
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include "v9/core/FrameModel.h"
#include "v9/grids/CTB1Wnd.h"
#include "v9/grids/CTB3Wnd.h"
#include "v9/grids/TableMenu.h"

namespace {

// Stands in for the page view: records the keys that the grid passes on.
class KeyRecorder : public QWidget {
 public:
  // Key codes in order of arrival, so a test can check both which keys were passed on and their
  // order.
  std::vector<int> keys;

 protected:
  // Qt offers a key event to the parent widget when the child ignores it. The base class is not
  // called, so the event counts as handled and its journey ends here.
  void keyPressEvent(QKeyEvent* e) override { keys.push_back(e->key()); }
};

// The page is the Qt parent of the grid and deletes it, so the raw pointer needs no delete. The
// order of the members matters: the page must exist before the grid is created on it, and the
// frame, declared first, outlives the grid attached to it.
struct GridOnPage {
  GridOnPage() : grid(new v9::CTB1Wnd(&page)) {
    page.resize(1600, 900);
    grid->setGeometry(0, 0, 1600, 900);
    grid->ColumnCount = 25;
    grid->RowCount = 30;
    grid->ValueMin = 0;
    grid->ValueMax = 60;
    grid->AttachMainFrame(frame);
    // The page is never shown, so the cells are measured here instead of by a paint. The mouse
    // positions in the tests rely on the result, 1600 / 26 = 61 by 15.
    grid->LayoutCells(grid->rect());
  }

  // sendEvent delivers at once, and with it the passing on to the page, so the results can be
  // checked right after the call.
  void Press(int key, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& text = {}) {
    QKeyEvent e(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(grid, &e);
  }
  // Qt reports the buttons still held after the event, so a release names the left button as its
  // cause but none as held.
  void Mouse(QEvent::Type type, int x, int y) {
    const QPointF pos(x, y);
    QMouseEvent e(type, pos, grid->mapToGlobal(pos), Qt::LeftButton,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid, &e);
  }

  v9::FrameModel frame;
  KeyRecorder page;
  v9::CTB1Wnd* grid;
};

TEST(GridWindowKeys, DigitsMinusAndPointReachTheGrid) {
  // Anchor and edit cell are set by hand to the same cell, which spares the test a mouse click.
  // The typed 1.5 lies within the fixture's limits 0..60, so no clamping interferes.
  GridOnPage g;
  g.grid->AnchorRow = 2;
  g.grid->AnchorColumn = 2;
  g.grid->EditRow = 2;
  g.grid->EditColumn = 2;
  g.Press(Qt::Key_1, Qt::NoModifier, "1");
  g.Press(Qt::Key_Period, Qt::NoModifier, ".");
  g.Press(Qt::Key_5, Qt::KeypadModifier, "5");
  EXPECT_EQ(g.grid->CellText[2][2], "1.5");
  EXPECT_TRUE(g.page.keys.empty());
}

TEST(GridWindowKeys, AcceleratorKeysPassOnToTheMainWindow) {
  GridOnPage g;
  const struct {
    int key;
    Qt::KeyboardModifiers mods;
    const char* text;
  } keys[] = {{Qt::Key_Return, Qt::NoModifier, "\r"}, {Qt::Key_Enter, Qt::KeypadModifier, "\r"},
              {Qt::Key_R, Qt::NoModifier, "r"},       {Qt::Key_I, Qt::NoModifier, "i"},
              {Qt::Key_PageUp, Qt::NoModifier, ""},   {Qt::Key_PageDown, Qt::NoModifier, ""},
              {Qt::Key_P, Qt::ControlModifier, "\x10"}, {Qt::Key_D, Qt::ControlModifier, "\x04"}};
  std::vector<int> expected;
  for (const auto& k : keys) {
    g.Press(k.key, k.mods, k.text);
    expected.push_back(k.key);
  }
  EXPECT_EQ(g.grid->KeyCount, 0);
  EXPECT_EQ(g.page.keys, expected);
}

// KeyCount also rises for characters that cannot form a number, such as a letter or Backspace.
TEST(GridWindowKeys, OtherCharactersCountAsKeystrokes) {
  GridOnPage g;
  g.Press(Qt::Key_A, Qt::NoModifier, "a");
  g.Press(Qt::Key_Backspace, Qt::NoModifier, "\b");
  EXPECT_EQ(g.grid->KeyCount, 2);
  // Keys without a character (arrows, Shift) are not the grid's.
  g.Press(Qt::Key_Left);
  EXPECT_EQ(g.grid->KeyCount, 2);
  EXPECT_EQ(g.page.keys, std::vector<int>{Qt::Key_Left});
}

// The points are cell centres: (213, 52) is row 3, column 3 and (396, 82) is row 5, column 6. The
// anchor stays where the press was while the current cell follows the pointer. The release ends
// the drag but keeps the range.
TEST(GridWindowMouse, APressAndDragSelectARange) {
  GridOnPage g;
  g.Mouse(QEvent::MouseButtonPress, 3 * 61 + 30, 3 * 15 + 7);
  g.Mouse(QEvent::MouseMove, 6 * 61 + 30, 5 * 15 + 7);
  g.Mouse(QEvent::MouseButtonRelease, 6 * 61 + 30, 5 * 15 + 7);
  EXPECT_EQ(g.grid->AnchorRow, 3);
  EXPECT_EQ(g.grid->AnchorColumn, 3);
  EXPECT_EQ(g.grid->CurrentRow, 5);
  EXPECT_EQ(g.grid->CurrentColumn, 6);
  EXPECT_TRUE(g.grid->RangeSelected);
  EXPECT_FALSE(g.grid->Dragging);
}

// Nothing calls LayoutCells here. grab() renders the hidden window, and painting has to measure
// the cells first: 800 / 16 = 50. No frame is attached, so painting must work without one.
TEST(GridWindowPaint, TheWindowPaintsItsGrid) {
  v9::CTB1Wnd grid;
  grid.resize(800, 600);
  grid.ColumnCount = 15;
  grid.RowCount = 11;
  grid.ColourMin = 0;
  grid.ColourMax = 60;
  grid.CellText[3][3] = "58";
  const QImage image = grid.grab().toImage();
  // Cells of 50 x 15: cell (3, 3) is band 1; right of the grid the window
  // keeps its face colour.
  EXPECT_EQ(image.pixelColor(3 * 50 + 42, 3 * 15 + 7), QColor(255, 120, 120));
  // The table ends at y 12 * 15 = 180, so this point lies below it.
  EXPECT_EQ(image.pixelColor(790, 300), grid.palette().color(QPalette::Button));
  EXPECT_EQ(grid.ColumnWidth, 50);
}

TEST(TableMenuTest, HoldsTheCommandsInOrder) {
  // Without a parent the menu belongs to the caller, hence the unique_ptr.
  std::unique_ptr<QMenu> menu(v9::TableMenu(nullptr));
  QStringList texts;
  QList<int> ids;
  for (QAction* a : menu->actions()) {
    texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
    // A separator carries no data, and an empty QVariant converts to 0, which explains the zeros
    // among the expected ids.
    ids << a->data().toInt();
  }
  EXPECT_EQ(texts, (QStringList{"Interpolate\tI", "-", "Increase\tPage Up", "Decrease\tPage Down",
                                "-", "Copy to Another Map...", "-", "Setup Increase/Decrease....",
                                "-", "Clear data afr display..."}));
  EXPECT_EQ(ids, (QList<int>{32771, 0, 32772, 32773, 0, 32804, 0, 32774, 0, 32775}));
}

// OnContextMenu returns the open menu instead of waiting for a choice, so the test can trigger an
// item itself. The item is found by its id, and the signal must carry that id exactly once. The
// menu is closed at the end so that no popup stays open for the next test.
template <class Wnd>
void ExpectMenuSendsCommand() {
  Wnd grid;
  std::vector<int> sent;
  QObject::connect(&grid, &v9::GridWindow::TableCommand, [&](int id) { sent.push_back(id); });
  QMenu* menu = grid.OnContextMenu(QPoint(100, 100));
  ASSERT_NE(menu, nullptr);
  for (QAction* a : menu->actions())
    if (a->data().toInt() == 32773) a->trigger();
  EXPECT_EQ(sent, std::vector<int>{32773});
  menu->close();
}

TEST(TableMenuTest, AChosenItemSendsItsCommandId) { ExpectMenuSendsCommand<v9::CTB1Wnd>(); }

TEST(TableMenuTest, TheAfrAnalyzeGridOpensTheMenuToo) { ExpectMenuSendsCommand<v9::CTB3Wnd>(); }

// Sends a real context menu event instead of calling OnContextMenu. The menu can be found because
// it is a child of the grid window.
TEST(TableMenuTest, TheRightButtonOpensTheMenu) {
  GridOnPage g;
  QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(20, 20), g.grid->mapToGlobal(QPoint(20, 20)));
  QApplication::sendEvent(g.grid, &e);
  QMenu* menu = g.grid->findChild<QMenu*>();
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->isVisible());
  menu->close();
}

}  // namespace
