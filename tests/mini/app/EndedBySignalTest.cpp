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
#include "mini/app/CMainFrame.h"

namespace mini {
namespace {

using testsupport::LowLatencyAdapter;

constexpr testsupport::PacedLine kLine{19200, 16};

using EndedBySignal = testsupport::EndedBySignalOf<ProgramOverACable>;

TEST_P(EndedBySignal, EndsAsAWindowCloseWithoutTheQuestionThePortPutBackAndTheSettingsStored) {
  LowLatencyAdapter adapter(emu, kLine.latencyMs, LowLatencyAdapter::Ask::Honoured);
  ASSERT_NO_FATAL_FAILURE(StartOnTheLine(kLine, *EcuImage(), 5, {}));
  ASSERT_TRUE(emulink::EmulatorProcess::WaitFor([&] { return ShownConnected(); }, kWaitMs)) << Status();
  ASSERT_NO_FATAL_FAILURE(EndBySignal(adapter, boxes, emu.Dir() + "/profile.ini"));
}

// A page read runs: its dialog ends first.
TEST_P(EndedBySignal, InATransferTheDialogEndsFirstAndThenTheProgramAsAWindowClose) {
  LowLatencyAdapter adapter(emu, kLine.latencyMs, LowLatencyAdapter::Ask::Honoured);
  ASSERT_NO_FATAL_FAILURE(StartOnTheLine(kLine, *EcuImage(), 5, {}));
  ASSERT_TRUE(emulink::EmulatorProcess::WaitFor([&] { return ShownConnected(); }, kWaitMs)) << Status();
  ASSERT_NO_FATAL_FAILURE(EndBySignalInATransfer(testsupport::Transfer::ReadPage, transfers, adapter, boxes,
                                                 emu.Dir() + "/profile.ini"));
}

INSTANTIATE_TEST_SUITE_P(QueltEFI8, EndedBySignal, ::testing::ValuesIn(testsupport::kEndSignals),
                         testsupport::EndSignalName);

}  // namespace
}  // namespace mini
