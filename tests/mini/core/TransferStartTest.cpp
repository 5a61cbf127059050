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

#include "ClockedHost.h"
#include "FakeLink.h"
#include "TransferStart.h"
#include "mini/core/BootloaderProtocol.h"
#include "mini/core/EcuTransfer.h"
#include "mini/core/FlashDatalogConfig.h"
#include "mini/core/IdentitySearch.h"

namespace mini {
namespace {

struct Rig {
  minitest::RecordingFrame frame;
  DatalogStore store;
  int portFixed = 0;
  BootloaderProtocol protocol;
  common::firmware::FirmwareRecords records;
  // The dialog's port and timers on a clock of the test's own; nothing
  // answers the PC.
  testsupport::ClockedHost line;
};

using Kind = testsupport::TransferKind<Rig>;

const PageCommitCode kCommit = {0x63, 0x5A, 0xA5, 0xBA};

const Kind kKinds[] = {
    {"ReadPage", [](Rig& r) { return std::make_unique<OnePageTransfer>(r.line, r.frame.Image(), 1, 1, 19200); }},
    {"SendPage",
     [](Rig& r) {
       return std::make_unique<OnePageTransfer>(r.line, r.frame.Image(), 1, PackPage(r.frame.Image(), 1), kCommit, 1,
                                                19200);
     }},
    {"ReadAllPages", [](Rig& r) { return AllPagesTransfer::Read(r.line, r.frame, 1); }},
    {"SendAllPages", [](Rig& r) { return AllPagesTransfer::Write(r.line, r.frame, 1, kCommit); }},
    {"FlashDatalogRead",
     [](Rig& r) {
       return std::make_unique<DatalogMemoryTransfer>(r.line, FlashDatalogExchange(r.store, 19200),
                                                      MemoryOperation::Read, common::datalog::MemorySettings{0, 0}, 1);
     }},
    {"FlashDatalogErase",
     [](Rig& r) {
       return std::make_unique<DatalogMemoryTransfer>(r.line, FlashDatalogExchange(r.store, 19200),
                                                      MemoryOperation::EraseConfig,
                                                      common::datalog::MemorySettings{2, 3}, 1);
     }},
    {"IdentitySearch", [](Rig& r) { return std::make_unique<IdentitySearch>(r.line, r.portFixed); }},
    testsupport::FirmwareUpdateKind<Rig>(),
};

class TransferStart : public ::testing::TestWithParam<Kind> {};

TEST_P(TransferStart, TheFirstRequestLeavesOnlyAfterTheLiveFramesLastByteHasCome) {
  testsupport::ExpectFirstRequestAfterTheLiveFramesLastByte(GetParam(), 0x07);
}

TEST_P(TransferStart, WhatThePortHoldsAsTheLineTurnsQuietIsHeardAndNotTakenForTheFirstAnswer) {
  testsupport::ExpectWhatThePortHoldsHeardBeforeTheFirstRequest(GetParam(), 0x07);
}

TEST_P(TransferStart, ALineThatNeverGoesQuietEndsTheWait2000MsAfterThePortOpenedWithNothingSent) {
  testsupport::ExpectEndlessBytesToEndTheWait2000MsAfterThePortOpened(GetParam(), 0x07);
}

TEST_P(TransferStart, ALineThatGoesQuietAfterOneAndAHalfSecondsOfBytesGoesOn) {
  testsupport::ExpectALineQuietAfterOneAndAHalfSecondsOfBytesToGoOn(GetParam(), 0x07);
}

TEST_P(TransferStart, AProgramThatStoodStillInTheWaitGoesOnWhereTheLineWentQuiet) {
  testsupport::ExpectAStandStillInTheWaitForAQuietLineToGoOn(GetParam(), 0x07);
}

TEST_P(TransferStart, AProgramThatStoodStillInTheWaitOfALineThatNeverGoesQuietEndsItOnTheTimeItRan) {
  testsupport::ExpectAStandStillInTheWaitOfALineThatNeverGoesQuietToEndItOnTheProgramsTime(GetParam(), 0x07);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, TransferStart, ::testing::ValuesIn(kKinds), testsupport::KindTestName<Rig>);

}  // namespace
}  // namespace mini
