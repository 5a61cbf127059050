// A program that stands still while a page transfer waits for the ECU
// (tests/support/StandStill.h): a sound ECU's pages still go and come, a
// silent one's transfer ends as it would have, the stand-still later.
#include <gtest/gtest.h>

#include <memory>

#include "LinkFlagWriter.h"
#include "SimulatedLine.h"
#include "StandStill.h"
#include "v9/core/Defaults.h"
#include "v9/core/PageTransfer.h"

namespace v9 {
namespace {

class StandStill : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAllDefaults(*pc);
    pc->PortIndex = 2;
    pc->BaudRate = 19200;
    testsupport::SetLinkFlag(pc->LinkMode, 1);
  }
  using Case = testsupport::StandStillCase<SimulatedLine>;
  std::vector<Case> Cases(std::function<void(SimulatedLine&)> setUp) {
    return {
        {setUp, [this](SimulatedLine& l) { return PageTransfer::ReadPage(l, *pc, 3); }},
        {setUp, [this](SimulatedLine& l) { return PageTransfer::WritePage(l, *pc, 3); }},
        {setUp, [this](SimulatedLine& l) { return PageTransfer::ReadAllPages(l, *pc); }},
        {setUp, [this](SimulatedLine& l) { return PageTransfer::WriteAllPages(l, *pc); }},
    };
  }
  std::unique_ptr<FrameModel> pc = std::make_unique<FrameModel>();
};

TEST_F(StandStill, InARepliesWaitChangesNothingForASoundEcu) {
  for (const Case& c : Cases([](SimulatedLine& l) { l.replyDelayMs = 20; }))
    testsupport::ExpectAStandStillInTheRepliesWaitsToChangeNothing(c);
}

TEST_F(StandStill, PutsOffTheEndOfASilentEcusTransferByItsLength) {
  for (const Case& c : Cases([](SimulatedLine& l) { l.ecuConnected = false; }))
    testsupport::ExpectAStandStillToPutOffTheEndOfASilentEcusTransferByItsLength(c);
}

}  // namespace
}  // namespace v9
