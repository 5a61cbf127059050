// The assembled program: the main window with every subsystem attached.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

#include "StartedProgram.h"
#include "platform/widgets/Dialogs.h"
#include "RealFileDialogs.h"
#include "FileTexts.h"
#include "LiveMarkerPress.h"
#include "MisfitOpen.h"
#include "OpenByKeys.h"
#include "TestSupport.h"
#include "mini/app/CMainFormDlg.h"
#include "mini/app/CMainFrame.h"
#include "mini/app/CTabCtrlEx.h"
#include "mini/live/Cpg3DWnd.h"
#include "mini/live/Cpg3DView.h"
#include "mini/live/COutputView.h"
#include "mini/live/DatalogPanes.h"
#include "mini/res/Resources.h"
#include "mini/trim/TrimPageViews.h"
#include <QResizeEvent>
#include <QScrollBar>
#include "LinkFlagWriter.h"

namespace mini {
namespace {

using Program = StartedProgram;

// ShowMainWindow is not called here, so the title, the tabs, the running timer and the enabled
// commands all have to come from starting the program alone.
TEST_F(Program, StartsWithItsMainWindowEightTabsAndTheLinkTick) {
  EXPECT_EQ(frame->windowTitle(), "Untitled - TORQUILL v8.9");
  EXPECT_EQ(frame->MainView->PageTabs->Bar()->count(), 8);
  // Timer 0 is the tick that polls the ECU through OnTimer; it has to run even though the test has
  // opened no port.
  EXPECT_TRUE(frame->Timers.IsRunning(0));
  EXPECT_TRUE(frame->Action(minires::ID_COMMUNICATION_SETUP)->isEnabled());
  EXPECT_TRUE(frame->Action(minires::ID_FILE_OPEN)->isEnabled());
  EXPECT_TRUE(frame->Action(minires::ID_FILE_SAVE_AS)->isEnabled());
}

TEST_F(Program, TheRightButtonOnASetMarkerOpensTheAfrMenuAndLeavesTheTableSetAlone) {
  ASSERT_TRUE(ShowMainWindow());
  // The cast yields null if the live pane is of another class, and the assertion then ends the
  // test before the pointer is dereferenced.
  auto* output = dynamic_cast<COutputView*>(frame->MainView->LiveView);
  ASSERT_NE(output, nullptr);
  testsupport::ExpectRightPressOnAMarkerOnlyOpensTheMenu(*output, *frame);
}

}  // namespace
}  // namespace mini

namespace mini {
namespace {

TEST_F(Program, CtrlOOfAFileOfRandomBytesIsRefusedInABoxAndTheTablesStayAsTheyWere) {
  ASSERT_TRUE(ShowMainWindow());
  const QString path = dir.filePath("tune.cfg");
  ASSERT_NO_FATAL_FAILURE(testsupport::WriteNoiseFile(path, QByteArray("1\0", 2)));
  frame->IgnitionTpsMapA.Cells[3][4] = 1234;
  // A copy by value, taken after the edit above; a reference to the frame's own image could end up
  // compared with itself and never differ.
  const ParameterImage before = frame->Image();
  std::vector<bool> asked;  // true: a save dialog
  testsupport::BoxRecorder boxes;
  ASSERT_NO_FATAL_FAILURE(testsupport::PressCtrlOAnswering(*frame, path, asked));
  // One entry, and it is false: Ctrl+O asked once, with an open dialog, and no save dialog came
  // before or after it.
  EXPECT_EQ(asked, std::vector<bool>{false});
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].title, "TORQUILL v2015 < Open file >");
  EXPECT_EQ(boxes.boxes[0].text, "The file\n" + path +
                                     "\nis not a parameter file: line 1 holds the control byte 0x00, which a "
                                     "parameter file never holds.\n"
                                     "No value has been changed. Open a parameter file saved with Save As.");
  EXPECT_TRUE(frame->Image() == before);
}

// A firmware file picked in File > Open is refused and named for what it
// is: 5000 records of 64 bytes in hex, one a line.
TEST_F(Program, CtrlOOfAFirmwareFileSendsTheTunerToUpdateFirmwareAndChangesNoValue) {
  ASSERT_TRUE(ShowMainWindow());
  const QString path = dir.filePath("fw.bin");
  QByteArray firmware;
  for (int n = 0; n < 5000; ++n) {
    QByteArray record;
    // The low byte of n * 29 + i * 3 makes neighbouring records differ: record 0 begins 00 03 06,
    // record 1 begins 1D 20 23, and record 9 begins 05 because 261 wraps past 255.
    for (int i = 0; i < 64; ++i) record += static_cast<char>((n * 29 + i * 3) & 0xFF);
    firmware += record.toHex().toUpper() + "\n";
  }
  ASSERT_NO_FATAL_FAILURE(testsupport::WriteText(path, firmware));
  frame->IgnitionTpsMapA.Cells[3][4] = 1234;
  const ParameterImage before = frame->Image();
  std::vector<bool> asked;
  testsupport::BoxRecorder boxes(platform::IDNO);
  ASSERT_NO_FATAL_FAILURE(testsupport::PressCtrlOAnswering(*frame, path, asked));
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].title, "TORQUILL v2015 < Open file >");
  // With OK as its only button the box offers no way to load the file all the same.
  EXPECT_EQ(boxes.boxes[0].buttons, platform::BoxButtons::Ok);
  // Only the start of the text is compared; the reason that follows the colon is left open, and
  // the whole text is printed if the start differs.
  EXPECT_TRUE(boxes.boxes[0].text.startsWith("The file\n" + path +
                                             "\nis a firmware file; open it in Update Firmware.....\nIt is not a parameter file: "))
      << boxes.boxes[0].text.toStdString();
  EXPECT_TRUE(frame->Image() == before);
}

