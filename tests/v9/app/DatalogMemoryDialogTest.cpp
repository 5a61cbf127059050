// The datalog memory dialog against the ECU emulator on a pseudo-terminal:
// its caption, progress bar and boxes.
#include <QProgressBar>
#include <gtest/gtest.h>

#include <memory>

#include "ModalLoop.h"
#include "OfferedPorts.h"
#include "TestSupport.h"
#include "tools/ecu9emu/EmulatorProcess.h"
#include "common/transfer/widgets/DatalogMemoryDialog.h"
#include "v9/app/PageTransferDialog.h"
#include "v9/core/DatalogMemoryConfig.h"
#include "v9/core/FrameModel.h"

namespace v9 {
namespace {

// Fixture that runs the dialog through its own modal loop. A test starts the emulator with its
// arguments, offers the emulator's link as the port, builds the dialog for a read or an erase and
// then compares what the dialog shows with what reached the PC model and the emulator's log.
class DatalogMemoryDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    // The index counts from 0 while the dialog is given a port number, PortIndex + 1, so the tests
    // run on port 1.
    pc->PortIndex = 0;
    pc->BaudRate = 19200;
  }
  // The dialog as the program makes it.
  std::unique_ptr<common::transfer::DatalogMemoryDialog> Dialog(MemoryOperation operation,
                                                                common::datalog::MemorySettings settings = {}) {
    return std::make_unique<common::transfer::DatalogMemoryDialog>(
        kTransferDialogSize, DatalogMemoryExchange(*pc, pc->BaudRate), operation, settings, pc->PortIndex + 1);
  }
  void StartEcu(QStringList args) {
    ASSERT_TRUE(emu.Start(args));
    ports.Offer(emu.Link());
  }

  testsupport::OfferedPorts ports;
  std::unique_ptr<FrameModel> pc = std::make_unique<FrameModel>();
  ecu9emu::EmulatorProcess emu{ECU9EMU_PATH};
  testsupport::BoxRecorder boxes;
  testsupport::ModalLoop modal;
};

TEST_F(DatalogMemoryDialog, AReadShowsTheRecordsComingInAndEndsWithOk) {
  StartEcu({"--datalog=12"});
  const auto made = Dialog(MemoryOperation::Read);
  auto& dlg = *made;
  EXPECT_EQ(dlg.windowTitle(), "Read flash memory......Prepare");
  // Before the run the record count is unknown and the bar has its preset maximum of 463; the
  // records coming in replace it with their count, 12 here.
  EXPECT_EQ(dlg.Progress->maximum(), 463);
  EXPECT_EQ(platform::RunModal(dlg), QDialog::Accepted);
  // The caption counts records from 0, so the last of 12 is sector 11, and 11 * 100 / 12 gives 91
  // without its fraction. The bar counts finished records and does reach 12.
  EXPECT_EQ(dlg.windowTitle(), "Read flash memory sector = 11 [ 91 % ]");
  EXPECT_EQ(dlg.Progress->maximum(), 12);
  EXPECT_EQ(dlg.Progress->value(), 12);
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].text, "Read flash memory......Success");
  EXPECT_EQ(boxes.boxes[0].icon, platform::BoxIcon::Information);
  EXPECT_EQ(dlg.Result().recordsRead, 12);
  EXPECT_EQ(pc->DatalogRecordCount, 12);
  EXPECT_FALSE(dlg.Port().Comm().PortOpen());
}

TEST_F(DatalogMemoryDialog, AnEraseFillsTheBarAndEndsWithOk) {
  StartEcu({"--datalog=70"});
  // The two settings go to the ECU in this order and come back in the emulator's "datalog erased 4
  // 3" line.
  const auto made = Dialog(MemoryOperation::EraseConfig, {4, 3});
  auto& dlg = *made;
  EXPECT_EQ(dlg.windowTitle(), "Erase flash memory......Prepare");
  EXPECT_EQ(platform::RunModal(dlg), QDialog::Accepted);
  EXPECT_EQ(dlg.windowTitle(), "Erase flash memory......Success");
  EXPECT_EQ(dlg.Progress->value(), 463);
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].title, "Erase flash memory");
  EXPECT_EQ(emu.Count("datalog erased 4 3"), 1);
  EXPECT_EQ(pc->DatalogRecordCount, 0);
}

TEST_F(DatalogMemoryDialog, ClosingTheDialogMidReadCancelsWithoutABox) {
  // The emulator falls silent at record 20 of 60, so the read cannot finish before the close.
  StartEcu({"--datalog=60", "--fail=datalog-silent-mid-records", "--fault-record=20"});
  const auto made = Dialog(MemoryOperation::Read);
  auto& dlg = *made;
  modal.watch = [&](QDialog& d) {
    // A maximum of 60 shows that the preset 463 has gone, and a value of 5 that records are coming
    // in, so the close falls in the middle of the read.
    if (dlg.Progress->maximum() == 60 && dlg.Progress->value() >= 5) d.close();
  };
  EXPECT_EQ(platform::RunModal(dlg), QDialog::Rejected);
  EXPECT_FALSE(modal.timedOut);
  EXPECT_EQ(dlg.Machine().Outcome(), TransferOutcome::Cancelled);
  EXPECT_TRUE(boxes.boxes.empty());
  // At least 5 records had come in, yet the model's count stays 0: a cancelled read leaves no
  // partial log.
  EXPECT_EQ(pc->DatalogRecordCount, 0);
  EXPECT_FALSE(dlg.Port().Comm().PortOpen());
}

}  // namespace
}  // namespace v9
