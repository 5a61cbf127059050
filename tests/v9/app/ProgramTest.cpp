// The assembled program: the main window with every subsystem attached.
#include <QAction>
#include <QDialog>
#include <QDir>
#include <QPushButton>
#include <QApplication>
#include <QMenu>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "RealFileDialogs.h"
#include "FileTexts.h"
#include "GridDriver.h"
#include "LiveMarkerPress.h"
#include "MisfitOpen.h"
#include "OpenByKeys.h"
#include "StartedProgram.h"
#include "TestSupport.h"
#include "platform/Profile.h"
#include "v9/Program.h"
#include "v9/app/CMainApp.h"
#include "v9/app/CMainFormView.h"
#include "v9/app/CMainFrame.h"
#include "v9/core/Defaults.h"
#include "v9/app/CTabCtrlEx.h"
#include "v9/core/TextForms.h"
#include "v9/app/PageInterface.h"
#include "v9/pages/CMsMap5View.h"
#include "v9/grids/GridCore.h"
#include "v9/grids/GridWindow.h"
#include "v9/grids/MapGrid.h"
#include "v9/live/CMornitorView.h"
#include "v9/pages/CMsMapDlg.h"
#include "v9/pages/CMsMapView.h"
#include "v9/res/Resources.h"
#include "v9/trim/CUsMap1View.h"
#include "v9/trim/CUsMap2View.h"
#include "v9/trim/CUsMap3View.h"
#include "v9/trim/CMsOxygenInDlg.h"
#include "v9/trim/CMsOxygenInView.h"

