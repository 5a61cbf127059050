// The datalogger setup's memory buttons in the whole program, against the
// ECU emulator's datalog memory on a pseudo-terminal: the setup dialog
// hands the link's port to the memory transfer, which erases the ECU's
// memory or reads its records into the datalogger window.
#include <QAction>
#include <unistd.h>
#include <algorithm>
#include <string>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "ProgramOnTheEcu.h"
#include "TestSupport.h"
#include "tools/ecu9emu/EcuDatalogMemory.h"
#include "v9/app/CMainFrame.h"
#include "v9/grids/MapGrid.h"
#include "v9/live/CMsDatalogDlg.h"
#include "v9/live/CMsDatalogWnd.h"
#include "v9/pages/CMsMapDlg.h"
#include "v9/pages/CMsMapView.h"
#include "ModalLoop.h"
#include "PaintCounter.h"
#include "v9/res/Resources.h"

namespace v9 {
namespace {

const char* const kNoResponse = "No response from hardware, Please retry again.";
const char* const kErrorTitle = "QueltECM v9 < Communication error >";

class DatalogMemoryProgram : public ProgramOnTheEcu {
 protected:
  void Start(QStringList emulatorArgs) {
    ASSERT_NO_FATAL_FAILURE(StartOnTheEcu(emulatorArgs));
    ASSERT_TRUE(QTest::qWaitFor([&] { return frame->LiveValid; }, kWaitMs));
    frame->Action(v9res::ID_DATA_LOGGER)->trigger();
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* d = qobject_cast<CMsDatalogWnd*>(w)) wnd = d;
    ASSERT_NE(wnd, nullptr);
    frame->DatalogMode = 1;  // "ECM memory"
    // A PC log recorded before.
    frame->DatalogRecordCount = frame->DatalogWriteIndex = 3;
    frame->DatalogSampleTimeIndex = 1;
    for (int c = 0; c < 19; ++c)
      for (int k = 0; k < 3; ++k) frame->Sample(c, k) = 1000 * c + k;
    pcLog = frame->DatalogChannels;
  }
  void TearDown() override {
    if (wnd) wnd->close();
    ProgramOnTheEcu::TearDown();
  }
  // Opens the setup from the datalogger window, does `act` in it and
  // leaves it with Esc, or with its OK button when `ok`.
  void InSetup(const std::function<void(CMsDatalogDlg&)>& act, bool ok = false) {
    bool acted = false;
    modal.watch = [&](QDialog& d) {
      auto* setup = qobject_cast<CMsDatalogDlg*>(&d);
      if (!setup || acted) return;
      acted = true;
      act(*setup);
      if (!ok) {
        QTest::keyClick(setup, Qt::Key_Escape);
        return;
      }
      for (QPushButton* b : setup->findChildren<QPushButton*>())
        if (b->text() == "OK") b->click();
    };
    wnd->OnLogSetup();
    modal.watch = nullptr;
    EXPECT_TRUE(acted);
    EXPECT_FALSE(modal.timedOut);
  }
  void ExpectPcLogUnchanged() {
    EXPECT_EQ(frame->DatalogRecordCount, 3);
    EXPECT_EQ(frame->DatalogWriteIndex, 3);
    EXPECT_EQ(frame->DatalogSampleTimeIndex, 1);
    EXPECT_TRUE(frame->DatalogChannels == pcLog);
  }
  // The link polls again after the memory operation.
  void ExpectLinkResumed() {
    const int before = emu.Count("live-request");
    EXPECT_TRUE(QTest::qWaitFor([&] { return emu.Count("live-request") > before + 2; }, kWaitMs));
  }