// File > Save As on a fresh profile starts in the home folder, and the
// next File > Open in the saved file's folder.
TEST_F(Program, OpenStartsInTheFolderOfTheFileLastSaved) {
  ASSERT_TRUE(QDir(dir.path()).mkpath("tunes"));
  testsupport::FileDialogRecorder dialogs(dir.filePath("tunes/map.cfg"));
  // Bound by reference, so the requests that the two commands below add to the recorder are seen
  // here.
  const std::vector<platform::FileRequest>& asked = dialogs.asked;
  frame->OnCommand(minires::ID_FILE_SAVE_AS);
  frame->OnCommand(minires::ID_FILE_OPEN);
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_TRUE(asked[0].save);
  EXPECT_EQ(asked[0].folder, QDir::homePath());
  EXPECT_FALSE(asked[1].save);
  EXPECT_EQ(asked[1].folder, dir.filePath("tunes"));
}

TEST_F(Program, FileDialogsInProcListItAndKeepTheProgramAnsweringEvenAfterARestart) {
  ASSERT_TRUE(ShowMainWindow());
  testsupport::ExpectFileDialogsInProcKeepTurning(
      [this] { frame->OnCommand(minires::ID_FILE_SAVE_AS); },
      [this] {
        app.ExitInstance();
        ASSERT_NO_FATAL_FAILURE(StartOn(OwnProfile()));
        ASSERT_TRUE(ShowActiveMainWindow());
      },
      [this] { ASSERT_TRUE(testsupport::PressCtrlO(*frame)); });
}

TEST_F(Program, CtrlOOfAFileLargerThanAnyParameterFileIsRefusedByItsSize) {
  ASSERT_TRUE(ShowMainWindow());
  testsupport::ExpectCtrlORefusesAFileByItsSize(
      *frame, [this] { frame->OnCommand(minires::ID_FILE_SAVE_AS); }, dir, "TORQUILL v2015 < Open file >");
}

// The two logs are told apart by the words expected for each: ride.log is recognised as a datalog,
// while v9.log is only said not to have the shape of a parameter file.
TEST_F(Program, CtrlOOfAShortDatalogAnsweredWithTheDefaultButtonChangesNoValue) {
  ASSERT_TRUE(ShowMainWindow());
  testsupport::ExpectCtrlOTakesOnlyWhatTheTunerChooses(
      *frame, [this] { frame->OnCommand(minires::ID_FILE_SAVE_AS); }, dir,
      {
          {"ride.log", testsupport::LogText("200.00\t0.05", 200, 15), "is a datalog file; open it in the datalogger."},
          {"v9.log", testsupport::LogText("200\t3", 200, 19), "does not have the shape of a parameter file"},
      },
      724);
}

TEST_F(Program, Graph3DViewOpensOnceFilledFromThePageOnShowAndClosesCleanly) {
  QAction* command = frame->Action(minires::ID_GRAPH_3D_VIEW);
  ASSERT_TRUE(command->isEnabled());
  // Set before the window opens, with no live frame or refresh in between, so the height of 25
  // below (2500 hundredths of a degree) shows that opening the window fills the surface.
  frame->IgnitionTpsMapA.Cells[0][0] = 2500;
  frame->OnCommand(minires::ID_GRAPH_3D_VIEW);
  ASSERT_TRUE(frame->Page3DWndOpen);
  auto* wnd = qobject_cast<Cpg3DWnd*>(frame->Page3DWnd.data());
  ASSERT_NE(wnd, nullptr);
  EXPECT_EQ(wnd->size(), QSize(500, 500));
  // The surface is a member of the window's view, so this pointer is good only while the window
  // exists and has to be cleared when it closes.
  ASSERT_EQ(frame->Page3DSurface, &wnd->View()->Surface);
  // Tab 0: the ignition map of set A, -50 .. 50.
  EXPECT_EQ(frame->Page3DSurface->SurfaceMode, 1);
  // The span is the whole range, 50 - (-50) = 100, while the heights stay in degrees and are not
  // shifted by the lower bound.
  EXPECT_FLOAT_EQ(frame->Page3DSurface->ZSpan, 100);
  EXPECT_FLOAT_EQ(frame->Page3DSurface->Heights[0][0], 25);
  // The check mark is brought up to date by this call, so it has to come before isChecked.
  frame->UpdateCommandUi();
  EXPECT_TRUE(command->isChecked());

  frame->OnCommand(minires::ID_GRAPH_3D_VIEW);  // raises the open one
  EXPECT_EQ(frame->findChildren<Cpg3DWnd*>().size(), 1);

  wnd->close();
  // Closing leaves the deletion of the window posted, and no event loop runs here to carry it out.
  // Delivering it by hand destroys the window, so wnd must not be used after this line.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(frame->Page3DWndOpen);
  EXPECT_EQ(frame->Page3DSurface, nullptr);
  EXPECT_TRUE(frame->Page3DWnd.isNull());
  // Nothing is compared afterwards: the call passes by returning without touching the surface that
  // is gone.
  frame->Update3DData(0);  // no window: nothing to write into
}

