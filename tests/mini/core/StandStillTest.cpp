// A program that stands still while a page transfer waits for the ECU
// (tests/support/StandStill.h): a sound ECU's pages still go and come, a
// silent one's transfer ends as it would have, the stand-still later.
#include <gtest/gtest.h>

#include <memory>

#include "ClockedHost.h"
#include "FakeLink.h"
#include "StandStill.h"
#include "mini/core/EcuTransfer.h"
#include "tools/ecu8emu/EcuPageStore.h"

namespace mini {
namespace {

const PageCommitCode kCommit = {0x63, 0x5A, 0xA5, 0xBA};

// The clocked host with the ECU stand-in of its own behind it, answering
// 20 ms after what the PC sent.
class EcuLine : public testsupport::ClockedHost {
 public:
  EcuLine() {
    replyDelayMs = 20;
    responder = [this](const std::uint8_t* b, std::size_t n) {
      const QByteArray answer = peer.Feed(QByteArray(reinterpret_cast<const char*>(b), static_cast<int>(n)));
      return Bytes(answer.begin(), answer.end());
    };
  }
  ecu8emu::Ecu8Peer peer;
  ecu8emu::EcuPageStore pages{peer, kCommit};
};

using Case = testsupport::StandStillCase<EcuLine>;

class StandStill : public ::testing::Test {
 protected:
  std::vector<Case> Cases(std::function<void(EcuLine&)> setUp) {
    return {
        {setUp, [this](EcuLine& l) { return std::make_unique<OnePageTransfer>(l, frame.Image(), 1, 1, 19200); }},
        {setUp,
         [this](EcuLine& l) {
           return std::make_unique<OnePageTransfer>(l, frame.Image(), 1, PackPage(frame.Image(), 1), kCommit, 1,
                                                    19200);
         }},
        {setUp, [this](EcuLine& l) { return AllPagesTransfer::Read(l, frame, 1); }},
        {setUp, [this](EcuLine& l) { return AllPagesTransfer::Write(l, frame, 1, kCommit); }},
    };
  }
  minitest::RecordingFrame frame;
};

TEST_F(StandStill, InARepliesWaitChangesNothingForASoundEcu) {
  for (const Case& c : Cases({})) testsupport::ExpectAStandStillInTheRepliesWaitsToChangeNothing(c);
}

TEST_F(StandStill, PutsOffTheEndOfASilentEcusTransferByItsLength) {
  for (const Case& c : Cases([](EcuLine& l) { l.ecuConnected = false; }))
    testsupport::ExpectAStandStillToPutOffTheEndOfASilentEcusTransferByItsLength(c);
}

}  // namespace
}  // namespace mini