namespace v9 {
namespace {

// Drives the assembled program as a user would: the cases trigger the frame's menu actions or send
// it mouse and key events, then compare the frame's tables with the text its grid cells show. File
// dialogs and modal dialogs are answered by handlers the cases install in the platform layer, so
// no one has to be at the screen. Pages are reached by tab number through the frame. A case that
// restarts the program ends the running one with ExitInstance before it calls Start again. The
// file handler is dropped in TearDown, while a modal handler is cleared by the case that set it.
class ProgramTest : public StartedProgram {
 protected:
  void TearDown() override {
    // The handlers capture locals of the test body by reference, and those are gone by now.
    // Clearing comes before the base teardown, so that nothing there can call into them.
    platform::SetFileHandlerForTest(nullptr);
    StartedProgram::TearDown();
  }
};

TEST_F(ProgramTest, SaveAsThenOpenBringsTheValuesBack) {
  const QString path = dir.filePath("map.cfg");
  // One answer serves both directions: the flag that tells save from open is ignored, so Open
  // reads the very file Save As wrote.
  platform::SetFileHandlerForTest([&](bool, const QString&) { return path; });
  frame->IgnitionTpsMapA.Cells[3][4] = 1234;
  frame->Action(v9res::ID_FILE_SAVE_AS)->trigger();
  ASSERT_TRUE(QFile::exists(path));
  // With the cell zeroed, the 1234 expected below can only come from the file.
  frame->IgnitionTpsMapA.Cells[3][4] = 0;
  frame->Action(v9res::ID_FILE_OPEN)->trigger();
  EXPECT_EQ(frame->IgnitionTpsMapA.Cells[3][4], 1234);
}

// Save As on a fresh profile starts in the home folder; the next Open, and
// the Open of the program started again on its profile, start in the
// saved file's folder.
TEST_F(ProgramTest, OpenStartsInTheFolderOfTheFileLastSavedEvenAfterARestart) {
  ASSERT_TRUE(QDir(dir.path()).mkpath("tunes"));
  const QString path = dir.filePath("tunes/map.cfg");
  testsupport::FileDialogRecorder dialogs(path);
  // A reference, not a copy: the requests made further down show up in it.
  const std::vector<platform::FileRequest>& asked = dialogs.asked;
  frame->Action(v9res::ID_FILE_SAVE_AS)->trigger();
  ASSERT_TRUE(QFile::exists(path));
  frame->Action(v9res::ID_FILE_OPEN)->trigger();
  app.ExitInstance();
  ASSERT_NO_FATAL_FAILURE(Start());
  frame->Action(v9res::ID_FILE_OPEN)->trigger();
  // Save As, Open, and Open after the restart make three requests. It is an ASSERT because the
  // lines below index up to asked[2].
  ASSERT_EQ(asked.size(), 3u);
  EXPECT_TRUE(asked[0].save);
  EXPECT_EQ(asked[0].folder, QDir::homePath());
  EXPECT_FALSE(asked[1].save);
  EXPECT_EQ(asked[1].folder, dir.filePath("tunes"));
  EXPECT_EQ(asked[2].folder, dir.filePath("tunes"));
}

TEST_F(ProgramTest, FileDialogsInProcListItAndKeepTheProgramAnsweringEvenAfterARestart) {
  testsupport::ExpectFileDialogsInProcKeepTurning(
      [this] { frame->Action(v9res::ID_FILE_SAVE_AS)->trigger(); },
      [this] {
        app.ExitInstance();
        // An ASSERT inside a lambda leaves only the lambda: if Start fails, the window is not
        // shown, but the helper that called this goes on.
        ASSERT_NO_FATAL_FAILURE(Start());
        ASSERT_TRUE(ShowActiveMainWindow());
      },
      [this] { ASSERT_TRUE(testsupport::PressCtrlO(*frame)); });
}

TEST_F(ProgramTest, CtrlOOfAFileOfRandomBytesIsRefusedInABoxAndTheTablesStayAsTheyWere) {
  const QString path = dir.filePath("tune.cfg");
  ASSERT_NO_FATAL_FAILURE(testsupport::WriteNoiseFile(path, QByteArray("\x03", 1)));
  // Marks set before the snapshot, in a table and in a flag, so that a refused file that still
  // overwrote either one would be noticed.
  frame->IgnitionTpsMapA.Cells[3][4] = 1234;
  frame->ProcessEnableFlags[2] = 1;
  const ParameterImage before = frame->Image();
  std::vector<bool> asked;  // true: a save dialog
  testsupport::BoxRecorder boxes;
  ASSERT_NO_FATAL_FAILURE(testsupport::PressCtrlOAnswering(*frame, path, asked));
  // The braces make a list of one element, false: exactly one dialog was asked for, and it was an
  // open dialog.
  EXPECT_EQ(asked, std::vector<bool>{false});
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].title, "QueltECM v9 < Open file >");
  EXPECT_EQ(boxes.boxes[0].text, "The file\n" + path +
                                     "\nis not a parameter file: line 1 holds the control byte 0x03, which a "
                                     "parameter file never holds.\n"
                                     "No value has been changed. Open a parameter file saved with Save As.");
  // Compared inside EXPECT_TRUE, so a failure reports only false instead of printing two whole
  // parameter images.
  EXPECT_TRUE(frame->Image() == before);
  EXPECT_EQ(frame->ProcessEnableFlags[2], 1);
}

TEST_F(ProgramTest, CtrlOOfAFileLargerThanAnyParameterFileIsRefusedByItsSize) {
  testsupport::ExpectCtrlORefusesAFileByItsSize(
      *frame, [this] { frame->Action(v9res::ID_FILE_SAVE_AS)->trigger(); }, dir, "QueltECM v9 < Open file >");
}

TEST_F(ProgramTest, CtrlOOfAShortDatalogAnsweredWithTheDefaultButtonChangesNoValue) {
  testsupport::ExpectCtrlOTakesOnlyWhatTheTunerChooses(
      *frame, [this] { frame->Action(v9res::ID_FILE_SAVE_AS)->trigger(); }, dir,
      {
          {"ride.log", testsupport::LogText("200\t3", 200, 19), "is a datalog file; open it in the datalogger."},
          {"mini.log", testsupport::LogText("200.00\t0.05", 200, 15), "does not have the shape of a parameter file"},
      },
      801);
}