TEST_F(Program, ALiveFrameRendersThe3DViewOnlyWhenTheMapOnShowChanged) {
  frame->OnCommand(minires::ID_GRAPH_3D_VIEW);
  auto* wnd = qobject_cast<Cpg3DWnd*>(frame->Page3DWnd.data());
  ASSERT_NE(wnd, nullptr);
  Cpg3DView* view = wnd->View();
  // Opening the window may ask for renders itself, so the counts below are taken relative to this
  // one.
  const int opened = view->RenderRequests;
  frame->LiveValid = 1;
  frame->LiveRpm = 4000;
  frame->LiveTps = 30;
  frame->LiveAfr = 13.5f;
  // Twenty frames with live values but an unchanged map must not add a single render request.
  for (int i = 0; i < 20; ++i) frame->UpdateLiveViews();
  EXPECT_EQ(view->RenderRequests, opened);

  frame->IgnitionTpsMapA.Cells[0][0] = 2500;  // tab 0 shows it: 25 degrees
  frame->UpdateLiveViews();
  EXPECT_EQ(view->RenderRequests, opened + 1);
  EXPECT_FLOAT_EQ(frame->Page3DSurface->Heights[0][0], 25);
  // The map is now the one already rendered, so the same call asks for nothing more; a change
  // costs one render, not one for every frame after it.
  frame->UpdateLiveViews();
  EXPECT_EQ(view->RenderRequests, opened + 1);
  wnd->close();
}

}  // namespace
}  // namespace mini

namespace mini {
namespace {

TEST_F(Program, TheDatalogPanesSitBelowTheTableOfTabSevenAndFollowTheLiveRecords) {
  auto* page = dynamic_cast<CpgMap13Dlg*>(frame->MainView->PageTabs->Pages[7]);
  ASSERT_NE(page, nullptr);
  ASSERT_NE(page->Panes, nullptr);
  EXPECT_EQ(frame->DatalogPanes, page->Panes.get());
  // Nothing else lies over the page: the panes are the page's own children.
  EXPECT_EQ(page->Panes->MainView->parentWidget(), page);

  // The page of a hidden window hears of its size when shown; deliver it.
  page->resize(900, 600);
  QResizeEvent resized(QSize(900, 600), QSize());
  // sendEvent returns only after the page has handled the resize, so the geometries below can be
  // read at once.
  QCoreApplication::sendEvent(page, &resized);
  const int table = page->PageView->Grid->GetTableHeight();
  ASSERT_GT(table, 0);
  EXPECT_EQ(page->PageView->geometry(), QRect(0, 0, 900, table));
  EXPECT_EQ(page->Panes->TopView->geometry(), QRect(0, table, 900, 17));
  // A QRect made from two points includes both corners. In the 900 wide page the left pane takes
  // columns 0 to 149, the graph 150 to 809 and the right pane 810 to 899; row 599 is the last of
  // 600.
  EXPECT_EQ(page->Panes->LeftView->geometry(), QRect(QPoint(0, table + 17), QPoint(149, 599)));
  EXPECT_EQ(page->Panes->MainView->geometry(), QRect(QPoint(150, table + 17), QPoint(809, 599)));
  EXPECT_EQ(page->Panes->RightView->geometry(), QRect(QPoint(810, table + 17), QPoint(899, 599)));

  // Live frames go into the store and widen the graph's scroll range.
  frame->PagesReady = 1;
  testsupport::SetLinkFlag(frame->EcuConnected, 1);
  frame->LiveValid = 1;
  // The store need not be empty at this point, so records are counted from here.
  const int start = static_cast<int>(frame->Datalog.RecordCount);
  const int width = page->Panes->MainView->viewport()->width();
  // Fifty records more than the graph is wide in pixels, each with an engine speed one higher than
  // the last, so a record's value tells which frame it came from.
  for (int i = 0; i < width + 50; ++i) {
    frame->LiveRpm = 1000.0f + i;
    frame->UpdateLiveViews();
  }
  EXPECT_EQ(static_cast<int>(frame->Datalog.RecordCount), start + width + 50);
  // The last record: at a width of 600, 650 frames are stored, the last has i = 649 and its engine
  // speed reads 1649.
  EXPECT_EQ(frame->Datalog.Sample(0, start + width + 49), 1000 + width + 49);
  EXPECT_GE(page->Panes->MainView->horizontalScrollBar()->maximum(), 50);
}

}  // namespace
}  // namespace mini