  CMsDatalogWnd* wnd = nullptr;
  std::vector<std::int32_t> pcLog;
  testsupport::BoxRecorder boxes{platform::IDYES};
  testsupport::ModalLoop modal;
};

// Also when stray bytes come before every answer of the memory.
class DatalogMemoryRead : public DatalogMemoryProgram,
                          public ::testing::WithParamInterface<const char*> {};

TEST_P(DatalogMemoryRead, BringsTheEcusRecordsIntoTheDatalogWindowAndItsLogFile) {
  QStringList args{"--datalog=30,2,3"};
  if (*GetParam()) args << GetParam();
  Start(args);
  QString recordMaxShown, sampleTimeShown;
  InSetup(
      [&](CMsDatalogDlg& setup) {
        setup.ReadButton->click();
        recordMaxShown = setup.RecordMaxList->currentText();
        sampleTimeShown = setup.SampleTimeList->currentText();
      },
      true);
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].text, "Read flash memory......Success");
  EXPECT_EQ(boxes.boxes[0].title, "Read flash memory");
  EXPECT_EQ(boxes.boxes[0].icon, platform::BoxIcon::Information);
  EXPECT_EQ(recordMaxShown, "20,000");
  EXPECT_EQ(sampleTimeShown, "250 ms");
  EXPECT_EQ(frame->DatalogSampleTimeIndex, 3);
  ASSERT_EQ(frame->DatalogRecordCount, 30);
  EXPECT_EQ(frame->DatalogWriteIndex, 30);
  for (int k = 0; k < 30; ++k) {
    const auto w = ecu9emu::EcuDatalogMemory::RecordWords(k);
    EXPECT_EQ(frame->Sample(0, k), w[2]) << k;
    EXPECT_EQ(frame->Sample(10, k), w[8] & 0xFF) << k;
    EXPECT_EQ(frame->Sample(11, k), w[8] >> 8) << k;
    EXPECT_EQ(frame->Sample(14, k), w[11] * 100) << k;
    EXPECT_EQ(frame->Sample(17, k), k) << k;
    EXPECT_EQ(frame->Sample(18, k), 3 * k) << k;
  }

  const QString path = dir.filePath("ecu.log");
  platform::SetFileHandlerForTest([&](bool, const QString&) { return path; });
  wnd->OnLogSaveAs();
  platform::SetFileHandlerForTest(nullptr);
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QList<QByteArray> lines = f.readAll().split('\n');
  ASSERT_GE(lines.size(), 32);
  EXPECT_EQ(lines[0], "30\t3\r");
  EXPECT_EQ(lines[1], "1500\t0\t1\t8000\t30\t75\t0\t101\t128\t15\t130\t125\t1000\t1100\t36000\t20\t21\t0\t0\r");
  EXPECT_TRUE(lines[30].startsWith("10200\t"));  // record 29
  EXPECT_EQ(lines[31], "");

  // The records lie over the map pages as AFR texts (the page of the
  // third tab is not shown, so no live value writes there).
  auto* page = dynamic_cast<CMsMapDlg*>(frame->PageDialogOf(2));
  ASSERT_TRUE(page && page->PageView && page->PageView->Grid);
  bool overlaid = false;
  for (const auto& row : page->PageView->Grid->AfrOverlay)
    for (const QString& text : row) overlaid = overlaid || !text.isEmpty();
  EXPECT_TRUE(overlaid);
  ExpectLinkResumed();
}

INSTANTIATE_TEST_SUITE_P(EmulatorModes, DatalogMemoryRead,
                         ::testing::Values("", "--fail=datalog-garbage"));

// After the read the value cursor lies inside the records read (the value
// box reads no sample past them) and the view repaints.
TEST_F(DatalogMemoryProgram, AReadPutsTheCursorInsideTheRecordsAndRepaintsTheView) {
  Start({"--datalog=24,2,3"});
  frame->DatalogRecordCount = frame->DatalogWriteIndex = 3000;
  CMsDatalogView* view = wnd->View();
  view->State.ValueOffset = 454;
  QApplication::processEvents();
  PaintCounter paints;
  view->viewport()->installEventFilter(&paints);
  InSetup([](CMsDatalogDlg& setup) { setup.ReadButton->click(); });
  QApplication::processEvents();
  ASSERT_EQ(frame->DatalogRecordCount, 24);
  EXPECT_GE(view->State.ValueOffset, 0);
  EXPECT_LT(view->State.ValueOffset, 24);
  EXPECT_GT(paints.paints, 0);
}