TEST_F(ProgramTest, TheMapPagesAndTheEnrichmentPageFillTheirTabsAndNewHasItsHandler) {
  // Tab 4 is left out because its dialog is of another class, checked below. The cast gives null
  // both for a missing dialog and for one of the wrong class, so one check covers both.
  for (int tab : {0, 1, 2, 3, 5, 6})
    EXPECT_NE(dynamic_cast<CMsMapDlg*>(frame->PageDialogOf(tab)), nullptr) << tab;
  EXPECT_NE(dynamic_cast<CMsMap5Dlg*>(frame->PageDialogOf(4)), nullptr);
  EXPECT_TRUE(frame->Action(v9res::ID_FILE_NEW)->isEnabled());
}

TEST_F(ProgramTest, TheTrimAndQuickshifterPagesFillTabsSevenToNine) {
  EXPECT_NE(dynamic_cast<CUsMap1Dlg*>(frame->PageDialogOf(7)), nullptr);
  EXPECT_NE(dynamic_cast<CUsMap2Dlg*>(frame->PageDialogOf(8)), nullptr);
  EXPECT_NE(dynamic_cast<CUsMap3Dlg*>(frame->PageDialogOf(9)), nullptr);
}

TEST_F(ProgramTest, TheTrimPageButtonsOpenTheSetupDialogs) {
  QStringList opened;
  // Notes the title and returns at once without showing the dialog, so each click below comes back
  // instead of waiting for a user.
  platform::SetModalHandlerForTest([&](QDialog& d) {
    opened << d.windowTitle();
    return 0;
  });
  const auto buttons = frame->PageDialogOf(7)->findChildren<QPushButton*>();
  for (const char* text : {"Voltage Input Setup.", "Engine Rev Limiter Setup.", "Sw-Mode Setup.",
                           "Acceleration Setup."}) {
    // Buttons are matched by their exact text, final full stop included. A missing button adds no
    // title and a doubled one adds two, so either makes the list compared below differ.
    for (QPushButton* b : buttons)
      if (b->text() == text) b->click();
  }
  // Cleared here because the handler refers to the local list and TearDown resets only the file
  // handler.
  platform::SetModalHandlerForTest(nullptr);
  EXPECT_EQ(opened, (QStringList{"Voltage Input Setup", "Engine rev limiter", "Sw-Mode Setup",
                                 "Acceleration Setup"}));
}

TEST_F(ProgramTest, TheLiveMonitorSitsAboveTheTabsAndItsMarkersSwitchTheTableSet) {
  auto* monitor = dynamic_cast<CMornitorView*>(frame->MainView->LiveView);
  ASSERT_NE(monitor, nullptr);
  EXPECT_TRUE(monitor->LiveEnabled);
  monitor->repaint();
  QApplication::processEvents();
  // The form sized the monitor to the width its instruments need.
  EXPECT_EQ(monitor->width(), monitor->MonitorWidth);
  auto* page = static_cast<CMsMapView*>(frame->PageViewOf(0));
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->Grid->CellText[0][0], "Tps-1A");

  // Marker 1 selects set 1 and marker 0 goes back to set 0. The page pointer is fetched once, so
  // the corner text must change from Tps-1A to Tps-1B and back in the page already open.
  QTest::mouseClick(monitor, Qt::LeftButton, {}, monitor->StatusPanel.MarkerCentre[1]);
  EXPECT_EQ(frame->MapSet, 1);
  EXPECT_EQ(page->Grid->CellText[0][0], "Tps-1B");
  QTest::mouseClick(monitor, Qt::LeftButton, {}, monitor->StatusPanel.MarkerCentre[0]);
  EXPECT_EQ(frame->MapSet, 0);
  EXPECT_EQ(page->Grid->CellText[0][0], "Tps-1A");
}

TEST_F(ProgramTest, TheRightButtonOnAMarkerOpensTheAfrMenuAndLeavesTheTableSetAlone) {
  auto* monitor = dynamic_cast<CMornitorView*>(frame->MainView->LiveView);
  ASSERT_NE(monitor, nullptr);
  testsupport::ExpectRightPressOnAMarkerOnlyOpensTheMenu(*monitor, *frame);
}

