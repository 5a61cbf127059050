// The transfer dialog shell with a machine that ends on its first timer
// tick: the dialog ends as the machine ends and cancels it when closed.
#include <QProgressBar>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

#include "common/transfer/widgets/TransferDialog.h"

namespace common::transfer {
namespace {

// Timer 3 is the machine's only one, and the end it reports is fixed at construction. Because
// Finish is called from Tick and not from Begin, a test can still act on the dialog before the
// event loop delivers the tick.
class OneTickMachine : public Transfer {
 public:
  OneTickMachine(TransferHost& host, TransferOutcome end) : Transfer(host, Handover{}), end_(end) {}
  void Begin() override { line_.SetTimer(3, 1); }

 protected:
  void LineQuiet() override {}
  void Tick(int id) override {
    // Only a failed end carries a text, so a succeeded machine ends with an empty one.
    if (id == 3) Finish(end_, end_ == TransferOutcome::Failed ? "it failed" : "");
  }
  void Take(const std::uint8_t*, std::size_t) override {}
  // Has to stop the same id that Begin starts, since the tests check that timer 3 no longer runs
  // after an end or a cancel.
  void KillAllTimers() override { line_.KillTimer(3); }

 private:
  TransferOutcome end_;
};

class Dialog : public TransferDialog {
 public:
  // The factory keeps its own copy of the chosen end and builds the machine on the host the dialog
  // hands it.
  explicit Dialog(TransferOutcome end)
      : TransferDialog(
            64, [end](TransferHost& h) { return std::make_unique<OneTickMachine>(h, end); }, nullptr) {}
  int progressShown = 0;
  QStringList endMessages;

 protected:
  void ShowProgress() override { ++progressShown; }
  // Keeps the text instead of showing it, so the number of entries is the number of end messages
  // and no test has to close one.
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
  // Runs the event loop until the dialog hides itself, or gives up after 5 s; without that loop
  // the machine's tick would not arrive.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !dlg.isVisible(); }, 5000));
  EXPECT_EQ(dlg.result(), GetParam().dialogResult);
  // Comparing the whole list checks the count as well: a success must leave exactly one entry, the
  // empty text, and not an empty list.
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
  // The event loop has not run since show(), so the machine has not ticked and is still going when
  // the dialog is rejected.
  dlg.reject();
  EXPECT_EQ(dlg.BaseMachine().Outcome(), TransferOutcome::Cancelled);
  EXPECT_EQ(dlg.result(), QDialog::Rejected);
  // 20 ms are ample for a 1 ms timer: one left running would tick here, end the machine as
  // Succeeded and add an end message, which the two checks below would catch.
  QTest::qWait(20);
  EXPECT_TRUE(dlg.endMessages.isEmpty());
  EXPECT_EQ(dlg.BaseMachine().Outcome(), TransferOutcome::Cancelled);
}

// The result code must not matter: accept() and done(7) cancel a running machine just as the close
// box does.
TEST(TransferDialog, EveryWayOfClosingItWhileTheMachineRunsCancelsIt) {
  const struct {
    const char* way;
    std::function<void(QDialog&)> close;
  } ways[] = {{"OK", [](QDialog& d) { d.accept(); }},
              {"a result of its own", [](QDialog& d) { d.done(7); }},
              {"the close box", [](QDialog& d) { d.close(); }}};
  for (const auto& w : ways) {
    Dialog dlg(TransferOutcome::Succeeded);
    dlg.show();
    w.close(dlg);
    EXPECT_EQ(dlg.BaseMachine().Outcome(), TransferOutcome::Cancelled) << w.way;
    EXPECT_FALSE(dlg.Port().Timers().IsRunning(3)) << w.way;
    QTest::qWait(20);
    EXPECT_TRUE(dlg.endMessages.isEmpty()) << w.way;
  }
}

// The shell's own look: a caption and a bar read from the machine's side.
class BarDialog : public TransferDialog {
 public:
  BarDialog()
      : TransferDialog(
            64, [](TransferHost& h) { return std::make_unique<OneTickMachine>(h, TransferOutcome::Succeeded); },
            nullptr) {
    // Caption and bar take functions, not values, so each ShowProgress reads the members as they
    // are then. They are set in the body because the members get their initial values only after
    // the base constructor has run.
    SetCaption([this] { return QStringLiteral("Read %1").arg(position); });
    bar = AddBar(QRect(0, 0, 300, 34), [this] { return maximum; }, [this] { return position; });
  }
  int maximum = 27, position = 0;
  QProgressBar* bar;
  using TransferDialog::ShowProgress;
};

TEST(TransferDialog, ShowsTheCaptionAndEachBarWithItsPositionKeptInsideItsRange) {
  BarDialog dlg;
  struct Step {
    int maximum, position, shown;
  };
  // The bar limits the position to 0 .. maximum, 28 of 27 showing as 27 and -1 as 0, while the
  // caption takes it unlimited and reads "Read 28" and "Read -1".
  for (const Step s : {Step{27, 5, 5}, Step{27, 28, 27}, Step{27, -1, 0}, Step{64, 40, 40}}) {
    dlg.maximum = s.maximum;
    dlg.position = s.position;
    dlg.ShowProgress();
    EXPECT_EQ(dlg.bar->maximum(), s.maximum);
    EXPECT_EQ(dlg.bar->value(), s.shown) << s.position;
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Read %1").arg(s.position));
  }
  EXPECT_FALSE(dlg.bar->isTextVisible());
  EXPECT_EQ(dlg.bar->geometry(), QRect(0, 0, 300, 34));
}

}  // namespace
}  // namespace common::transfer
