// The main window as a user meets it, offscreen: start-up state, status
// panes, page tabs, menus, the link setup dialog, the exit question and
// the profile values.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

#include "mini/core/FakeLink.h"
#include "MenuChecks.h"
#include "StartedProgram.h"
#include "TestSupport.h"
#include "mini/app/CAboutDlg.h"
#include "mini/app/CMainFormDlg.h"
#include "mini/app/CMainFrame.h"
#include "mini/app/CMainSetupDlg.h"
#include "mini/app/CStatusBarWnd.h"
#include "mini/app/CTabCtrlEx.h"
#include "mini/app/LiveViewBase.h"
#include "mini/core/StaticTables.h"
#include "mini/res/Resources.h"
#include "platform/Profile.h"

namespace mini {
namespace {

using namespace minires;

// The main window alone on a serial control the test answers, with the
// frame's own commands.
class MainWindow : public ProgramUnderTest {
 protected:
  // Starts it on the profile `seed` writes, with the pages `pages` makes.
  void Start(const std::function<void(platform::Profile&)>& seed = {}, PageFactory pages = nullptr) {
    // The seeded values are written and synced before the program starts, so the frame reads them
    // as if an earlier run had left them. For example, a seeded delay of 7 becomes a 70 ms link
    // timer.
    if (seed) {
      platform::Profile profile = SavedProfile();
      seed(profile);
      profile.Sync();
    }
    // The control moves into the main window, which owns it from then on. The raw pointer is taken
    // before the move so that the test can still feed it and read from it.
    auto fake = std::make_unique<minitest::FakeComm>();
    comm = fake.get();
    // A fatal failure inside a called helper returns from that helper alone, so this wrapper is
    // what stops Start before it tries to show a window that was not made.
    ASSERT_NO_FATAL_FAILURE(StartMainWindowOn(OwnProfile(), {pages, {}, std::move(fake)}));
    ASSERT_TRUE(ShowMainWindow({1200, 800}));
  }
  void TearDown() override {
    // The handlers set by the tests capture locals of the test body by reference. Those are gone
    // by now, so the handler is removed before the program is taken down.
    platform::SetModalHandlerForTest(nullptr);
    ProgramUnderTest::TearDown();
  }
  CTabCtrlEx& Tabs() { return *frame->MainView->PageTabs; }