// The ECU's records are a recording of their own: the live capture stops
// with the read, and Resume starts a new live recording at the live poll's
// sample time rather than adding live records behind the ECU's.
TEST_F(DatalogMemoryProgram, LiveRecordsNeverFollowTheEcusRecords) {
  Start({"--datalog=30,2,3"});
  frame->DatalogRecording = true;
  InSetup([](CMsDatalogDlg& setup) { setup.ReadButton->click(); }, true);
  ASSERT_EQ(frame->DatalogRecordCount, 30);
  EXPECT_FALSE(frame->DatalogRecording);
  QTest::qWait(300);
  EXPECT_EQ(frame->DatalogRecordCount, 30) << "live records went in behind the ECU's";

  wnd->OnLogResume();
  ASSERT_TRUE(QTest::qWaitFor([&] { return frame->DatalogRecordCount >= 3; }, kWaitMs));
  frame->DatalogRecording = false;
  EXPECT_LT(frame->DatalogRecordCount, 30);
  EXPECT_EQ(frame->DatalogSampleTimeIndex, 0);  // live frames every 50 ms
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(frame->Sample(17, k), 0) << k;  // no live value goes there; the ECU's record held k
    EXPECT_EQ(frame->Sample(18, k), 0) << k;
  }
}

// The port goes to the read at a moment a busy machine brings: a live
// answer has come and waits unread while the link's next request waits to
// be written. The link takes no frame after it let the port go, so it
// stays off the port until the read has ended and the read brings every
// record, with no live record among them.
TEST_F(DatalogMemoryProgram, AReadBegunWhileALiveAnswerWaitsHasThePortAlone) {
  Start({"--datalog=30,2,3"});
  frame->DatalogRecording = true;
  InSetup(
      [&](CMsDatalogDlg& setup) {
        frame->LinkHost->OnTimer(0);  // a live request, written by the next turn of the loop
        QCoreApplication::processEvents();
        ::usleep(100000);             // its answer comes and waits
        frame->LinkHost->OnTimer(0);  // the next poll tick's request waits to be written
        setup.ReadButton->click();
      },
      true);
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].text, "Read flash memory......Success");
  ASSERT_EQ(frame->DatalogRecordCount, 30);
  EXPECT_FALSE(frame->DatalogRecording);
  for (int k = 0; k < 30; ++k) EXPECT_EQ(frame->Sample(17, k), k) << k;
}

TEST_F(DatalogMemoryProgram, EraseEmptiesTheEcuMemoryWithTheChosenSettings) {
  Start({"--datalog=50"});
  QString recordMaxShown, sampleTimeShown;
  InSetup([&](CMsDatalogDlg& setup) {
    setup.RecordMaxList->setCurrentIndex(3);
    setup.SampleTimeList->setCurrentIndex(2);
    setup.EraseButton->click();
    // A read now finds the memory empty, with the settings of the erase.
    setup.RecordMaxList->setCurrentIndex(0);
    setup.SampleTimeList->setCurrentIndex(0);
    setup.ReadButton->click();
    recordMaxShown = setup.RecordMaxList->currentText();
    sampleTimeShown = setup.SampleTimeList->currentText();
  });
  EXPECT_EQ(emu.Count("datalog erased 3 2"), 1);
  ASSERT_EQ(boxes.boxes.size(), 3u);
  EXPECT_EQ(boxes.boxes[0].title, "Datalogger < Erase flash memory>");
  EXPECT_EQ(boxes.boxes[1].text, "Erase flash memory......Success");
  EXPECT_EQ(boxes.boxes[1].title, "Erase flash memory");
  EXPECT_EQ(boxes.boxes[1].icon, platform::BoxIcon::Information);
  EXPECT_EQ(boxes.boxes[2].text, "Read flash memory......No data");
  EXPECT_EQ(boxes.boxes[2].title, "Read flash memory");
  EXPECT_EQ(boxes.boxes[2].icon, platform::BoxIcon::Warning);
  EXPECT_EQ(recordMaxShown, "30,000");
  EXPECT_EQ(sampleTimeShown, "200 ms");
  ExpectPcLogUnchanged();
  ExpectLinkResumed();
}

