// The assembled program against the ECU emulator on a pseudo-terminal:
// the datalogger setup's read of the ECU's flash datalog into the graph and
// a .log file, the trim setup page's and the parameter setup dialog's Read
// and Send.
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

#include "ProgramOnTheEcu.h"
#include "TestSupport.h"
#include "mini/app/CMainFormDlg.h"
#include "mini/app/CMainFrame.h"
#include "mini/app/CTabCtrlEx.h"
#include "mini/core/EcuPages.h"
#include "mini/core/FrameCommands.h"
#include "mini/core/PageRoutines.h"
#include "mini/live/CSetupDataloggerDlg.h"
#include "mini/core/DatalogFile.h"
#include "mini/live/DatalogPanes.h"
#include "mini/res/Resources.h"
#include "mini/trim/CSetupMainDlg.h"
#include "mini/trim/TrimPageViews.h"
#include "platform/widgets/Dialogs.h"
#include "tools/ecu8emu/EcuPageStore.h"
#include "tools/ecu8emu/FlashLog.h"
#include "tools/emulink/EmulatorProcess.h"

namespace mini {
namespace {

class EndToEnd : public ProgramOnTheEcu {
 protected:
  // The emulator with pages packed from a changed image, then the program.
  void Start() {
    auto image = std::make_unique<ParameterImage>();
    image->DefaultAll();
    image->EngineParams[3] = 77;
    image->TrimIgnitionMapB.Cells[1][1] = 250;
    image->TrimIgnitionMapA.Cells[0][1] = -150;
    image->ColdStartTable.Cells[1][3] = 120;
    image->IdleStartTable.Cells[1][2] = -80;
    ASSERT_NO_FATAL_FAILURE(SeedPages(*image, {0, 1, 2, 7, 8, 9, 10, 17, 18, 19, 20, 21, 22, 23, 24, 25}));
    ASSERT_NO_FATAL_FAILURE(ProgramOnTheEcu::Start({"--flash-records=30"}, "635AA5BA"));
  }
  void TearDown() override {
    platform::SetFileHandlerForTest(nullptr);
    ProgramOnTheEcu::TearDown();
  }

  testsupport::BoxRecorder boxes;
};

TEST_F(EndToEnd, TheDataloggerSetupReadsTheFlashDatalogIntoTheGraphAndSaveAsWritesIt) {
  Start();
  ASSERT_TRUE(QTest::qWaitFor([&] { return frame->EcuConnected != 0; }, kWaitMs));
  auto* page = dynamic_cast<CpgMap13Dlg*>(frame->MainView->PageTabs->Pages[7]);
  ASSERT_TRUE(page && page->Panes);
  page->Panes->MainView->resize(600, 300);
  const QImage before = page->Panes->MainView->viewport()->grab().toImage();

  CSetupDataloggerDlg setup(*frame);
  setup.ModeList->setCurrentIndex(1);  // the ECU's memory
  ASSERT_TRUE(setup.ReadButton->isEnabled());
  setup.ReadButton->click();
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].text, "Read flash memory......Success");
  ASSERT_FLOAT_EQ(frame->Datalog.RecordCount, 30);
  for (int n : {0, 17, 29})
    for (int c : {0, 7, 14}) EXPECT_EQ(frame->Datalog.Sample(c, n), ecu8emu::FlashLog::RecordValue(n, c));
  EXPECT_NE(page->Panes->MainView->viewport()->grab().toImage(), before);

  const QString path = emu.Dir() + "/flash.log";
  platform::SetFileHandlerForTest([path](bool, const QString&) { return path; });
  page->Panes->MainView->OnLogSaveAs();
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  DatalogStore saved;
  ReadDatalogText(f.readAll(), saved);
  ASSERT_FLOAT_EQ(saved.RecordCount, 30);
  for (int n = 0; n < 30; ++n)
    for (int c = 0; c < DatalogStore::kChannels; ++c)
      ASSERT_EQ(saved.Sample(c, n), ecu8emu::FlashLog::RecordValue(n, c)) << n << " " << c;
}

TEST_F(EndToEnd, TheTrimSetupPageSendsWordForWordAndReadsTheEcusPageIntoItsView) {
  Start();
  frame->MainView->PageTabs->SelectTab(5);
  ASSERT_EQ(frame->CurrentTab(), 5);
  const int id = PageIdOfRoutine(ChoosePageRoutine(*frame, 5, ActiveWindow::Main), frame->MapSet);
  ASSERT_GE(id, 0);
  PageView* view = frame->PageViewOf(5);
  ASSERT_NE(view, nullptr);

  // Read: the view shows the ECU's page, so storing it gives that page.
  frame->DefaultAll();
  view->LoadTables();
  frame->OnReadData();
  ASSERT_TRUE(boxes.boxes.empty()) << boxes.boxes[0].text.toStdString();
  EXPECT_EQ(PackPage(frame->Image(), id), store.Page(id));
  view->StoreTables();
  EXPECT_EQ(PackPage(frame->Image(), id), store.Page(id));

  // Send: what the view holds reaches the ECU word for word.
  frame->DefaultAll();
  view->LoadTables();
  frame->OnSendData();
  ASSERT_TRUE(boxes.boxes.empty()) << boxes.boxes[0].text.toStdString();
  ASSERT_TRUE(WaitForCommits(1));
  EXPECT_EQ(EcuPage(id), PackPage(frame->Image(), id));
  EXPECT_NE(EcuPage(id), store.Page(id));
}

TEST_F(EndToEnd, TheParameterSetupDialogSendsAndReadsTheEnginePage) {
  Start();
  CSetupMainDlg* dlg = nullptr;
  platform::SetModalHandlerForTest([&](QDialog& d) {
    auto* setup = qobject_cast<CSetupMainDlg*>(&d);
    if (!setup) return d.exec();  // the transfer dialogs run as they do for the user
    dlg = setup;
    // Read: the dialog's fields take the ECU's page; storing them keeps it.
    frame->DefaultAll();
    dlg->OnReadParameters();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dlg->Timers.IsRunning(0); }, kWaitMs));
    EXPECT_EQ(PackPage(frame->Image(), 0), store.Page(0));
    dlg->accept();
    EXPECT_EQ(PackPage(frame->Image(), 0), store.Page(0));
    // Send: the dialog's fields reach the ECU word for word.
    frame->EngineParams[3] = 55;
    dlg->TabControl->Page1->LoadControls();
    dlg->TabControl->Page2->LoadControls();
    dlg->OnSendParameters();
    EXPECT_EQ(frame->EngineParams[3], 55);
    return 1;
  });
  frame->OnCommand(minires::ID_GENERAL_PARAMETER_SETUP);
  platform::SetModalHandlerForTest(nullptr);
  ASSERT_NE(dlg, nullptr);
  EXPECT_TRUE(boxes.boxes.empty());
  ASSERT_TRUE(WaitForCommits(1));
  EXPECT_EQ(EcuPage(0), PackPage(frame->Image(), 0));
  EXPECT_NE(EcuPage(0), store.Page(0));
}

}  // namespace
}  // namespace mini
