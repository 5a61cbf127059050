// The datalogger of the assembled program: Ctrl+O while it has the focus,
// and, against the ECU emulator, a live recording after an opened file.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "FileTexts.h"
#include "MemorySetup.h"
#include "ModalLoop.h"
#include "OpenByKeys.h"
#include "PaintCounter.h"
#include "ProgramOnTheEcu.h"
#include "TestSupport.h"
#include "platform/widgets/Dialogs.h"
#include "mini/app/CMainFormDlg.h"
#include "mini/app/CMainSetupDlg.h"
#include "mini/app/CTabCtrlEx.h"
#include "mini/core/DatalogFile.h"
#include "mini/live/CSetupDataloggerDlg.h"
#include "mini/live/DatalogPanes.h"
#include "mini/res/Resources.h"
#include "mini/trim/TrimPageViews.h"

namespace mini {
namespace {

// A .log of `records` records at 0.25 s whose engine speed is 123456,
// which no live record holds.
QByteArray SlowLog(int records) {
  QByteArray text = QByteArray::number(records) + ".00\t0.25\r\n";
  for (int k = 0; k < records; ++k) text += "123456" + QByteArray("\t1").repeated(14) + "\r\n";
  return text;
}

class DatalogInProgram : public ShownProgram {};

// The datalogger's menu shows Ctrl+O at Open: pressed while its graph has
// the focus, the key opens a datalog, not a parameter file.
TEST_F(DatalogInProgram, CtrlOInTheDataloggerOpensADatalog) {
  CDatalogPanes* panes = DatalogPanesOf(*frame);
  ASSERT_NE(panes, nullptr);
  QTemporaryDir dir;
  const QString path = dir.filePath("ride.log");
  ASSERT_NO_FATAL_FAILURE(testsupport::WriteText(path, SlowLog(30)));
  panes->MainView->setFocus();
  std::vector<bool> asked;
  testsupport::BoxRecorder boxes;
  ASSERT_NO_FATAL_FAILURE(testsupport::PressCtrlOAnswering(*frame, path, asked));
  EXPECT_EQ(asked, std::vector<bool>{false});
  EXPECT_TRUE(boxes.boxes.empty()) << boxes.boxes[0].text.toStdString();
  EXPECT_EQ(frame->Datalog.RecordCount, 30);
  EXPECT_EQ(frame->Datalog.Sample(0, 29), 123456);
}

class DatalogOnTheEcu : public ProgramOnTheEcu {
 protected:
  void TearDown() override {
    platform::SetFileHandlerForTest(nullptr);
    platform::SetModalHandlerForTest(nullptr);
    ProgramOnTheEcu::TearDown();
  }
  // The link setup dialog of the menu, its interval list moved one entry
  // down by key, then APPLY and CANCEL.
  void NextPollInterval() {
    int opened = 0;
    platform::SetModalHandlerForTest([&](QDialog& d) {
      auto* dlg = dynamic_cast<CMainSetupDlg*>(&d);
      if (!dlg) return static_cast<int>(QDialog::Rejected);
      ++opened;
      dlg->IntervalList->setFocus();
      QTest::keyClick(dlg->IntervalList, Qt::Key_Down);
      dlg->ApplyButton->click();
      dlg->CancelButton->click();
      return dlg->result();
    });
    QAction* item = frame->Action(minires::ID_COMMUNICATION_SETUP);
    ASSERT_NE(item, nullptr);
    item->trigger();
    platform::SetModalHandlerForTest(nullptr);
    ASSERT_EQ(opened, 1);
  }
  void Answer(const QString& path) {
    platform::SetFileHandlerForTest([path](bool, const QString&) { return path; });
  }
  // Save As of the datalog to `name` in the emulator's folder: the lines
  // of the file written.
  QList<QByteArray> SavedLines(CDatalogPanes& panes, const QString& name) {
    const QString path = emu.Dir() + "/" + name;
    Answer(path);
    panes.MainView->OnLogSaveAs();
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    return f.readAll().split('\n');
  }
};

// An opened file takes no live records; after Clear the live records
// make a recording of their own, at the live poll's step, which Save As
// writes without a record of the opened file.
TEST_F(DatalogOnTheEcu, ALiveRecordingAfterAnOpenedFileHoldsNothingOfIt) {
  ASSERT_NO_FATAL_FAILURE(Start());
  ASSERT_TRUE(QTest::qWaitFor([&] { return frame->EcuConnected != 0 && frame->LiveValid != 0; }, kWaitMs));
  CDatalogPanes* panes = DatalogPanesOf(*frame);
  ASSERT_NE(panes, nullptr);
  testsupport::BoxRecorder boxes(platform::IDYES);

  const QString opened = emu.Dir() + "/slow.log";
  ASSERT_NO_FATAL_FAILURE(testsupport::WriteText(opened, SlowLog(200)));
  Answer(opened);
  panes->MainView->OnLogOpen();
  ASSERT_EQ(frame->Datalog.RecordCount, 200);
  EXPECT_LE(frame->Datalog.Cursor * frame->Datalog.TimeStep, 50.0f);
  QTest::qWait(500);
  EXPECT_EQ(frame->Datalog.RecordCount, 200) << "live records went into the opened file";

  panes->MainView->OnLogClear();
  ASSERT_TRUE(QTest::qWaitFor([&] { return frame->Datalog.RecordCount >= 12; }, kWaitMs));
  const QList<QByteArray> lines = SavedLines(*panes, "live.log");
  const QByteArray step = QByteArray::number(TimeStepForInterval(frame->MonitorInterval), 'f', 2);
  ASSERT_GE(lines.size(), 13);
  EXPECT_TRUE(lines[0].endsWith("\t" + step + "\r")) << lines[0].toStdString();
  EXPECT_NE(step, "0.25");
  for (const QByteArray& line : lines) EXPECT_FALSE(line.startsWith("123456")) << line.toStdString();
  EXPECT_EQ(boxes.boxes.size(), 1u);  // Clear's question
}

// A new poll interval starts a new live recording, at the new step and
// with nothing of the records taken at the old one, which Save As writes
// after a few live frames; an opened file stays as it was.
TEST_F(DatalogOnTheEcu, ANewPollIntervalStartsANewLiveRecordingAndKeepsAnOpenedFile) {
  ASSERT_NO_FATAL_FAILURE(Start());
  ASSERT_EQ(frame->MonitorInterval, 5);
  CDatalogPanes* panes = DatalogPanesOf(*frame);
  ASSERT_NE(panes, nullptr);
  ASSERT_TRUE(QTest::qWaitFor([&] { return frame->Datalog.RecordCount >= 30; }, kWaitMs));

  ASSERT_NO_FATAL_FAILURE(NextPollInterval());
  EXPECT_EQ(frame->MonitorInterval, 10);
  EXPECT_FLOAT_EQ(frame->Datalog.TimeStep, 0.1f);
  const int count = static_cast<int>(frame->Datalog.RecordCount);
  EXPECT_EQ(count, 2);
  for (int ch = 0; ch < DatalogStore::kChannels; ++ch)
    for (int i = count; i < 30; ++i)
      ASSERT_EQ(frame->Datalog.Sample(ch, i), 0) << "channel " << ch << " keeps record " << i;

  ASSERT_TRUE(QTest::qWaitFor([&] { return frame->Datalog.RecordCount >= 6; }, kWaitMs));
  const QList<QByteArray> lines = SavedLines(*panes, "live.log");
  ASSERT_GE(lines.size(), 7);
  EXPECT_TRUE(lines[0].endsWith("\t0.10\r")) << lines[0].toStdString();
  EXPECT_LT(lines[0].split('\t')[0].toDouble(), 20.0) << lines[0].toStdString();

  // An opened file: a new interval leaves its records and its step.
  const QString opened = emu.Dir() + "/slow.log";
  ASSERT_NO_FATAL_FAILURE(testsupport::WriteText(opened, SlowLog(200)));
  Answer(opened);
  panes->MainView->OnLogOpen();
  ASSERT_EQ(frame->Datalog.RecordCount, 200);
  ASSERT_NO_FATAL_FAILURE(NextPollInterval());
  EXPECT_EQ(frame->MonitorInterval, 20);
  EXPECT_EQ(frame->Datalog.RecordCount, 200);
  EXPECT_FLOAT_EQ(frame->Datalog.TimeStep, 0.25f);
  EXPECT_EQ(frame->Datalog.Sample(0, 199), 123456);
}

// Erase/Config asks before anything is sent, with No as the default; No
// leaves the ECU's records where they are.
TEST_F(DatalogOnTheEcu, EraseConfigAsksFirstAndNoSendsNothing) {
  ASSERT_NO_FATAL_FAILURE(Start());
  ASSERT_TRUE(QTest::qWaitFor([&] { return frame->EcuConnected != 0 && frame->LiveValid != 0; }, kWaitMs));
  CDatalogPanes* panes = DatalogPanesOf(*frame);
  ASSERT_NE(panes, nullptr);
  {
    testsupport::BoxRecorder no(platform::IDNO);
    InMemorySetup(*panes, [](CSetupDataloggerDlg& setup) {
      ASSERT_TRUE(setup.EraseConfigButton->isEnabled());
      setup.EraseConfigButton->click();
    });
    ASSERT_EQ(no.boxes.size(), 1u);
    EXPECT_EQ(no.boxes[0].text, "Are you sure to erase datalogger flash memory...., and restart mem data...");
    EXPECT_EQ(no.boxes[0].title, "Datalogger < Erase flash memory>");
    EXPECT_EQ(no.boxes[0].buttons, platform::BoxButtons::YesNo);
    EXPECT_EQ(no.boxes[0].defaultAnswer, platform::IDNO);
  }
  QTest::qWait(300);
  EXPECT_EQ(emu.Count("flash-erase"), 0);

  testsupport::BoxRecorder yes(platform::IDYES);
  InMemorySetup(*panes, [](CSetupDataloggerDlg& setup) { setup.EraseConfigButton->click(); });
  ASSERT_EQ(yes.boxes.size(), 2u);
  EXPECT_EQ(yes.boxes[1].text, "Erase flash memory......Success");
  EXPECT_EQ(emu.Count("flash-erase"), 1);
}

// After a read of the ECU's records the panes show them alone: the
// cursor lies inside them, every pane repaints, as after Open, and no live
// record follows them, whether the read started from the live recording
// or from an opened file.
TEST_F(DatalogOnTheEcu, AFlashReadPutsTheCursorInsideTheRecordsAndRepaintsEveryPane) {
  ASSERT_NO_FATAL_FAILURE(Start({"--flash-records=24"}));
  ASSERT_TRUE(QTest::qWaitFor([&] { return frame->EcuConnected != 0 && frame->LiveValid != 0; }, kWaitMs));
  CDatalogPanes* panes = DatalogPanesOf(*frame);
  ASSERT_NE(panes, nullptr);
  ASSERT_TRUE(ShowMainWindow(QSize(1366, 768)));

  const auto readFlashFrom = [&](const char* start) {
    SCOPED_TRACE(start);
    QApplication::processEvents();
    PaintCounter strip, graph, legend, values;
    panes->TopView->installEventFilter(&strip);
    panes->MainView->viewport()->installEventFilter(&graph);
    panes->LeftView->viewport()->installEventFilter(&legend);
    panes->RightView->installEventFilter(&values);

    testsupport::BoxRecorder boxes;
    QString sampleTimeShown;
    InMemorySetup(*panes, [&](CSetupDataloggerDlg& setup) {
      setup.ReadButton->click();
      sampleTimeShown = setup.SampleTimeList->currentText();
    });
    QApplication::processEvents();
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, "Read flash memory......Success");
    ASSERT_EQ(frame->Datalog.RecordCount, 24);
    EXPECT_EQ(sampleTimeShown, "100 ms");
    EXPECT_FLOAT_EQ(frame->Datalog.TimeStep, 0.1f);
    EXPECT_GE(frame->Datalog.Cursor, 0);
    EXPECT_LT(frame->Datalog.Cursor, 24);
    EXPECT_FALSE(frame->Datalog.Live);
    EXPECT_GT(strip.paints, 0);
    EXPECT_GT(graph.paints, 0);
    EXPECT_GT(legend.paints, 0);
    EXPECT_GT(values.paints, 0);
    // No live record follows the ECU's, though live frames keep coming.
    const int polls = emu.Count("live-poll");
    ASSERT_TRUE(QTest::qWaitFor([&] { return emu.Count("live-poll") >= polls + 10; }, kWaitMs));
    EXPECT_EQ(frame->Datalog.RecordCount, 24);
  };

  ASSERT_TRUE(QTest::qWaitFor([&] { return frame->Datalog.Live && frame->Datalog.RecordCount >= 30; }, kWaitMs));
  ASSERT_NO_FATAL_FAILURE(readFlashFrom("the live recording"));

  const QString opened = emu.Dir() + "/slow.log";
  ASSERT_NO_FATAL_FAILURE(testsupport::WriteText(opened, SlowLog(3000)));
  Answer(opened);
  panes->MainView->OnLogOpen();
  ASSERT_EQ(frame->Datalog.RecordCount, 3000);
  frame->Datalog.Cursor = 454;
  ASSERT_NO_FATAL_FAILURE(readFlashFrom("an opened file"));
}

}  // namespace
}  // namespace mini
