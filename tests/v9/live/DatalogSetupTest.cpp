/*
 * Drives the datalogger setup dialog without an ECU: a frame model holds the settings and the log,
 * and a substitute main window answers memory transfers with a function set by each test. Some
 * choices reach the frame at once, others only when the dialog ends with OK, and the tests pin
 * down which. Erase and read go from the dialog through the frame's window to that function, whose
 * result comes back as a record count and two list positions. The log in the frame may change only
 * if a read brought records.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <functional>

#include "platform/widgets/Dialogs.h"
#include "support/TestSupport.h"
#include "v9/core/Defaults.h"
#include "v9/core/FrameModel.h"
#include "v9/live/CMsDatalogDlg.h"
#include "v9/live/DatalogGraph.h"
#include "v9/core/WindowCommands.h"

namespace {

TEST(DatalogSetup, MaximaAreClampedToEachChannelsRange) {
  struct Case {
    int channel;
    const char* text;
    int stored;
  };
  // The number at the start of the text counts: blanks before it and letters after it are ignored,
  // and text without a number ends at the lower limit. The limits differ by channel, so 5 rises to
  // 10 on channel 10 and 25 drops to 20 on channel 11.
  const Case cases[] = {{0, "25000", 20000}, {0, "0", 1},   {0, "abc", 1},  {0, " 9000x", 9000},
                        {10, "5", 10},       {11, "25", 20}, {14, "650", 650}, {4, "-3", 1}};
  for (const Case& c : cases)
    EXPECT_EQ(v9::ClampDatalogChannelMax(c.channel, c.text), c.stored) << c.channel << c.text;
}

// A main window whose one command is the exchange with the ECU's datalog
// memory, done by `memory`.
struct MemoryWindow : v9::WindowCommands {
  using Memory = std::function<v9::DatalogMemoryResult(v9::FrameModel&, v9::MemoryOperation,
                                                       const common::datalog::MemorySettings&)>;
  explicit MemoryWindow(v9::FrameModel& frame) : frame(frame) {}
  void OnCommand(int) override {}
  void OnSendData() override {}
  void OnReadData() override {}
  void RepaintLiveView() override {}
  v9::DatalogMemoryResult RunDatalogMemory(v9::MemoryOperation operation,
                                           const common::datalog::MemorySettings& settings, QWidget*) override {
    // A test that gets here must have set the function, since calling an empty std::function
    // throws.
    return memory(frame, operation, settings);
  }
  v9::FrameModel& frame;
  Memory memory;
};

class DatalogSetupDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    v9::ResetDatalog(frame);
    // Mode 1 is the one in which the memory controls are enabled, so the tests start with usable
    // buttons.
    frame.DatalogMode = 1;
    frame.Window = &window;
  }
  v9::FrameModel frame;
  // Declared after the frame, because the window keeps a reference to it.
  MemoryWindow window{frame};
};

TEST_F(DatalogSetupDialog, ModeSwitchGreysAndColoursTheMemoryControls) {
  v9::CMsDatalogDlg dlg(frame);
  EXPECT_TRUE(dlg.EraseButton->isEnabled());
  EXPECT_EQ(dlg.EraseButton->Colour, QColor(255, 0, 0));
  EXPECT_EQ(dlg.ReadButton->Colour, QColor(0, 0, 255));
  dlg.OnSelchangeMode(0);
  // The mode is written to the frame on selection, without waiting for OK.
  EXPECT_EQ(frame.DatalogMode, 0);
  EXPECT_FALSE(dlg.EraseButton->isEnabled());
  EXPECT_FALSE(dlg.ReadButton->isEnabled());
  EXPECT_FALSE(dlg.SampleTimeList->isEnabled());
  EXPECT_FALSE(dlg.RecordMaxList->isEnabled());
  EXPECT_EQ(dlg.ReadButton->Colour, QColor(192, 192, 192));
  dlg.OnSelchangeMode(1);
  EXPECT_TRUE(dlg.RecordMaxList->isEnabled());
  EXPECT_EQ(dlg.EraseButton->Colour, QColor(255, 0, 0));
}

// Cancelling does not bring the old source back; the choice is already in the frame when the
// dialog is rejected.
TEST_F(DatalogSetupDialog, AfrSourceChangesAtOnceEvenWhenCancelled) {
  v9::CMsDatalogDlg dlg(frame);
  EXPECT_EQ(dlg.AfrSourceList->currentText(), "AF-Internal [NB]");
  dlg.OnSelchangeAfrSource(1);
  dlg.reject();
  EXPECT_EQ(frame.DatalogAfrSource, 1);
}

TEST_F(DatalogSetupDialog, OkStoresShownFlagsMaximaAndSampleTime) {
  v9::CMsDatalogDlg dlg(frame);
  int viewChanges = 0;
  dlg.ViewChanged = [&] { ++viewChanges; };
  // Unchecks every box first, so the four chosen below are the only ones shown and the height is 4
  // * 92 + 30 = 398.
  for (auto* box : dlg.ChannelShown) box->setChecked(false);
  for (int c : {0, 1, 4, 8}) dlg.ChannelShown[c]->setChecked(true);
  dlg.ChannelMax[0]->setText("25000");
  dlg.ChannelMax[10]->setText("5");
  dlg.SampleTimeList->setCurrentIndex(3);
  dlg.RecordMaxList->setCurrentIndex(4);
  dlg.accept();
  EXPECT_EQ(frame.DatalogChannelMax[0], 20000);
  EXPECT_EQ(frame.DatalogChannelMax[10], 10);
  EXPECT_EQ(frame.DatalogSampleTimeIndex, 3);
  EXPECT_EQ(frame.DatalogRecordMaxIndex, 0) << "the record maximum only travels to the ECU";
  EXPECT_EQ(v9::DatalogScrollHeight(frame), 398);
  EXPECT_EQ(viewChanges, 1);
}

TEST_F(DatalogSetupDialog, NoToTheEraseQuestionRunsNoTransfer) {
  int runs = 0;
  window.memory = [&](v9::FrameModel&, v9::MemoryOperation, const common::datalog::MemorySettings&) {
    ++runs;
    return v9::DatalogMemoryResult{};
  };
  v9::CMsDatalogDlg dlg(frame);
  {
    // The inner scope removes the recorder that answers No before the one that answers Yes is
    // made.
    testsupport::BoxRecorder no(platform::IDNO);
    dlg.OnEraseConfig();
    ASSERT_EQ(no.boxes.size(), 1u);
    EXPECT_EQ(no.boxes[0].title, "Datalogger < Erase flash memory>");
  }
  EXPECT_EQ(runs, 0);
  testsupport::BoxRecorder yes(platform::IDYES);
  dlg.OnEraseConfig();
  EXPECT_EQ(runs, 1);
}

TEST_F(DatalogSetupDialog, EraseSendsTheChosenRecordMaximumAndSampleTime) {
  // Starts at -1, so the checks below fail if the transfer function was not called.
  int operation = -1, recordMax = -1, sampleTime = -1;
  window.memory = [&](v9::FrameModel&, v9::MemoryOperation op, const common::datalog::MemorySettings& settings) {
    operation = static_cast<int>(op), recordMax = settings.recordMaxIndex, sampleTime = settings.sampleTimeIndex;
    return v9::DatalogMemoryResult{};
  };
  v9::CMsDatalogDlg dlg(frame);
  dlg.RecordMaxList->setCurrentIndex(2);
  dlg.SampleTimeList->setCurrentIndex(5);
  testsupport::BoxRecorder yes(platform::IDYES);
  dlg.OnEraseConfig();
  EXPECT_EQ(operation, 0);
  EXPECT_EQ(recordMax, 2);
  EXPECT_EQ(sampleTime, 5);
}

// A read that found records has replaced the log itself; the dialog shows
// the ECU's settings and has the window show the records.
TEST_F(DatalogSetupDialog, AReadShowsTheEcusSettingsAndTheRecordsItBrought) {
  window.memory = [](v9::FrameModel& f, v9::MemoryOperation op, const common::datalog::MemorySettings&) {
    f.DatalogRecordCount = f.DatalogWriteIndex = 1234;
    // The last two numbers are positions in the dialog's lists: 2 selects "20,000" and 5 selects
    // "1 sec". An erase would report no records.
    return v9::DatalogMemoryResult{op == v9::MemoryOperation::Read ? 1234 : 0, 2, 5};
  };
  frame.DatalogWndOpen = true;
  v9::CMsDatalogDlg dlg(frame);
  int shown = 0;
  dlg.LogRead = [&] { ++shown; };
  dlg.OnReadLog();
  EXPECT_EQ(dlg.RecordMaxList->currentText(), "20,000");
  EXPECT_EQ(dlg.SampleTimeList->currentText(), "1 sec");
  EXPECT_EQ(shown, 1);
}

TEST_F(DatalogSetupDialog, TheSampleTimeOfARecordedLogIsStoredOnlyOnOk) {
  window.memory = [](v9::FrameModel& f, v9::MemoryOperation, const common::datalog::MemorySettings&) {
    f.DatalogRecordCount = f.DatalogWriteIndex = 40;
    return v9::DatalogMemoryResult{40, 2, 5};
  };
  struct Case {
    bool ok;
    int sampleTime;
  };
  // Both rounds start from index 2 and read a log that reports 5. Cancel leaves 2 and OK stores 5,
  // but the 40 records stay in either case, as the read has already put them into the frame.
  for (const Case c : {Case{false, 2}, Case{true, 5}}) {
    SCOPED_TRACE(c.ok);
    frame.DatalogSampleTimeIndex = 2;
    v9::CMsDatalogDlg dlg(frame);
    dlg.OnReadLog();
    EXPECT_EQ(frame.DatalogSampleTimeIndex, 2) << "not before the dialog ends";
    if (c.ok) dlg.accept();
    else dlg.reject();
    EXPECT_EQ(frame.DatalogSampleTimeIndex, c.sampleTime);
    EXPECT_EQ(frame.DatalogRecordCount, 40);
  }
}

TEST_F(DatalogSetupDialog, MemoryButtonsLeaveThePcLogAloneUnlessRecordsWereRead) {
  frame.DatalogWndOpen = true;
  frame.DatalogRecordCount = frame.DatalogWriteIndex = 3;
  frame.DatalogSampleTimeIndex = 4;
  // A recognisable sample in the last of the three records shows whether the log's contents were
  // touched, not just its counters.
  frame.Sample(0, 2) = 4321;
  struct Case {
    const char* what;
    bool transferSet;
    v9::DatalogMemoryResult result;
    const char* recordMaxShown;
    const char* sampleTimeShown;
  };
  // Before the buttons are used the lists stand at "10,000" (index 1, set below) and "500 ms"
  // (index 4, from the frame). Without a transfer, or with -1 as the position, they stay there;
  // positions inside the lists are shown even when no records came, so 3 and 2 give "30,000" and
  // "200 ms".
  const Case cases[] = {
      {"no transfer", false, {}, "10,000", "500 ms"},
      // The lists' first entries, as the transfer reports when no header came.
      {"no answer", true, {}, "5,000", "50 ms"},
      {"settings outside the lists", true, {0, -1, -1}, "10,000", "500 ms"},
      {"no data in the ECU", true, {0, 3, 2}, "30,000", "200 ms"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    window.memory = [&](v9::FrameModel&, v9::MemoryOperation, const common::datalog::MemorySettings&) {
      return c.result;
    };
    // A null window stands for a program without a transfer; both buttons must then leave
    // everything as it was.
    frame.Window = c.transferSet ? &window : nullptr;
    v9::CMsDatalogDlg dlg(frame);
    dlg.RecordMaxList->setCurrentIndex(1);
    int shown = 0;
    dlg.LogRead = [&] { ++shown; };
    dlg.OnReadLog();
    testsupport::BoxRecorder yes(platform::IDYES);
    dlg.OnEraseConfig();
    // Read and erase both ran with a count of zero, so the request to show a log must not be made.
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(dlg.RecordMaxList->currentText(), c.recordMaxShown);
    EXPECT_EQ(dlg.SampleTimeList->currentText(), c.sampleTimeShown);
    EXPECT_EQ(frame.DatalogRecordCount, 3);
    EXPECT_EQ(frame.DatalogWriteIndex, 3);
    // The lists may show another sample time by now, but the dialog was not accepted, so the frame
    // keeps its own.
    EXPECT_EQ(frame.DatalogSampleTimeIndex, 4);
    EXPECT_EQ(frame.Sample(0, 2), 4321);
  }
}

}  // namespace