TEST_F(ProgramTest, TheMonitorMenuSwitchesTheAfrSourceThroughTheFrameCommands) {
  auto* monitor = dynamic_cast<CMornitorView*>(frame->MainView->LiveView);
  ASSERT_NE(monitor, nullptr);
  std::unique_ptr<QMenu> menu(monitor->CreateContextMenu());
  menu->actions()[1]->trigger();
  EXPECT_TRUE(frame->AfrMeterSource);
  // A second menu is built after the switch, so its check mark reflects the new source. Entry 1
  // turns AfrMeterSource on and entry 0 turns it off.
  std::unique_ptr<QMenu> again(monitor->CreateContextMenu());
  EXPECT_TRUE(again->actions()[1]->isChecked());
  again->actions()[0]->trigger();
  EXPECT_FALSE(frame->AfrMeterSource);
}

TEST_F(ProgramTest, TheOxygenPageCurveEditorsAndManualMonitorHaveTheirCommands) {
  for (int id : {v9res::ID_OXYGEN_CHARACTERISTICS, v9res::ID_PULSE_WIDTH_ADJUST, v9res::ID_SPEED_CORRECTION_ADJUST,
                 v9res::ID_MANUAL_SETUP})
    EXPECT_TRUE(frame->Action(id)->isEnabled()) << id;
}

// Clicks a cell of a grid window and types keys into it, as the user does.
void TypeIntoCell(GridWindow* w, int block, int row, int column, const char* keys) {
  w->repaint();  // lays the cells out as the user sees them
  QTest::mouseClick(w, Qt::LeftButton, {}, testsupport::CellCentre(w->Core(), block, row, column));
  // No Enter follows the keys: whatever the caller does next meets the value just as it was typed.
  QTest::keyClicks(w, QString::fromLatin1(keys));
}

