// The transfer dialog shell with a machine that ends on its first timer
// tick: the dialog ends as the machine ends and cancels it when closed.
#include <QTest>
#include <gtest/gtest.h>

#include "common/transfer/widgets/TransferDialog.h"

namespace common::transfer {
namespace {

class OneTickMachine : public Transfer {
 public:
  OneTickMachine(TransferHost& host, TransferOutcome end) : Transfer(host), end_(end) {}
  void Begin() override { host_.SetTimer(3, 1); }
  void OnTimer(int id) override {
    if (id == 3) Finish(end_, end_ == TransferOutcome::Failed ? "it failed" : "");
  }
  void OnBytes(const std::uint8_t*, std::size_t) override {}

 protected:
  void KillAllTimers() override { host_.KillTimer(3); }

 private:
  TransferOutcome end_;
};

class Dialog : public TransferDialog {
 public:
  explicit Dialog(TransferOutcome end)
      : TransferDialog(
            64, [end](TransferHost& h) { return std::make_unique<OneTickMachine>(h, end); }, nullptr) {}
  int progressShown = 0;
  QStringList endMessages;

 protected:
  void ShowProgress() override { ++progressShown; }
  void ShowEndMessage() override { endMessages << BaseMachine().FailureText(); }
};

struct EndCase {
  TransferOutcome machineEnd;
  int dialogResult;
  QString message;
};

class DialogEnds : public ::testing::TestWithParam<EndCase> {};

TEST_P(DialogEnds, AsTheMachineEndedAfterOneEndMessageWithThePortStopped) {
  Dialog dlg(GetParam().machineEnd);
  dlg.show();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !dlg.isVisible(); }, 5000));
  EXPECT_EQ(dlg.result(), GetParam().dialogResult);
  EXPECT_EQ(dlg.endMessages, QStringList{GetParam().message});
  EXPECT_GE(dlg.progressShown, 2);
  EXPECT_FALSE(dlg.Port().Timers().IsRunning(3));
}

INSTANTIATE_TEST_SUITE_P(Outcomes, DialogEnds,
                         ::testing::Values(EndCase{TransferOutcome::Succeeded, QDialog::Accepted, ""},
                                           EndCase{TransferOutcome::Failed, QDialog::Rejected, "it failed"}));

TEST(TransferDialog, ClosingItCancelsTheMachineAndShowsNoMessage) {
  Dialog dlg(TransferOutcome::Succeeded);
  dlg.show();
  dlg.reject();
  EXPECT_EQ(dlg.BaseMachine().Outcome(), TransferOutcome::Cancelled);
  EXPECT_EQ(dlg.result(), QDialog::Rejected);
  QTest::qWait(20);
  EXPECT_TRUE(dlg.endMessages.isEmpty());
  EXPECT_EQ(dlg.BaseMachine().Outcome(), TransferOutcome::Cancelled);
}

}  // namespace
}  // namespace common::transfer
