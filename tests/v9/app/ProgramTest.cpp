// The assembled program: the main window with every subsystem attached.
#include <QAction>
#include <QDialog>
#include <QPushButton>
#include <QApplication>
#include <QMenu>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "platform/Profile.h"
#include "v9/Program.h"
#include "v9/core/CMainApp.h"
#include "v9/core/CMainFormView.h"
#include "v9/core/CMainFrame.h"
#include "v9/core/PageInterface.h"
#include "v9/pages/CMsMap5View.h"
#include "v9/grids/MapGrid.h"
#include "v9/live/CMornitorView.h"
#include "v9/pages/CMsMapDlg.h"
#include "v9/pages/CMsMapView.h"
#include "v9/trim/CUsMap1View.h"
#include "v9/trim/CUsMap2View.h"
#include "v9/trim/CUsMap3View.h"

namespace v9 {
namespace {

class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(StartProgram(app, std::make_unique<platform::Profile>(
                                      platform::Profile::AtFile(dir.filePath("p.ini"))),
                             false));
    frame = app.MainWindow();
    frame->resize(1200, 800);
    frame->show();
  }
  void TearDown() override {
    platform::SetFileHandlerForTest(nullptr);
    SetPageFactory(nullptr);
  }
  QTemporaryDir dir;
  CMainApp app;
  CMainFrame* frame = nullptr;
};

TEST_F(ProgramTest, SaveAsThenOpenBringsTheValuesBack) {
  const QString path = dir.filePath("map.cfg");
  platform::SetFileHandlerForTest([&](bool, const QString&) { return path; });
  frame->IgnitionTpsMapA.Cells[3][4] = 1234;
  frame->Action(32808)->trigger();
  ASSERT_TRUE(QFile::exists(path));
  frame->IgnitionTpsMapA.Cells[3][4] = 0;
  frame->Action(32806)->trigger();
  EXPECT_EQ(frame->IgnitionTpsMapA.Cells[3][4], 1234);
}

TEST_F(ProgramTest, TheMapPagesAndTheEnrichmentPageFillTheirTabsAndNewHasItsHandler) {
  for (int tab : {0, 1, 2, 3, 5, 6})
    EXPECT_NE(dynamic_cast<CMsMapDlg*>(frame->PageDialogs[tab]), nullptr) << tab;
  EXPECT_NE(dynamic_cast<CMsMap5Dlg*>(frame->PageDialogs[4]), nullptr);
  EXPECT_TRUE(frame->Action(32805)->isEnabled());
}

TEST_F(ProgramTest, TheTrimAndQuickshifterPagesFillTabsSevenToNine) {
  EXPECT_NE(dynamic_cast<CUsMap1Dlg*>(frame->PageDialogs[7]), nullptr);
  EXPECT_NE(dynamic_cast<CUsMap2Dlg*>(frame->PageDialogs[8]), nullptr);
  EXPECT_NE(dynamic_cast<CUsMap3Dlg*>(frame->PageDialogs[9]), nullptr);
}

TEST_F(ProgramTest, TheTrimPageButtonsOpenTheSetupDialogs) {
  QStringList opened;
  platform::SetModalHandlerForTest([&](QDialog& d) {
    opened << d.windowTitle();
    return 0;
  });
  const auto buttons = frame->PageDialogs[7]->findChildren<QPushButton*>();
  for (const char* text : {"Voltage Input Setup.", "Engine Rev Limiter Setup.", "Sw-Mode Setup.",
                           "Acceleration Setup."}) {
    for (QPushButton* b : buttons)
      if (b->text() == text) b->click();
  }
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

  QTest::mouseClick(monitor, Qt::LeftButton, {}, monitor->StatusPanel.MarkerCentre[1]);
  EXPECT_EQ(frame->MapSet, 1);
  EXPECT_EQ(page->Grid->CellText[0][0], "Tps-1B");
  QTest::mouseClick(monitor, Qt::LeftButton, {}, monitor->StatusPanel.MarkerCentre[0]);
  EXPECT_EQ(frame->MapSet, 0);
  EXPECT_EQ(page->Grid->CellText[0][0], "Tps-1A");
}

TEST_F(ProgramTest, TheMonitorMenuSwitchesTheAfrSourceThroughTheFrameCommands) {
  auto* monitor = dynamic_cast<CMornitorView*>(frame->MainView->LiveView);
  ASSERT_NE(monitor, nullptr);
  std::unique_ptr<QMenu> menu(monitor->CreateContextMenu());
  menu->actions()[1]->trigger();
  EXPECT_TRUE(frame->AfrMeterSource);
  std::unique_ptr<QMenu> again(monitor->CreateContextMenu());
  EXPECT_TRUE(again->actions()[1]->isChecked());
  again->actions()[0]->trigger();
  EXPECT_FALSE(frame->AfrMeterSource);
}

TEST_F(ProgramTest, TheOxygenPageCurveEditorsAndManualMonitorHaveTheirCommands) {
  for (int id : {32789, 32780, 32843, 32796}) EXPECT_TRUE(frame->Action(id)->isEnabled()) << id;
}

}  // namespace
}  // namespace v9