// The records the ECU logged take the PC datalog at once; the sample time
// they were logged at only when the setup ends with OK.
TEST_F(DatalogMemoryProgram, TheEcusSampleTimeIsTakenOnlyWhenTheSetupEndsWithOk) {
  Start({"--datalog=12,2,4"});
  struct Case {
    bool ok;
    int sampleTime;
  };
  for (const Case c : {Case{false, 1}, Case{true, 4}}) {
    SCOPED_TRACE(c.ok ? "OK" : "Esc");
    boxes.boxes.clear();
    InSetup([&](CMsDatalogDlg& setup) { setup.ReadButton->click(); }, c.ok);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, "Read flash memory......Success");
    EXPECT_EQ(frame->DatalogRecordCount, 12);
    EXPECT_EQ(frame->Sample(17, 11), 11);
    EXPECT_EQ(frame->DatalogSampleTimeIndex, c.sampleTime);
  }
}

struct FailureCase {
  const char* mode;
  // What the setup's lists show after the read: the ECU's settings from
  // its header, the lists' first entries when none came.
  const char* recordMaxShown;
  const char* sampleTimeShown;
  // The ECU sent records, but not record 7 asked for: the box says so.
  bool answered = false;
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.mode; }

class DatalogMemoryFailure : public DatalogMemoryProgram,
                             public ::testing::WithParamInterface<FailureCase> {};

TEST_P(DatalogMemoryFailure, EndsWithItsBoxAndLeavesThePcLogAsItWas) {
  Start({"--datalog=40,2,3", QString("--fail=") + GetParam().mode, "--fault-record=7"});
  frame->DatalogRecordMaxIndex = 1;
  QString recordMaxBefore, recordMaxShown, sampleTimeBefore, sampleTimeShown;
  InSetup([&](CMsDatalogDlg& setup) {
    recordMaxBefore = setup.RecordMaxList->currentText();
    sampleTimeBefore = setup.SampleTimeList->currentText();
    setup.ReadButton->click();
    recordMaxShown = setup.RecordMaxList->currentText();
    sampleTimeShown = setup.SampleTimeList->currentText();
  });
  ASSERT_EQ(boxes.boxes.size(), 1u);
  if (GetParam().answered)
    EXPECT_TRUE(QRegularExpression(
                    QStringLiteral("^The ECU sent \\d+ bytes, but not the record 7 asked for, Please retry again\\.$"))
                    .match(boxes.boxes[0].text)
                    .hasMatch())
        << boxes.boxes[0].text.toStdString();
  else
    EXPECT_EQ(boxes.boxes[0].text, kNoResponse);
  EXPECT_EQ(boxes.boxes[0].title, kErrorTitle);
  EXPECT_EQ(boxes.boxes[0].icon, platform::BoxIcon::Warning);
  EXPECT_EQ(recordMaxBefore, "10,000");
  EXPECT_EQ(sampleTimeBefore, "100 ms");
  EXPECT_EQ(recordMaxShown, GetParam().recordMaxShown);
  EXPECT_EQ(sampleTimeShown, GetParam().sampleTimeShown);
  ExpectPcLogUnchanged();
  ExpectLinkResumed();
}

INSTANTIATE_TEST_SUITE_P(
    EmulatorModes, DatalogMemoryFailure,
    ::testing::Values(FailureCase{"datalog-silent-after-header", "20,000", "250 ms"},
                      FailureCase{"datalog-silent-mid-records", "20,000", "250 ms"},
                      FailureCase{"datalog-wrong-index", "20,000", "250 ms", true},
                      // Record 7 comes again and again with index 8.
                      FailureCase{"datalog-repeat-record", "20,000", "250 ms", true},
                      FailureCase{"datalog-no-header", "5,000", "50 ms"}),
    [](const ::testing::TestParamInfo<FailureCase>& info) {
      std::string name = info.param.mode;
      name.erase(std::remove(name.begin(), name.end(), '-'), name.end());
      return name;
    });

}  // namespace
}  // namespace v9