  // Not owned; it points into the running program and must not be used after TearDown.
  minitest::FakeComm* comm = nullptr;
};

TEST_F(MainWindow, StartsDisconnectedWithItsPanesDefaultsAndTheLinkTick) {
  Start();
  CStatusBarWnd& bar = *frame->StatusBar;
  EXPECT_EQ(bar.PaneText(0), "Ready");
  // The trailing spaces belong to the pane text, so an exact comparison has to include them. Tests
  // that care only about the wording use startsWith.
  EXPECT_EQ(bar.PaneText(1), QString("  Ignition degree [Tps] adjust...") + QString(300, ' '));
  EXPECT_EQ(bar.PaneColour(1), 0x0080FFu);
  EXPECT_EQ(bar.PaneText(2), QString("  USB Comm : Ecu module is disconnect") + QString(500, ' '));
  EXPECT_EQ(bar.PaneColour(2), 0x0000FFu);
  EXPECT_EQ(bar.PaneWidth(0), 400);
  EXPECT_EQ(bar.PaneWidth(1), 300);
  EXPECT_EQ(bar.PaneWidth(2), 1200);
  EXPECT_EQ(frame->PortIndex, 0);
  EXPECT_EQ(frame->BaudRate, 19200);
  EXPECT_EQ(frame->MonitorInterval, 5);
  EXPECT_EQ(frame->IgnitionTpsMapA.ColumnCount, 25);
  EXPECT_EQ(frame->EcuModelText, "No Model found.");
  EXPECT_EQ(frame->PagesReady, 1);
  EXPECT_TRUE(frame->MainView->LiveView->LiveEnabled);
  EXPECT_FLOAT_EQ(frame->Datalog.TimeStep, 0.05f);
  // The timer period is ten milliseconds for each unit of MonitorInterval: the default 5 gives 50
  // ms, which is also the 0.05 s TimeStep of the datalog.
  EXPECT_EQ(frame->Timers.Interval(0), 50);
}

TEST_F(MainWindow, ThePageTitlesTheWindowWithTheModelText) {
  Start();
  // Changing the text alone does not rename the window; the title follows when the page next
  // paints.
  frame->EcuModelText = ModelTitle(4);
  // The page names the window when it paints; a loaded machine may show the
  // page a moment later, so wait for the paint rather than assume it.
  Tabs().Pages[0]->update();
  QTRY_COMPARE(frame->windowTitle(), ModelTitle(4));
}

TEST_F(MainWindow, EightTabsAndThePageDialogsAtTheirPageNumbers) {
  Start();
  ASSERT_EQ(Tabs().Bar()->count(), 8);
  const char* captions[] = {"IGN degree [Tps]", "INJ VE [Map]", "INJ VE [Tps]", "Enrichment correction",
                            "AFR mornitor", "[TRIM] SETUP", "[TRIM] TUNNING", "[TRIM] DATALOGGER"};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(Tabs().Bar()->tabText(i), captions[i]);
  EXPECT_EQ(Tabs().Bar()->tabRect(0).size(), QSize(102, 20));
  // Page numbers 1..13: the tab whose page dialog has the number, -1 for a
  // number no tab's page has.
  const int tabOfIndex[13] = {0, -1, -1, 1, 2, -1, -1, -1, 3, 4, 5, 6, 7};
  // Entry i belongs to page number i + 1. Entry 4 holds 2, so page 5 is on tab 2, and PageOf must
  // lead from tab 2 back to 5.
  for (int i = 0; i < 13; ++i) {
    EXPECT_EQ(TabOfPage(i + 1), tabOfIndex[i]) << i;
    // There is no tab to look up in the other direction for a -1 entry, so the reverse checks are
    // left out.
    if (tabOfIndex[i] < 0) continue;
    EXPECT_EQ(PageOf(TabId(tabOfIndex[i])), i + 1) << i;
    EXPECT_NE(PageOfTab(TabId(tabOfIndex[i])), nullptr) << i;
  }
  EXPECT_EQ(TabColour(0), 0x00FF00u);
  EXPECT_EQ(TabColour(2), 0x00FF00u);
  EXPECT_EQ(TabColour(3), 0x8080FFu);
}

TEST_F(MainWindow, ClickingATabShowsItsPageAndRelabelsTheStatusAndTheSelector) {
  Start();
  // The click goes to the centre of the tab's own rectangle, so it passes through the tab bar's
  // mouse handling instead of calling SelectTab directly.
  QTest::mouseClick(Tabs().Bar(), Qt::LeftButton, {}, Tabs().Bar()->tabRect(3).center());
  EXPECT_EQ(Tabs().CurrentTab, 3);
  EXPECT_EQ(frame->CurrentTab(), 3);
  EXPECT_TRUE(Tabs().Pages[3]->isVisible());
  EXPECT_FALSE(Tabs().Pages[0]->isVisible());
  EXPECT_TRUE(frame->StatusBar->PaneText(1).startsWith("  Enrichment correction adjust..."));
  EXPECT_EQ(frame->LiveViewSelector, 16);
  // The tab already shown: nothing again.
  frame->StatusBar->SetPane(1, "marker", 0);
  // The marker would be overwritten if a click on the current tab ran the page change again,
  // because that change writes pane 1.
  QTest::mouseClick(Tabs().Bar(), Qt::LeftButton, {}, Tabs().Bar()->tabRect(3).center());
  EXPECT_EQ(frame->StatusBar->PaneText(1), "marker");
}

TEST_F(MainWindow, TheLinkPollsAtTheProfilesPeriodAndShowsTheConnection) {
  Start([](platform::Profile& p) { p.WriteProfileInt("General", "delay", 7); });
  // The test drives the link ticks itself: a real tick that fell due while
  // the window was being shown (a loaded machine) must not add a poll.
  frame->Timers.KillTimer(0);
  // Empties what the control has collected so far, so that the comparison below sees only the
  // bytes of the one tick that follows.
  comm->TakeWritten();
  // A single tick has to do both steps: open the port and write the poll.
  frame->OnTimer(0);
  EXPECT_TRUE(comm->PortOpen());
  EXPECT_EQ(comm->TakeWritten(), QByteArray::fromHex("820089b8"));
  EXPECT_EQ(frame->Timers.Interval(0), 70);
  comm->Deliver(minitest::LiveFrameBytes({{1, 2500}, {23, 0x0200}}));
  EXPECT_EQ(frame->Timers.Interval(1), 2000);
  // The status pane and the model text are looked at only after another link tick has followed the
  // received frame.
  frame->OnTimer(0);
  EXPECT_TRUE(frame->StatusBar->PaneText(2).startsWith("  USB Comm : Ecm module is connect"));
  EXPECT_EQ(frame->StatusBar->PaneColour(2), 0x00FF00u);
  EXPECT_EQ(frame->EcuModelText, ModelTitle(2));
}

TEST_F(MainWindow, CommandsOfLaterWorkAreGreyAndTheFramesOwnAreEnabled) {
  Start();
  // ID_INJECTION_DEGREE_ADJUST is grey here because no popup window has been set for it; once
  // SetPopupWindow has been called for the command, its action is enabled.
  for (int id : {ID_FILE_OPEN, ID_FILE_SAVE_AS, ID_COPY_PAGE, ID_PASTE_PAGE, ID_GENERAL_PARAMETER_SETUP,
                 ID_OXYGEN_SENSOR_SETUP, ID_INJECTION_DEGREE_ADJUST, ID_GRAPH_3D_VIEW, ID_UPDATE_FIRMWARE,
                 ID_FILE_PRINT})
    EXPECT_FALSE(frame->Action(id)->isEnabled()) << id;
  for (int id : {ID_FILE_NEW, ID_APP_EXIT, ID_COMMUNICATION_SETUP, ID_APP_ABOUT, ID_VIEW_TOOLBAR,
                 ID_VIEW_STATUS_BAR, ID_AFR_INTERNAL, ID_AFR_WIDEBAND, ID_SEND_DATA, ID_READ_DATA, ID_SEND_ALL,
                 ID_READ_ALL})
    EXPECT_TRUE(frame->Action(id)->isEnabled()) << id;
  EXPECT_EQ(frame->Action(ID_FILE_NEW)->text(), "&New\tCtrl+N");
  EXPECT_EQ(frame->Action(ID_COMMUNICATION_SETUP)->text(), "Communication / Serial number");
}

TEST_F(MainWindow, TheAfrMeterSourceAndTheCheckMarks) {
  Start();
  frame->OnCommand(ID_AFR_WIDEBAND);
  EXPECT_EQ(frame->AfrMeterSource, 1);
  // The flag is set by hand without any window, which shows that the check mark follows the field
  // and not a widget.
  frame->InjDegWndOpen = 1;
  // The marks are brought up to date from the frame's fields here, so this call has to come before
  // the isChecked tests.
  frame->UpdateCommandUi();
  EXPECT_TRUE(frame->Action(ID_AFR_WIDEBAND)->isChecked());
  EXPECT_FALSE(frame->Action(ID_AFR_INTERNAL)->isChecked());
  EXPECT_TRUE(frame->Action(ID_INJECTION_DEGREE_ADJUST)->isChecked());
  EXPECT_FALSE(frame->Action(ID_GRAPH_3D_VIEW)->isChecked());
  frame->OnCommand(ID_AFR_INTERNAL);
  EXPECT_EQ(frame->AfrMeterSource, 0);
}

TEST_F(MainWindow, ARegisteredSendRoutineGetsThePageStoredFirst) {
  Start();
  std::vector<PageRoutine> ran;
  // The routine serves both directions and tells them apart by the flag; only sends are recorded
  // here.
  frame->SetPageRoutines([&](PageRoutine r, bool send) {
    if (send) ran.push_back(r);
  });
  EXPECT_TRUE(frame->Action(ID_SEND_DATA)->isEnabled());
  frame->OnCommand(ID_SEND_DATA);
  EXPECT_EQ(ran, std::vector<PageRoutine>{PageRoutine::IgnitionTps});
  Tabs().SelectTab(4);
  frame->OnCommand(ID_SEND_DATA);  // the AFR monitor sends nothing
  EXPECT_EQ(ran.size(), 1u);
}

// A page whose view writes down what the frame asks of it.
std::vector<std::string>* gCalls = nullptr;
// The logging methods write through gCalls without testing it for null, so it must point at a live
// vector before Start makes the pages. The order of the entries is what the test compares.
class CallLogView : public PageView {
 public:
  explicit CallLogView(QWidget* w) : w_(w) {}
  void StoreTables() override { gCalls->push_back("store"); }
  void CommitPendingEdit() override { gCalls->push_back("commit"); }
  void CommitSelection() override { gCalls->push_back("drop range"); }
  void StoreTpsCalibration() override { gCalls->push_back("calibration"); }
  void LoadTables() override { gCalls->push_back("load"); }
  // Kept out of the log, so the exact call lists below do not depend on how often the frame asks
  // for a redraw.
  void Repaint() override { if (w_) w_->update(); }