// A value typed into one cell, and nothing else, survives whatever the
// user does next: a tab change, a change of the map set, Save As, Copy to
// the other set.
TEST_F(ProgramTest, AValueTypedIntoOneCellIsKeptByWhatComesNext) {
  // One cell to type into and where it must land. Grid rows and columns count the headings, so
  // grid row 2, column 3 is Cells[1][2]. Tables hold hundredths: "12" typed is 1200 stored, "-7"
  // is -700.
  struct Page {
    int tab, block, row, column;
    const char* typed;
    // A plain function pointer, so the readers in the table below must stay lambdas without
    // captures.
    std::int32_t (*cell)(const ParameterImage&);
    std::int32_t stored;
    bool sets;
  };
  const Page pages[] = {
      {0, 0, 2, 3, "12", [](const ParameterImage& p) { return p.IgnitionTpsMapA.Cells[1][2]; }, 1200, true},
      {1, 0, 3, 4, "-7", [](const ParameterImage& p) { return p.InjectionTpsMapA.Cells[2][3]; }, -700, true},
      {2, 0, 4, 2, "33", [](const ParameterImage& p) { return p.InjectionKpaMapA.Cells[3][1]; }, 3300, true},
      {3, 0, 2, 2, "250", [](const ParameterImage& p) { return p.InjectionTimingMap.Cells[1][1]; }, 25000, false},
      {4, 0, 1, 2, "3", [](const ParameterImage& p) { return p.EctCorrectionA.Cells[0][1]; }, 300, true},
      {5, 0, 3, 3, "45", [](const ParameterImage& p) { return p.SubThrottleMap.Cells[2][2]; }, 4500, false},
      {7, 0, 1, 2, "7", [](const ParameterImage& p) { return p.ColdStartTable.Cells[0][1]; }, 700, false},
      {8, 0, 2, 3, "12", [](const ParameterImage& p) { return p.TrimInjectionMapA.Cells[1][2]; }, 1200, true},
      {9, 0, 2, 2, "55", [](const ParameterImage& p) { return p.QuickShifterMapA.Cells[1][1]; }, 5500, true},
  };
  auto* monitor = dynamic_cast<CMornitorView*>(frame->MainView->LiveView);
  ASSERT_NE(monitor, nullptr);
  monitor->repaint();
  CTabCtrlEx* tabs = frame->MainView->TabControl;
  const QString path = dir.filePath("typed.cfg");
  platform::SetFileHandlerForTest([&](bool, const QString&) { return path; });
  struct Action {
    const char* name;
    bool setsOnly;  // only for pages with an A and a B set
    std::function<void(const Page&, GridWindow*)> run;
  };
  const Action actions[] = {
      {"a tab change", false,
       [&](const Page& p, GridWindow*) {
         // Goes to a tab that is sure to be another one, then back: from tab 0 to 1, from any
         // other to 0.
         tabs->SelectTab(p.tab == 0 ? 1 : 0);
         tabs->SelectTab(p.tab);
       }},
      {"a change of the map set", false,
       [&](const Page&, GridWindow*) {
         // Set B, then set A again: the run must end on A, since the expected cells of the paged
         // tables are in their A maps.
         QTest::mouseClick(monitor, Qt::LeftButton, {}, monitor->StatusPanel.MarkerCentre[1]);
         QTest::mouseClick(monitor, Qt::LeftButton, {}, monitor->StatusPanel.MarkerCentre[0]);
       }},
      {"Save As, then Open", false,
       [&](const Page&, GridWindow*) {
         testsupport::BoxRecorder yes(platform::IDYES);
         frame->Action(v9res::ID_FILE_SAVE_AS)->trigger();
         // Wipes the typed value from memory between saving and opening, so only the file can
         // bring it back.
         ResetAllDefaults(*frame);
         frame->Action(v9res::ID_FILE_OPEN)->trigger();
       }},
      {"Copy to Another Map", true,
       [&](const Page&, GridWindow* w) {
         testsupport::BoxRecorder yes(platform::IDYES);
         // Sent as the grid's own signal, without opening its menu. The check afterwards reads the
         // A table, so the copy must leave its source holding the typed value.
         emit w->TableCommand(v9res::ID_COPY_TO_ANOTHER_MAP);
       }},
  };
  // Three actions run on all nine pages and the copy only on the six with two sets, 33 runs in
  // all.
  for (const Action& a : actions) {
    for (const Page& p : pages) {
      if (a.setsOnly && !p.sets) continue;
      // The tables are reset before the page is shown again, so each run types into a page of
      // defaults and not over the last run's value.
      ResetAllDefaults(*frame);
      tabs->SelectTab(p.tab);
      frame->ShowCurrentPage();
      auto* w = frame->PageDialogOf(p.tab)->findChild<GridWindow*>();
      ASSERT_NE(w, nullptr) << p.tab;
      TypeIntoCell(w, p.block, p.row, p.column, p.typed);
      // Makes sure the keys reached the intended cell; otherwise a failure further down would be
      // blamed on the action.
      ASSERT_EQ(w->Core().Block(p.block).CellText[p.row][p.column], p.typed) << p.tab;
      a.run(p, w);
      EXPECT_EQ(p.cell(*frame), p.stored) << a.name << ", tab " << p.tab;
      // Shown again first, so the text compared next is formatted from the stored number and is
      // not the typed text left in the cell.
      frame->ShowCurrentPage();
      EXPECT_EQ(w->Core().Block(p.block).CellText[p.row][p.column], FormatTableInt(p.stored))
          << a.name << ", tab " << p.tab;
    }
  }
}

TEST_F(ProgramTest, AValueTypedIntoTheOxygenPageIsKeptWhenTheDialogCloses) {
  // Plays the user while the menu action waits: shows the dialog, types, and closes it. The cast
  // relies on the oxygen command opening this class of dialog.
  platform::SetModalHandlerForTest([&](QDialog& d) {
    auto& dlg = static_cast<CMsOxygenInDlg&>(d);
    dlg.show();
    TypeIntoCell(dlg.View->Grid, 0, 1, 3, "2.5");
    // Closed by reject, not accept: the typed value must be kept even so.
    dlg.reject();
    return 0;
  });
  frame->Action(v9res::ID_OXYGEN_CHARACTERISTICS)->trigger();
  platform::SetModalHandlerForTest(nullptr);
  // Grid row 1, column 3 is Cells[0][2], and 2.5 is stored in hundredths as 250.
  EXPECT_EQ(frame->OxygenSensorTable.Cells[0][2], 250);
}

}  // namespace
}  // namespace v9
