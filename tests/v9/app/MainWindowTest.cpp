// The main window as a user meets it: start-up state, status panes, page
// tabs, the exit question and the profile values.
#include <QAction>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

#include "MenuChecks.h"
#include "TestSupport.h"
#include "StartedProgram.h"
#include "v9/res/Resources.h"
#include "platform/Profile.h"
#include "v9/app/CMainFormView.h"
#include "v9/app/CMainFrame.h"
#include "v9/app/CStatusBarWnd.h"
#include "v9/app/CTabCtrlEx.h"
#include "v9/app/LiveViewBase.h"
#include "v9/app/PageInterface.h"

namespace v9 {
namespace {

// The main window alone, with the frame's own commands and blank pages.
class MainWindowTest : public ProgramUnderTest {
 protected:
  // Hands the current value of pages to the window, so a fixture that wants its own pages must set
  // the factory before calling this, and Seed must run before it too. The window is also made
  // active, because Qt delivers keyboard shortcuts only to an active window.
  void Start() {
    ASSERT_NO_FATAL_FAILURE(StartMainWindow(pages));
    ASSERT_TRUE(ShowActiveMainWindow());
  }
  // Writes the profile the program starts on.
  void Seed(const std::function<void(platform::Profile&)>& seed) {
    // Sync writes the seeded values out before the program starts and reads its settings.
    platform::Profile profile = SavedProfile();
    seed(profile);
    profile.Sync();
  }

  // Null means no page factory, which leaves the tabs with blank pages; PageTabsTest puts its own
  // factory here.
  PageFactory pages = nullptr;
};

TEST_F(MainWindowTest, StartsDisconnectedWithRedPanesAndDefaults) {
  Start();
  EXPECT_TRUE(frame->StatusBar->PaneText(1).startsWith(" Bootloader mode is off."));
  EXPECT_TRUE(frame->StatusBar->PaneText(2).startsWith(" Usart commuication is disconnect"));
  // The status text carries 500 characters beyond its visible words, so the pane checks above
  // compare only how the text begins.
  EXPECT_EQ(frame->LinkStatusText.size(), QString(" Usart commuication is disconnect").size() + 500);
  EXPECT_EQ(frame->StatusBar->PaneColour(1), platform::RGB(255, 0, 0));
  EXPECT_EQ(frame->StatusBar->PaneColour(2), platform::RGB(255, 0, 0));
  EXPECT_EQ(frame->StatusBar->PaneWidth(1), 150);
  EXPECT_EQ(frame->StatusBar->PaneWidth(2), 790);
  EXPECT_EQ(frame->BaudRate, 19200);
  EXPECT_EQ(frame->MonitorInterval, 5);
  EXPECT_EQ(frame->IgnitionTpsMapA.ColumnCount, 25);
  EXPECT_TRUE(frame->PagesReady);
  EXPECT_TRUE(frame->Timers.IsRunning(0));  // the port scan is on
  EXPECT_EQ(frame->Timers.Interval(5), 50);
  EXPECT_TRUE(frame->MainView->LiveView->LiveEnabled);
}

TEST_F(MainWindowTest, MissingStepGivesTheDocumentedDefault) {
  Start();
  // With nothing stored under Map_IncDec the step is one hundredth, the same default that a
  // confirmed exit writes back as 1.
  EXPECT_FLOAT_EQ(frame->MapIncDecStep, 0.01f);
}

// The step is an integer count of hundredths in the profile and a float in the frame: a stored 5
// becomes 0.05 and is saved as 5 again.
TEST_F(MainWindowTest, StoredStepIsReadAsHundredthsAndWrittenBack) {
  Seed([](platform::Profile& p) {
    p.WriteProfileInt("General", "Map_IncDec", 5);
    p.WriteProfileInt("General", "delay", 20);
    p.WriteProfileInt("General", "Comm", 7);
  });
  Start();
  // Compared exactly, not with EXPECT_FLOAT_EQ, so a conversion that lands on a neighbouring float
  // fails here.
  EXPECT_EQ(frame->MapIncDecStep, 0.05f) << "exactly the stored hundredths";
  EXPECT_EQ(frame->MonitorInterval, 5);  // "delay" has no effect at start
  // The values are written on a confirmed exit, so the exit question has to be answered with yes
  // before the profile is read again.
  testsupport::BoxRecorder boxes(platform::IDYES);
  EXPECT_TRUE(frame->close());
  platform::Profile saved = SavedProfile();
  EXPECT_EQ(saved.GetProfileInt("General", "Map_IncDec"), 5);
  // The seeded 20 is overwritten by the interval of 5 that the frame ran with.
  EXPECT_EQ(saved.GetProfileInt("General", "delay"), 5);
  EXPECT_EQ(saved.GetProfileInt("General", "Comm"), frame->PortIndex);
  EXPECT_EQ(saved.GetProfileInt("General", "Buardrate"), 19200);
}

TEST_F(MainWindowTest, ExitQuestionNoKeepsTheProgramRunning) {
  Start();
  testsupport::BoxRecorder boxes(platform::IDNO);
  // Answering no makes the window refuse the close event, so close() returns false.
  EXPECT_FALSE(frame->close());
  EXPECT_TRUE(frame->isVisible());
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].text, "Do you want exit program?");
  EXPECT_EQ(boxes.boxes[0].title, "QueltECM v9.0 < Exit program >");
  EXPECT_EQ(boxes.boxes[0].buttons, platform::BoxButtons::YesNo);
  EXPECT_EQ(boxes.boxes[0].icon, platform::BoxIcon::Question);
  EXPECT_TRUE(frame->Timers.IsRunning(0));
  // A refused exit must write nothing; the key was never seeded, so its mere presence would show a
  // save.
  EXPECT_FALSE(SavedProfile().Contains("General", "Map_IncDec"));
}

