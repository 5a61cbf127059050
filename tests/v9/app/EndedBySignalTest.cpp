// The program ended by a signal from outside (a logout, kill, Ctrl+C, its
// terminal gone) as its link runs over a cable behind a USB serial adapter
// that took the low latency the program asked for: it ends as a close of
// its window does, without the exit question, the port's flags back as
// the program found them and its settings stored.
#include <gtest/gtest.h>

#include "EndedBySignal.h"
#include "LowLatencyAdapter.h"
#include "PacedLine.h"
#include "ProgramOverACable.h"
#include "v9/app/CMainFrame.h"

namespace v9 {
namespace {

using testsupport::LowLatencyAdapter;

constexpr testsupport::PacedLine kLine{19200, 16};

using EndedBySignal = testsupport::EndedBySignalOf<ProgramOverACable>;

TEST_P(EndedBySignal, EndsAsAWindowCloseWithoutTheQuestionThePortPutBackAndTheSettingsStored) {
  LowLatencyAdapter adapter(emu, kLine.latencyMs, LowLatencyAdapter::Ask::Honoured);
  ASSERT_NO_FATAL_FAILURE(StartOnTheLine(kLine, 901));
  ASSERT_TRUE(WaitFor([&] { return ShownConnected(); })) << Status();
  ASSERT_NO_FATAL_FAILURE(EndBySignal(adapter, boxes, dir.filePath("p.ini")));
}

// A page read runs: its dialog ends first.
TEST_P(EndedBySignal, InATransferTheDialogEndsFirstAndThenTheProgramAsAWindowClose) {
  LowLatencyAdapter adapter(emu, kLine.latencyMs, LowLatencyAdapter::Ask::Honoured);
  ASSERT_NO_FATAL_FAILURE(StartOnTheLine(kLine, 901));
  ASSERT_TRUE(WaitFor([&] { return ShownConnected(); })) << Status();
  ASSERT_NO_FATAL_FAILURE(
      EndBySignalInATransfer(testsupport::Transfer::ReadPage, modal, adapter, boxes, dir.filePath("p.ini")));
}

INSTANTIATE_TEST_SUITE_P(QueltECM9, EndedBySignal, ::testing::ValuesIn(testsupport::kEndSignals),
                         testsupport::EndSignalName);

}  // namespace
}  // namespace v9