 private:
  QWidget* w_;
};
class CallLogPage : public CPageDialog {
 public:
  // The view is a member and lives exactly as long as its page, so the pointer it keeps to the
  // page cannot outlast the widget.
  explicit CallLogPage(QWidget* parent) : CPageDialog(parent), view_(this) {}
  PageView* View() override { return &view_; }

 private:
  CallLogView view_;
};

TEST_F(MainWindow, SendDataStoresThePendingEditOfThePageBeforeTheRoutineRuns) {
  std::vector<std::string> calls;
  gCalls = &calls;
  // The factory ignores the page number and gives a logging page each time, so tab 0 and tab 5 can
  // be compared by their calls alone.
  Start({}, [](int, FrameModel&, QWidget* parent) -> CPageDialog* { return new CallLogPage(parent); });
  frame->SetPageRoutines([&](PageRoutine r, bool send) {
    // A routine other than the two expected ones is logged as "?", which makes the list comparison
    // fail.
    const char* page = r == PageRoutine::IgnitionTps ? "0" : r == PageRoutine::TrimSetup ? "5" : "?";
    calls.push_back(std::string(send ? "send " : "read ") + page);
  });
  // Making and showing the pages may already have logged calls; the list must start empty at the
  // command.
  calls.clear();
  frame->OnCommand(ID_SEND_DATA);
  EXPECT_EQ(calls, (std::vector<std::string>{"commit", "drop range", "store", "send 0"}));
  Tabs().SelectTab(5);
  // Cleared after the tab change, since leaving one page and showing another can log calls of its
  // own.
  calls.clear();
  frame->OnCommand(ID_SEND_DATA);
  frame->OnCommand(ID_READ_DATA);
  // Read data commits the page's pending edit too, so a failed read leaves
  // it committed with its rules; only Send data drops a selected range.
  EXPECT_EQ(calls, (std::vector<std::string>{"calibration", "commit", "drop range", "store", "send 5", "commit",
                                             "read 5"}));
  gCalls = nullptr;
}

TEST_F(MainWindow, TheCommunicationSetupRunsWithTheLinkStoppedAndGivesFivePollsAfter) {
  Start();
  // Opens the port first. Without this, finding it closed inside the dialog would not show that
  // the command had closed it.
  frame->OnTimer(0);
  ASSERT_TRUE(comm->PortOpen());
  bool portClosedDuring = false, timerStoppedDuring = false;
  QString caption;
  // The handler stands in for the dialog's own loop, so it sees the link just as it is while the
  // dialog would be open. It returns 0, the rejected result, so the link must come back after a
  // cancel too.
  platform::SetModalHandlerForTest([&](QDialog& d) {
    caption = d.windowTitle();
    portClosedDuring = !comm->PortOpen();
    timerStoppedDuring = !frame->Timers.IsRunning(0);
    return 0;
  });
  frame->OnCommand(ID_COMMUNICATION_SETUP);
  EXPECT_EQ(caption, "ECM parameter");
  EXPECT_TRUE(portClosedDuring);
  EXPECT_TRUE(timerStoppedDuring);
  // No tick is driven between the dialog's end and this check, so the command itself has to reopen
  // the port.
  EXPECT_TRUE(comm->PortOpen());
  EXPECT_EQ(frame->PollCountdown, 5);
  EXPECT_TRUE(frame->Timers.IsRunning(0));
}

TEST_F(MainWindow, APopupWindowIsSingleInstanceAndClearsItsFlagWhenItCloses) {
  Start();
  int created = 0;
  // The factory returns a widget without a parent or a size. The frame sets 900 by 500, shows it
  // and keeps track of it, and the counter tells a new window from a reused one.
  frame->SetPopupWindow(ID_INJECTION_DEGREE_ADJUST, [&](CMainFrame&) {
    ++created;
    return new QWidget;
  });
  EXPECT_TRUE(frame->Action(ID_INJECTION_DEGREE_ADJUST)->isEnabled());
  frame->OnCommand(ID_INJECTION_DEGREE_ADJUST);
  ASSERT_EQ(created, 1);
  EXPECT_EQ(frame->InjDegWndOpen, 1);
  ASSERT_TRUE(frame->InjDegWnd);
  EXPECT_EQ(frame->InjDegWnd->size(), QSize(900, 500));
  EXPECT_TRUE(frame->InjDegWnd->isVisible());
  // Minimised so that the second command has something visible to do: it must restore this window
  // and not call the factory again.
  frame->InjDegWnd->showMinimized();
  frame->OnCommand(ID_INJECTION_DEGREE_ADJUST);
  EXPECT_EQ(created, 1);  // only brought forward
  EXPECT_FALSE(frame->InjDegWnd->isMinimized());
  frame->InjDegWnd->close();
  // The closed window is deleted through a posted event. No event loop runs here to handle it, so
  // it is delivered by hand before the flag and the pointer are checked.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(frame->InjDegWndOpen, 0);
  EXPECT_FALSE(frame->InjDegWnd);
  frame->OnCommand(ID_INJECTION_DEGREE_ADJUST);
  EXPECT_EQ(created, 2);
  frame->InjDegWnd->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(MainWindow, ExitQuestionNoKeepsTheProgramRunning) {
  Start();
  testsupport::BoxRecorder boxes(platform::IDNO);
  // close returns false when the window refuses the close event, which is what the answer No must
  // lead to.
  EXPECT_FALSE(frame->close());
  EXPECT_TRUE(frame->isVisible());
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].text, "Do you want exit program?");
  EXPECT_EQ(boxes.boxes[0].title, "TORQUILL v2015 < Exit program >");
  EXPECT_EQ(boxes.boxes[0].buttons, platform::BoxButtons::YesNo);
  EXPECT_EQ(boxes.boxes[0].icon, platform::BoxIcon::Question);
  EXPECT_TRUE(frame->Timers.IsRunning(0));
  // The test starts on an unseeded profile, so the key could be there only if the refused exit had
  // saved the settings.
  EXPECT_FALSE(SavedProfile().Contains("General", "delay"));
}

TEST_F(MainWindow, ExitQuestionYesWritesTheProfileAndClosesThePort) {
  // Both values differ from what an unseeded start gives or are named explicitly, so finding them
  // after the exit shows that they were loaded and written back.
  Start([](platform::Profile& p) {
    p.WriteProfileInt("General", "Map_IncDec", 1);
    p.WriteProfileInt("General", "delay", 20);
  });
  frame->OnTimer(0);
  // Changed only in the frame and never in the profile, so the saved Comm value of 3 must come
  // from the running program.
  frame->PortIndex = 3;
  testsupport::BoxRecorder boxes(platform::IDYES);
  EXPECT_TRUE(frame->close());
  EXPECT_FALSE(comm->PortOpen());
  platform::Profile saved = SavedProfile();
  EXPECT_EQ(saved.GetProfileInt("General", "Map_IncDec"), 1);
  EXPECT_EQ(saved.GetProfileInt("General", "delay"), 20);
  EXPECT_EQ(saved.GetProfileInt("General", "Comm"), 3);
  // Neither this value nor MaxTps was seeded; the exit writes the defaults in use as well.
  EXPECT_EQ(saved.GetProfileInt("General", "Buardrate"), 19200);
  EXPECT_EQ(saved.GetProfileInt("Datalogger", "MaxTps"), 5);
}

TEST_F(MainWindow, TheAboutBoxRunsModally) {
  Start();
  QString caption;
  platform::SetModalHandlerForTest([&](QDialog& d) {
    caption = d.windowTitle();
    return 1;
  });
  frame->OnCommand(ID_APP_ABOUT);
  EXPECT_EQ(caption, "About Quelt. ECM");
}

// The link setup dialog on a serial control without a device.
class SetupDialog : public ::testing::Test {
 protected:
  // The dialog reads the frame while it is constructed, so a test sets the frame's fields before
  // calling this. The device list is filled before the control is handed over.
  void Open(std::function<void(int)> readAll = {}) {
    auto c = std::make_unique<minitest::FakeComm>();
    comm = c.get();
    comm->devices = {3};
    dlg = std::make_unique<CMainSetupDlg>(*f, std::move(readAll), std::move(c));
  }
  // Declared before the dialog, which is built on a reference to it: members are destroyed in
  // reverse order, so the dialog goes first.
  std::unique_ptr<minitest::RecordingFrame> f = std::make_unique<minitest::RecordingFrame>();
  minitest::FakeComm* comm = nullptr;
  std::unique_ptr<CMainSetupDlg> dlg;
};

TEST_F(SetupDialog, OpensOnTheFramesSettings) {
  f->PortIndex = 2;
  // Zero matches no entry of the list. The dialog falls back to 57600 and writes that into the
  // frame as well, not just into its own list.
  f->BaudRate = 0;
  f->MonitorInterval = 25;
  Open();
  EXPECT_EQ(dlg->windowTitle(), "ECM parameter");
  // The frame counts ports from zero while the list and the devices count from one, so index 2
  // reads as port 3.
  EXPECT_EQ(dlg->PortList->currentText(), "Com 3 ");
  EXPECT_EQ(f->BaudRate, 57600);
  EXPECT_EQ(dlg->BaudList->currentText(), "57600");
  // The interval uses the same ten millisecond units as the link timer: 25 is shown as 250 ms.
  EXPECT_EQ(dlg->IntervalList->currentText(), "250 ms");
  EXPECT_FALSE(dlg->ApplyButton->isEnabled());
  EXPECT_FALSE(dlg->SendButton->isEnabled());
  EXPECT_FALSE(dlg->PortList->isEnabled());
  EXPECT_FALSE(dlg->ManualSelect->isChecked());
  EXPECT_EQ(dlg->Timers.Interval(0), 50);
  EXPECT_EQ(dlg->Search->ScanIndex(), 2);
}

TEST_F(SetupDialog, FindsTheEcuAndShowsItsIdentity) {
  f->PortIndex = 0;
  Open([](int) {});
  // The search starts at index 0 and the only device is port 3, so up to three ticks are allowed,
  // and the loop ends as soon as the port opens.
  for (int i = 0; i < 3 && !comm->PortOpen(); ++i) dlg->OnTimer(0);
  ASSERT_TRUE(comm->PortOpen());
  EXPECT_EQ(dlg->PortList->currentText(), "Com 3 ");
  dlg->OnTimer(IdentitySearch::kQuietTimer);  // the line is quiet
  // The answer is 64 bytes long: the model number is in byte 1, the eleven serial characters in
  // bytes 2 to 12, and the firmware number in byte 13, where 88 is shown as 8.8.
  QByteArray answer(64, '\0');
  answer[0] = 0x07;
  answer[1] = 2;
  const QByteArray serial = "QTE12345678";
  for (int i = 0; i < 11; ++i) answer[2 + i] = serial[i];
  answer[13] = 88;
  answer[14] = 0x55;
  answer[15] = static_cast<char>(0xAA);
  comm->Deliver(answer);
  EXPECT_EQ(dlg->SerialEdit->text(), "QTE12345678");
  EXPECT_EQ(dlg->ModelEdit->text(), IdentityModelText(2));
  EXPECT_EQ(dlg->FirmwareEdit->text(), "8.8");
  EXPECT_EQ(dlg->UnitTypeEdit->text(), UnitTypeText());
  EXPECT_TRUE(dlg->ReadButton->isEnabled());
}

TEST_F(SetupDialog, ManualSelectChangesTheFrameAtOnceAndCancelDoesNotUndoIt) {
  Open();
  dlg->ManualSelect->click();
  EXPECT_EQ(f->PortFixed, 1);
  EXPECT_TRUE(dlg->PortList->isEnabled());
  EXPECT_TRUE(dlg->BaudList->isEnabled());
  dlg->OnTimer(0);
  dlg->CancelButton->click();
  // The click wrote PortFixed straight into the frame, and Cancel has no earlier value to put
  // back.
  EXPECT_EQ(f->PortFixed, 1);
  EXPECT_FALSE(dlg->Timers.IsRunning(0));
}

TEST_F(SetupDialog, ApplyTakesTheListsAndStartsTheSearchAgain) {
  f->MonitorInterval = 5;
  f->Datalog.RecordCount = 50;
  Open();
  // The settings are picked by list position: port index 2, baud entry 0 for 9600, and interval
  // entry 1 for 10 units, which is 100 ms.
  dlg->PortList->setCurrentIndex(2);
  dlg->BaudList->setCurrentIndex(0);
  dlg->IntervalList->setCurrentIndex(1);
  dlg->OnTimer(0);
  // Qt ignores click on a disabled button, and Apply is disabled when the dialog opens.
  dlg->ApplyButton->setEnabled(true);
  dlg->ApplyButton->click();
  EXPECT_FALSE(comm->PortOpen());
  EXPECT_EQ(f->PortIndex, 2);
  EXPECT_EQ(f->BaudRate, 9600);
  EXPECT_EQ(f->MonitorInterval, 10);
  EXPECT_EQ(f->Datalog.RecordCount, 2);  // a new live recording
  EXPECT_FALSE(dlg->ApplyButton->isEnabled());
  EXPECT_EQ(dlg->Timers.Interval(0), 50);
  // The search begins at the port just applied, not at the place the earlier scan had reached.
  EXPECT_EQ(dlg->Search->ScanIndex(), 2);
}

TEST_F(SetupDialog, ReadHandsThePortToTheAllPagesRead) {
  int port = 0;
  // Starts as true, so a callback that is never run fails the check below just as an open port
  // would.
  bool openDuring = true;
  f->PortIndex = 2;
  Open([&](int p) {
    port = p;
    openDuring = comm->PortOpen();
  });
  dlg->OnTimer(0);
  ASSERT_TRUE(comm->PortOpen());
  dlg->OnReadAll();
  EXPECT_EQ(port, 3);
  // The port has to be closed before the callback runs, because the callback receives only the
  // number 3 and not the open control.
  EXPECT_FALSE(openDuring);
  EXPECT_FALSE(dlg->Timers.IsRunning(0));
}

TEST_F(MainWindow, TheViewMenuChecksTheBarsWhileTheyAreShown) {
  Start();
  testsupport::ExpectViewMenuChecksTheBars(*frame, minires::ID_VIEW_TOOLBAR, minires::ID_VIEW_STATUS_BAR);
}

}  // namespace
}  // namespace mini
