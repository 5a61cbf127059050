// Every transfer kind started while the live link's last frame is still on
// its way: its 64 bytes reach the PC in four pieces 50 ms apart, the last
// long after the line would have been quiet had the first been all. The
// transfer's first request leaves only after that last byte has come, and
// with nothing of the frame left in the port. A line that never goes quiet
// ends the wait (and all but the link setup's search with it) after the
// no-response time; one that goes quiet within it does not.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "FakeLink.h"
#include "LinkFlagWriter.h"
#include "SimulatedLine.h"
#include "TransferStart.h"
#include "v9/core/BootloaderProtocol.h"
#include "v9/core/DatalogMemoryConfig.h"
#include "v9/core/EcuInfoRequest.h"
#include "v9/core/PageTransfer.h"

namespace v9 {
namespace {

struct Rig {
  Rig() {
    frame->PortIndex = 2;
    frame->BaudRate = 19200;
    testsupport::SetLinkFlag(frame->LinkMode, 1);
    line.ecuConnected = false;  // only the first request is looked at
  }
  std::unique_ptr<FrameModel> frame = std::make_unique<FrameModel>();
  std::unique_ptr<DatalogStore> store = std::make_unique<DatalogStore>();
  linktest::RecordingPanes panes;
  LinkEngine link{*frame, panes};
  BootloaderProtocol protocol;
  common::firmware::FirmwareRecords records;
  SimulatedLine line;
};

using Kind = testsupport::TransferKind<Rig>;

const Kind kKinds[] = {
    {"ReadPage", [](Rig& r) { return PageTransfer::ReadPage(r.line, *r.frame, 3); }},
    {"WritePage", [](Rig& r) { return PageTransfer::WritePage(r.line, *r.frame, 3); }},
    {"ReadAllPages", [](Rig& r) { return PageTransfer::ReadAllPages(r.line, *r.frame); }},
    {"WriteAllPages", [](Rig& r) { return PageTransfer::WriteAllPages(r.line, *r.frame); }},
    {"DatalogMemoryRead", [](Rig& r) { return DatalogMemoryRead(r.line, *r.store, 3, 19200); }},
    {"DatalogMemoryErase",
     [](Rig& r) { return DatalogMemoryErase(r.line, *r.store, 3, 19200, 1, 2); }},
    {"EcuInformation", [](Rig& r) { return std::make_unique<EcuInfoRequest>(r.line, *r.frame, r.link); }},
    testsupport::FirmwareUpdateKind<Rig>(),
};

class TransferStart : public ::testing::TestWithParam<Kind> {};

TEST_P(TransferStart, TheFirstRequestLeavesOnlyAfterTheLiveFramesLastByteHasCome) {
  testsupport::ExpectFirstRequestAfterTheLiveFramesLastByte(GetParam(), 0x02);
}

TEST_P(TransferStart, WhatThePortHoldsAsTheLineTurnsQuietIsHeardAndNotTakenForTheFirstAnswer) {
  testsupport::ExpectWhatThePortHoldsHeardBeforeTheFirstRequest(GetParam(), 0x02);
}

TEST_P(TransferStart, ALineThatNeverGoesQuietEndsTheWait2000MsAfterThePortOpenedWithNothingSent) {
  testsupport::ExpectEndlessBytesToEndTheWait2000MsAfterThePortOpened(GetParam(), 0x02);
}

TEST_P(TransferStart, ALineThatGoesQuietAfterOneAndAHalfSecondsOfBytesGoesOn) {
  testsupport::ExpectALineQuietAfterOneAndAHalfSecondsOfBytesToGoOn(GetParam(), 0x02);
}

TEST_P(TransferStart, AProgramThatStoodStillInTheWaitGoesOnWhereTheLineWentQuiet) {
  testsupport::ExpectAStandStillInTheWaitForAQuietLineToGoOn(GetParam(), 0x02);
}

TEST_P(TransferStart, AProgramThatStoodStillInTheWaitOfALineThatNeverGoesQuietEndsItOnTheTimeItRan) {
  testsupport::ExpectAStandStillInTheWaitOfALineThatNeverGoesQuietToEndItOnTheProgramsTime(GetParam(), 0x02);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, TransferStart, ::testing::ValuesIn(kKinds), testsupport::KindTestName<Rig>);

}  // namespace
}  // namespace v9