TEST_F(MainWindowTest, ExitQuestionYesClosesAndStopsTheLink) {
  Start();
  testsupport::BoxRecorder boxes(platform::IDYES);
  EXPECT_TRUE(frame->close());
  EXPECT_FALSE(frame->isVisible());
  EXPECT_FALSE(frame->Timers.IsRunning(0));
  EXPECT_EQ(SavedProfile().GetProfileInt("General", "Map_IncDec"), 1);
}

TEST_F(MainWindowTest, TenTabsWithTheirCaptions) {
  Start();
  CTabCtrlEx* tabs = frame->MainView->TabControl;
  ASSERT_EQ(tabs->Bar()->count(), 10);
  EXPECT_EQ(tabs->Bar()->tabText(0), "IGN degree [Tps]");
  EXPECT_EQ(tabs->Bar()->tabText(4), "Enrichment correction");
  EXPECT_EQ(tabs->Bar()->tabText(8), "[TRIM] tunning");
  EXPECT_EQ(tabs->Bar()->tabText(9), "Quickshifter");
  // The frame and the tab control must agree on the index of each page, since commands and reloads
  // are routed by tab number.
  for (int i = 0; i < 10; ++i) EXPECT_EQ(frame->PageDialogOf(i), tabs->Pages[i]);
}

// A page that counts what the frame asks of it.
struct CountingPage : CPageDialog, PageView {
  // The page is both the dialog and its own view, so whatever the frame asks of the view lands in
  // the counters of the same object.
  explicit CountingPage(QWidget* parent) : CPageDialog(parent) {}
  PageView* View() override { return this; }
  QWidget* ViewWidget() override { return this; }
  void LoadTables() override { ++loads; }
  void StoreTables() override { ++stores; }
  // lastSet starts at -1, so a Relabel with set 0 can be told from no call at all.
  void Relabel(int set) override { lastSet = set; }
  bool OnCommand(int id) override {
    commands.push_back(id);
    return true;
  }
  int loads = 0, stores = 0, lastSet = -1;
  std::vector<int> commands;
};

class PageTabsTest : public MainWindowTest {
 protected:
  void SetUp() override {
    // Set before Start, which passes the factory on. Each page is created with the given parent,
    // which deletes it under Qt's ownership rules.
    pages = [](int, FrameModel&, QWidget* parent) -> CPageDialog* { return new CountingPage(parent); };
    Start();
    tabs = frame->MainView->TabControl;
  }
  // The cast holds because the factory above makes every page a CountingPage.
  CountingPage* Page(int i) { return static_cast<CountingPage*>(tabs->Pages[i]); }
  CTabCtrlEx* tabs = nullptr;
};

TEST_F(PageTabsTest, ClickingATabShowsAndReloadsItsPage) {
  const QRect r = tabs->Bar()->tabRect(3);
  QTest::mouseClick(tabs->Bar(), Qt::LeftButton, {}, r.center());
  EXPECT_EQ(tabs->CurrentTab, 3);
  EXPECT_EQ(frame->CurrentTab(), 3);
  EXPECT_TRUE(Page(3)->isVisible());
  EXPECT_FALSE(Page(0)->isVisible());
  // Counted from zero, so this also shows that page 3 was not loaded before its tab was first
  // clicked.
  EXPECT_EQ(Page(3)->loads, 1);
  // The tab already shown does not reload.
  QTest::mouseClick(tabs->Bar(), Qt::LeftButton, {}, r.center());
  EXPECT_EQ(Page(3)->loads, 1);
}

TEST_F(PageTabsTest, KeyboardTabChangeShowsTheHighlightedPage) {
  tabs->Bar()->setFocus();
  QTest::keyClick(tabs->Bar(), Qt::Key_Right);
  // The bar's highlighted index and the control's CurrentTab are separate values; a key press has
  // to move both from 0 to 1, or the highlight and the page would disagree.
  EXPECT_EQ(tabs->Bar()->currentIndex(), 1);
  EXPECT_EQ(tabs->CurrentTab, 1);
  EXPECT_TRUE(Page(1)->isVisible());
  EXPECT_FALSE(Page(0)->isVisible());
}

TEST_F(PageTabsTest, FrameCoordinatesTheCurrentPage) {
  // The set is chosen first because ShowCurrentPage passes it to the page through Relabel.
  frame->MapSet = 1;
  frame->ShowCurrentPage();
  EXPECT_EQ(Page(0)->lastSet, 1);
  frame->StoreCurrentPage();
  EXPECT_EQ(Page(0)->stores, 1);
  // Storing reaches only the page on show; the others keep their count of 0.
  EXPECT_EQ(Page(1)->stores, 0);
}

TEST_F(PageTabsTest, TableAcceleratorsReachThePageShown) {
  tabs->SelectTab(2);
  for (Qt::Key key : {Qt::Key_I, Qt::Key_PageUp, Qt::Key_PageDown})
    QTest::keyClick(Page(2), key);
  // The vector compares order as well as content: one command for each key, in the order pressed.
  EXPECT_EQ(Page(2)->commands, (std::vector<int>{v9res::ID_INTERPOLATE, v9res::ID_INCREASE, v9res::ID_DECREASE}));
}

TEST_F(MainWindowTest, CommandsWithoutAHandlerAreGreyed) {
  Start();
  ASSERT_NE(frame->Action(v9res::ID_3D_GRAPH), nullptr);
  EXPECT_FALSE(frame->Action(v9res::ID_3D_GRAPH)->isEnabled());  // the 3D view is not part of the frame
  EXPECT_TRUE(frame->Action(v9res::ID_SEND_DATA)->isEnabled());
  EXPECT_EQ(frame->Action(v9res::ID_READ_DATA)->shortcut(), QKeySequence(Qt::Key_R));
  EXPECT_EQ(frame->Action(v9res::ID_READ_ALL_DATA)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
  EXPECT_TRUE(frame->Action(v9res::ID_APP_ABOUT)->isEnabled());
  int sent = 0;
  // The test's own handler counts the command, so the Return key can be followed from a page to
  // the frame without relying on a transfer.
  frame->SetCommandHandler(v9res::ID_SEND_DATA, [&] { ++sent; });
  QTest::keyClick(frame->MainView->TabControl->Pages[0], Qt::Key_Return);
  EXPECT_EQ(sent, 1);
}

TEST_F(MainWindowTest, TheViewMenuChecksTheBarsWhileTheyAreShown) {
  Start();
  testsupport::ExpectViewMenuChecksTheBars(*frame, v9res::ID_VIEW_TOOLBAR, v9res::ID_VIEW_STATUS_BAR);
}

}  // namespace
}  // namespace v9
