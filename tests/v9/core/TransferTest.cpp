/*
 * Runs whole page transfers on a simulated serial line and checks the frames sent, the time taken,
 * the failure texts and what the model holds afterwards. A transfer is created on the line, begun,
 * and then driven by the line's own clock, so seconds of waiting cost no real time. In many tests
 * the emulated ECU answers, sometimes with a planted fault; in others it is disconnected and the
 * test injects the replies itself. Writes are judged by the pages the ECU ends up with, reads by
 * the model's pages, and a failed read must leave the model exactly as it was.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "ScrambledImage.h"
#include "SimulatedLine.h"
#include "v9/core/Defaults.h"
#include "v9/core/PageTransfer.h"
#include "LinkFlagWriter.h"

namespace v9 {
namespace {

// The ECU's side of the exchange is the stand-in's own.
namespace ecu = ecu9emu::pageframe;
using ecu9emu::EcuPageFault;
using ecu9emu::EcuPageStore;

class TransferTest : public ::testing::Test {
 protected:
  // Both models get the same port settings but different contents. The link flag matters for
  // transfers of all pages, which stay idle without it.
  void SetUp() override {
    for (FrameModel* m : {pc.get(), other.get()}) {
      ResetAllDefaults(*m);
      m->PortIndex = 2;
      m->BaudRate = 19200;
      testsupport::SetLinkFlag(m->LinkMode, 1);
    }
    // Different seeds give the two models different contents, so a matching page after a transfer
    // is evidence that the words really travelled.
    Scramble(*pc, 5);
    Scramble(*other, 901);
  }

  // Every page id of both models packs to the same words.
  static void ExpectSamePages(const FrameModel& a, const FrameModel& b) {
    for (int id = 0; id < 18; ++id) EXPECT_EQ(PackPage(a, id), PackPage(b, id)) << "page " << id;
  }
  // The enable flags are checked on their own beside the image. Taking the array by reference
  // keeps its length of 10 in the type, so a shorter array does not compile.
  static void ExpectUnchanged(const FrameModel& now, const ParameterImage& before,
                              const int (&flags)[10]) {
    EXPECT_TRUE(now.Image() == before);
    EXPECT_TRUE(std::equal(flags, flags + 10, now.ProcessEnableFlags));
  }

  std::unique_ptr<FrameModel> pc = std::make_unique<FrameModel>();
  std::unique_ptr<FrameModel> other = std::make_unique<FrameModel>();
  SimulatedLine line;
};

class SplitDeliveryTest : public TransferTest, public ::testing::WithParamInterface<int> {};

TEST_P(SplitDeliveryTest, APageWrittenToTheEcuReadsBackIntoAnotherImage) {
  // Sets the size of the pieces in which the ECU's bytes arrive, since a serial port does not keep
  // frame borders.
  line.chunk = GetParam();
  for (int page : {0, 1, 9, 12, 17}) {
    SCOPED_TRACE(page);
    auto write = PageTransfer::WritePage(line, *pc, page);
    line.Run(*write);
    ASSERT_TRUE(write->Succeeded()) << write->FailureText().toStdString();
    EXPECT_EQ(line.ecu.Page(page), PackPage(*pc, page));
    // The port must be closed and no timer left behind, because the read below starts on the same
    // line.
    EXPECT_FALSE(line.portOpen);
    EXPECT_TRUE(line.timers.empty());

    auto read = PageTransfer::ReadPage(line, *other, page);
    line.Run(*read);
    ASSERT_TRUE(read->Succeeded()) << read->FailureText().toStdString();
    EXPECT_EQ(PackPage(*other, page), PackPage(*pc, page));
    EXPECT_FALSE(line.portOpen);
    EXPECT_TRUE(line.timers.empty());
  }
}

// One byte at a time, pieces of 7 and 63 that put frame borders inside a piece, exactly one frame,
// and a limit far above a frame's length.
INSTANTIATE_TEST_SUITE_P(ByteSplits, SplitDeliveryTest, ::testing::Values(1, 7, 63, 64, 1000));

TEST_F(TransferTest, AWriteSendsStartTwentyNineBlocksAndACommitOnTheLinksPortAndBaud) {
  pc->PortIndex = 6;
  pc->BaudRate = 57600;
  auto write = PageTransfer::WritePage(line, *pc, 10);
  EXPECT_EQ(write->Caption(), "Send data...");
  line.Run(*write);
  ASSERT_TRUE(write->Succeeded());
  // The stored index counts from zero and the port number from one, so index 6 opens port 7.
  EXPECT_EQ(line.openedPort, 7);
  EXPECT_EQ(line.openedBaud, 57600);
  const std::vector<Frame> frames = line.SentFrames();
  // One start, blocks 0 to 28 and one commit make 31 frames.
  ASSERT_EQ(frames.size(), 31u);
  // Write start: 01 01 page 00, zeros, sum, A8.
  EXPECT_EQ(frames[0][0], 0x01);
  EXPECT_EQ(frames[0][1], 0x01);
  EXPECT_EQ(frames[0][2], 10);
  EXPECT_EQ(frames[0][62], 0x0C);
  EXPECT_EQ(frames[0][63], 0xA8);
  for (int b = 0; b <= 28; ++b) {
    const Frame& f = frames[1 + b];
    EXPECT_EQ(f[1], 0x02);
    EXPECT_EQ(f[2], 10);
    EXPECT_EQ(f[3], b);
    EXPECT_EQ(f[63], 0xA8);
  }
  // Words travel low byte first: word 0 of page 10 in bytes 4 and 5.
  const PageWords words = PackPage(*pc, 10);
  EXPECT_EQ(frames[1][4], words[0] & 0xFF);
  EXPECT_EQ(frames[1][5], words[0] >> 8);
  for (int i = 4; i < 62; ++i) EXPECT_EQ(frames[29][i], 0) << i;  // block 28 is zeros
  // The commit: 01 04, the guard 5A A5 C3 3C, zeros, sum, A8.
  const std::uint8_t commitHead[] = {0x01, 0x04, 0x5A, 0xA5, 0xC3, 0x3C};
  EXPECT_TRUE(std::equal(std::begin(commitHead), std::end(commitHead), frames[30].begin()));
  // 01 + 04 + 5A + A5 + C3 + 3C is 0x203, of which the low byte is kept.
  EXPECT_EQ(frames[30][62], 0x03);
  EXPECT_EQ(frames[30][63], 0xA8);
  EXPECT_EQ(line.ecu.CommitCount(), 1);
}

TEST_F(TransferTest, AReadAcknowledgesEachBlockWithItsOwnBytes) {
  line.ecu.SetPage(3, PackPage(*other, 3));
  auto read = PageTransfer::ReadPage(line, *pc, 3);
  EXPECT_EQ(read->Caption(), "Read data...");
  line.Run(*read);
  ASSERT_TRUE(read->Succeeded());
  const std::vector<Frame> frames = line.SentFrames();
  // One start and 28 acknowledgements. The ECU's closing block gets no acknowledgement, otherwise
  // there would be 30.
  ASSERT_EQ(frames.size(), 29u);
  EXPECT_EQ(frames[0][1], 0x05);
  EXPECT_EQ(frames[0][2], 3);
  EXPECT_EQ(frames[0][63], 0xB8);
  for (int b = 0; b < 28; ++b) {
    const Frame& ack = frames[1 + b];
    EXPECT_EQ(ack[0], 0x01);
    EXPECT_EQ(ack[1], 0x06);
    EXPECT_EQ(ack[3], b);
    EXPECT_EQ(ack[63], 0xB8);
    const Frame block = ecu::ReadBlock(3, b, line.ecu.Page(3));
    // Bytes 4 to 61 are the 58 data bytes. The acknowledgement returns them unchanged, so the ECU
    // can compare them with what it sent.
    EXPECT_TRUE(std::equal(block.begin() + 4, block.begin() + 62, ack.begin() + 4));
  }
  EXPECT_EQ(read->BlockPosition(), 27);
  EXPECT_EQ(PackPage(*pc, 3), PackPage(*other, 3));
}

// One planted fault and the text it must end with. The block number says where a fault strikes; 28
// in a read is the ECU's end block, and 29 in a write is the point after the commit.
struct FaultCase {
  const char* what;
  PageDirection direction;
  EcuPageFault fault;
  int block;
  const char* message;
};

// The same fault reads differently by direction. A write waits for the echo of a dropped block and
// times out, whereas a read goes on to the end block and can then tell that 27 of 28 blocks came.
TEST_F(TransferTest, EveryEcuFailureEndsWithItsMessageAndChangesNothing) {
  const std::vector<FaultCase> cases = {
      {"write, no answer to the start", PageDirection::Write, EcuPageFault::NoAnswerToStart, 0,
       "No response from hardware, Please retry again."},
      {"read, no answer to the start", PageDirection::Read, EcuPageFault::NoAnswerToStart, 0,
       "No response from hardware, Please retry again."},
      {"write, wrong echo", PageDirection::Write, EcuPageFault::WrongEcho, 5,
       "The ECU's echo of block 5 differed from what was sent, Please retry again."},
      {"write, block dropped", PageDirection::Write, EcuPageFault::DropBlock, 12,
       "No response from hardware, Please retry again."},
      {"read, block dropped", PageDirection::Read, EcuPageFault::DropBlock, 12,
       "The ECU ended page 1 after 27 of its 28 blocks, Please retry again."},
      {"read, first block dropped", PageDirection::Read, EcuPageFault::DropBlock, 0,
       "The ECU ended page 1 after 27 of its 28 blocks, Please retry again."},
      {"read, last block dropped", PageDirection::Read, EcuPageFault::DropBlock, 27,
       "The ECU ended page 1 after 27 of its 28 blocks, Please retry again."},
      {"write, silent mid-page", PageDirection::Write, EcuPageFault::SilentMidTransfer, 9,
       "No response from hardware, Please retry again."},
      {"write, silent after the commit", PageDirection::Write, EcuPageFault::SilentMidTransfer, 29,
       "No response from hardware, Please retry again."},
      {"read, silent mid-page", PageDirection::Read, EcuPageFault::SilentMidTransfer, 9,
       "No response from hardware, Please retry again."},
      {"read, silent before the end block", PageDirection::Read, EcuPageFault::SilentMidTransfer,
       28, "No response from hardware, Please retry again."},
      {"write error", PageDirection::Write, EcuPageFault::WriteError, 0,
       "Flash memory write error, Please retry again."},
  };
  for (const FaultCase& c : cases) {
    SCOPED_TRACE(c.what);
    SimulatedLine faulty;
    faulty.chunk = 5;
    // The ECU starts with the other model's page, so the check at the end shows that a failed
    // write did not replace it.
    faulty.ecu.SetPage(1, PackPage(*other, 1));
    faulty.ecu.SetFault(c.fault, EcuPageStore::kAnyPage, c.block);
    // The image and flags are copied before the transfer starts; comparing against the live model
    // would prove nothing.
    const auto before = std::make_unique<ParameterImage>(pc->Image());
    int flags[10];
    std::copy(pc->ProcessEnableFlags, pc->ProcessEnableFlags + 10, flags);

    auto t = c.direction == PageDirection::Write ? PageTransfer::WritePage(faulty, *pc, 1)
                                                 : PageTransfer::ReadPage(faulty, *pc, 1);
    faulty.Run(*t);
    EXPECT_EQ(t->Outcome(), TransferOutcome::Failed);
    EXPECT_EQ(t->FailureText(), c.message);
    EXPECT_FALSE(faulty.portOpen);
    EXPECT_TRUE(faulty.timers.empty());
    ExpectUnchanged(*pc, *before, flags);
    EXPECT_EQ(faulty.ecu.Page(1), PackPage(*other, 1));  // the ECU kept its page
    // Bounds the simulated time, so a failure that ends only after endless waiting is caught too.
    EXPECT_LE(faulty.now, 80000);
  }
}

TEST_F(TransferTest, TheStartFrameRepeatsEvery200MsUntilTheTimeOut) {
  line.ecuConnected = false;
  auto read = PageTransfer::ReadPage(line, *pc, 4);
  line.Run(*read);
  EXPECT_EQ(read->FailureText(), "No response from hardware, Please retry again.");
  // 50 ms to the port, the line's quiet time (a 64-byte request and frame
  // at 19200: 34 + 2 + 34 ms, 32 ms an adapter holds and 10 ms of slack),
  // then 2000 ms from the moment the first start frame has left (34 ms).
  EXPECT_EQ(line.now, 50 + 112 + 34 + 2000);
  // Each start 200 ms after the one before has left.
  EXPECT_EQ(line.CountSent(0x05, 0xB8), 9);
}

TEST_F(TransferTest, APortThatDoesNotOpenEndsWithNoResponse) {
  line.openFails = true;
  auto write = PageTransfer::WritePage(line, *pc, 2);
  line.Run(*write);
  EXPECT_EQ(write->FailureText(), "No response from hardware, Please retry again.");
  // With no open port, not even the start frame may be handed to the line.
  EXPECT_TRUE(line.sent.empty());
}

TEST_F(TransferTest, ASlowEcuSucceedsWhileEachReplyComesWithinTheTimeOut) {
  line.replyDelayMs = 1900;
  auto write = PageTransfer::WritePage(line, *pc, 7);
  line.Run(*write);
  EXPECT_TRUE(write->Succeeded());
  // A write needs 31 replies: the ready, 29 echoes and the written reply. At 1900 ms each they
  // take nearly a minute, so the limit must hold for each reply and not for the whole page.
  EXPECT_GT(line.now, 31 * 1900);

  SimulatedLine slower;
  // Beyond 2000 ms even with the frame's own 34 ms on the line added.
  slower.replyDelayMs = 2100;
  auto late = PageTransfer::WritePage(slower, *pc, 7);
  slower.Run(*late);
  EXPECT_EQ(late->FailureText(), "No response from hardware, Please retry again.");
}

// A line on which the test plays the ECU by hand.
class HandPlayedTest : public TransferTest {
 protected:
  void SetUp() override {
    TransferTest::SetUp();
    line.ecuConnected = false;
  }
  // Hands over a frame, or the part from one byte index up to another, and then runs what is due
  // at the present moment. The clock does not advance, so the transfer's reaction can be checked
  // right after the call.
  void Deliver(const Frame& f, std::size_t from = 0, std::size_t to = 64) {
    std::vector<std::uint8_t> bytes(f.begin() + from, f.begin() + to);
    line.Inject(bytes);
    while (line.Step(*machine, line.now)) {
    }
  }
  // Brings a transfer to the point where its start frame has just gone out, so that a test can
  // begin with the ECU's first reply. The two steps must follow this order, since the wait for a
  // quiet line begins only once the port is open.
  void Start(std::unique_ptr<PageTransfer> t) {
    machine = std::move(t);
    machine->Begin();
    line.Step(*machine, 50);  // the port opens
    line.Step(*machine, 50 + 112);  // the line is quiet: the start frame goes out
  }
  // Being a member of the derived fixture, the transfer is destroyed before the line and the
  // models it works on, which belong to the base.
  std::unique_ptr<PageTransfer> machine;
};

TEST_F(HandPlayedTest, OnlyTheEchoOfTheBlockJustSentIsAccepted) {
  Start(PageTransfer::WritePage(line, *pc, 13));
  Deliver(ecu::WriteReady(13));
  // The ready releases block 0. The count must stay at 1 until the echo of that very block
  // arrives.
  ASSERT_EQ(line.CountSent(0x02, 0xA8), 1);
  const PageWords words = PackPage(*pc, 13);
  // Echoes of blocks not sent (a later one, one beyond the page, one far out).
  for (int block : {1, 27, 28, 200})
    Deliver(ecu::BlockEcho(pageframe::WriteBlock(13, block, words)));
  EXPECT_EQ(line.CountSent(0x02, 0xA8), 1);
  // An echo for another page id.
  Deliver(ecu::BlockEcho(pageframe::WriteBlock(12, 0, words)));
  EXPECT_EQ(line.CountSent(0x02, 0xA8), 1);
  // A late second ready does not restart the blocks.
  Deliver(ecu::WriteReady(13));
  EXPECT_EQ(line.CountSent(0x02, 0xA8), 1);
  Deliver(ecu::BlockEcho(pageframe::WriteBlock(13, 0, words)));
  EXPECT_EQ(line.CountSent(0x02, 0xA8), 2);
  // The right echo moves the write on by exactly one block, from 0 to 1.
  EXPECT_EQ(line.SentFrames().back()[3], 1);
  // The same echo again is not the echo of block 1.
  Deliver(ecu::BlockEcho(pageframe::WriteBlock(13, 0, words)));
  EXPECT_EQ(line.CountSent(0x02, 0xA8), 2);
}

TEST_F(HandPlayedTest, TheCommitWaitsForWrittenAndAnEchoOfBlock28NeedNotMatch) {
  Start(PageTransfer::WritePage(line, *pc, 16));
  Deliver(ecu::WriteReady(16));
  const PageWords words = PackPage(*pc, 16);
  for (int b = 0; b < 28; ++b) Deliver(ecu::BlockEcho(pageframe::WriteBlock(16, b, words)));
  Frame odd = ecu::BlockEcho(pageframe::WriteBlock(16, 28, words));
  // The changed byte makes the echo differ from what was sent, and sealing it again gives it a
  // valid sum. Without the new seal the frame would be dropped as damaged and the comparison would
  // not be tested. For block 5 such a difference ends the transfer; for block 28 the commit
  // follows.
  odd[10] = 0x55;
  ecu9emu::Seal(odd, 0xA9);
  Deliver(odd);
  EXPECT_EQ(line.CountSent(0x04, 0xA8), 1);
  EXPECT_FALSE(machine->Finished());
  Deliver(ecu::Written(15));  // another page's reply is ignored
  EXPECT_FALSE(machine->Finished());
  Deliver(ecu::Written(16));
  EXPECT_TRUE(machine->Succeeded());
}

TEST_F(HandPlayedTest, FramesWithABadSumOrTrailerAreDroppedAndStrayBytesSkipped) {
  Start(PageTransfer::WritePage(line, *pc, 1));
  Frame bad = ecu::WriteReady(1);
  // Flipping one bit of the sum leaves the rest of the frame intact, so the sum alone must cause
  // the rejection.
  bad[62] ^= 1;
  Deliver(bad);
  Frame wrongTrailer = ecu::WriteReady(1);
  // The trailer is not part of the sum, which therefore still matches; only the trailer check can
  // drop this frame.
  wrongTrailer[63] = 0xB9;
  Deliver(wrongTrailer);
  EXPECT_EQ(line.CountSent(0x02, 0xA8), 0);
  // None of these bytes is the start byte 0x02, so the assembler must pass over them and still
  // collect the ready that follows in pieces of 30 and 34 bytes.
  line.Inject({0x00, 0x17, 0xFF});
  Deliver(ecu::WriteReady(1), 0, 30);
  Deliver(ecu::WriteReady(1), 30, 64);
  EXPECT_EQ(line.CountSent(0x02, 0xA8), 1);
}

TEST_F(HandPlayedTest, AReadThatEndsBeforeEveryBlockArrivedFailsAndChangesNothing) {
  const auto before = std::make_unique<ParameterImage>(pc->Image());
  Start(PageTransfer::ReadPage(line, *pc, 5));
  const PageWords words = PackPage(*other, 5);
  for (int b = 0; b < 10; ++b) Deliver(ecu::ReadBlock(5, b, words));
  // A block number of 28 or more ends the page, and here it comes after blocks 0 to 9 only.
  Deliver(ecu::ReadBlock(5, 40, words));
  // The ECU answered, so the box says how far the page came.
  EXPECT_EQ(machine->FailureText(), "The ECU ended page 5 after 10 of its 28 blocks, Please retry again.");
  EXPECT_TRUE(pc->Image() == *before);
}

TEST_F(HandPlayedTest, ARepeatedReadBlockIsStoredAgainAndTheEndBlockMayBeAnyNumberFrom28) {
  Start(PageTransfer::ReadPage(line, *pc, 5));
  const PageWords words = PackPage(*other, 5);
  for (int b = 0; b < 28; ++b) Deliver(ecu::ReadBlock(5, b, words));
  // A repeat must neither count as a new block nor upset the 28 already collected.
  Deliver(ecu::ReadBlock(5, 3, words));
  Deliver(ecu::ReadBlock(5, 40, words));
  EXPECT_TRUE(machine->Succeeded());
  EXPECT_EQ(PackPage(*pc, 5), words);
}

TEST_F(TransferTest, FramesThatAnswerNothingAskedDoNotHoldOffTheTimeOutHoweverLongTheyCome) {
  // Once the PC has sent its frame, the ECU repeats one that answers
  // nothing asked, every 100 ms for a minute: the page ends 2000 ms after
  // the frame left (its 34 ms on the line), saying what came.
  struct Case {
    const char* what;
    PageDirection direction;
    // For a write, 0 stops after the ready, with block 0 on its way, and 29 stops after the last
    // echo, with the commit on its way.
    int blocks;  // the ECU's answers before it gets stuck
    Frame repeated;
    // A block read already is acknowledged again each time.
    bool acknowledged = false;
  };
  const PageWords words = PackPage(*pc, 13);
  const Case cases[] = {
      {"a second write ready after block 0 went out", PageDirection::Write, 0, ecu::WriteReady(13)},
      {"the echo of block 0 again after block 1 went out", PageDirection::Write, 1,
       ecu::BlockEcho(pageframe::WriteBlock(13, 0, words))},
      {"the written reply of another page after the commit went out", PageDirection::Write, 29, ecu::Written(12)},
      {"a block of another page after block 3 was acknowledged", PageDirection::Read, 4,
       ecu::ReadBlock(12, 4, words)},
      {"block 3 again after block 3 was acknowledged", PageDirection::Read, 4, ecu::ReadBlock(13, 3, words), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SimulatedLine hand;
    hand.ecuConnected = false;
    auto t = c.direction == PageDirection::Write ? PageTransfer::WritePage(hand, *pc, 13)
                                                 : PageTransfer::ReadPage(hand, *pc, 13);
    t->Begin();
    hand.Continue(*t, 50 + 112);  // the port opens, the line is quiet: the start frame goes out
    const auto deliver = [&](const Frame& f) {
      hand.Inject(std::vector<std::uint8_t>(f.begin(), f.end()));
      while (hand.Step(*t, hand.now)) {
      }
    };
    if (c.direction == PageDirection::Write) deliver(ecu::WriteReady(13));
    for (int b = 0; b < c.blocks; ++b)
      deliver(c.direction == PageDirection::Write ? ecu::BlockEcho(pageframe::WriteBlock(13, b, words))
                                                  : ecu::ReadBlock(13, b, words));
    // Delivering takes no simulated time, so this is also the moment at which the PC's latest
    // frame was handed to the line.
    const long sentAt = hand.now;
    const std::size_t framesSent = hand.SentFrames().size();
    for (long at = sentAt + 100; at <= sentAt + 60000; at += 100)
      hand.InjectAt(at, std::vector<std::uint8_t>(c.repeated.begin(), c.repeated.end()));
    hand.Continue(*t, sentAt + 60000);
    ASSERT_TRUE(t->Finished());
    // The deadline runs from the last frame that made progress. Were it renewed by each frame that
    // arrives, the repeats would keep the transfer alive for the whole minute.
    EXPECT_EQ(hand.now, sentAt + 34 + 2000);
    // The 20 frames that came before it, at 100 ... 2000 ms.
    EXPECT_EQ(t->FailureText(), "The ECU sent 1280 bytes, but not the frame asked for, Please retry again.");
    // The repeated block is acknowledged all 20 times, yet those answers do not move the deadline
    // either.
    EXPECT_EQ(hand.SentFrames().size(), framesSent + (c.acknowledged ? 20 : 0));
  }
}

TEST_F(HandPlayedTest, ClosingTheDialogCancelsWithoutAMessage) {
  // Cancelled in mid-transfer, with the start frame out and its time-out pending, so there is
  // something to clean up. The outcome differs from a failure, and the empty text leaves the
  // caller nothing to show.
  Start(PageTransfer::ReadPage(line, *pc, 5));
  machine->Cancel();
  EXPECT_EQ(machine->Outcome(), TransferOutcome::Cancelled);
  EXPECT_TRUE(machine->FailureText().isEmpty());
  EXPECT_TRUE(line.timers.empty());
  EXPECT_FALSE(line.portOpen);
}

TEST_F(TransferTest, AllPagesGoOutAndComeBackWithTwoSecondsBetweenPages) {
  line.chunk = 13;
  auto write = PageTransfer::WriteAllPages(line, *pc);
  // Before the first page the caption shows a total of 20; once pages are moving it shows the real
  // 18.
  EXPECT_EQ(write->Caption(), "Send data......... 0 % - [ 0/20 ]");
  line.Run(*write);
  ASSERT_TRUE(write->Succeeded()) << write->FailureText().toStdString();
  // Eighteen pages have 17 pauses between them, each of 2000 ms.
  EXPECT_GE(line.now, 17 * 2000);
  EXPECT_EQ(line.ecu.CommitCount(), 18);
  // At the end the position is the number of pages done, one past the last page id of 17.
  EXPECT_EQ(write->PagePosition(), 18);
  EXPECT_EQ(write->Caption(), "Send data......... 100 % - [ 18/18 ]");
  for (int id = 0; id < 18; ++id) EXPECT_EQ(line.ecu.Page(id), PackPage(*pc, id)) << id;
  EXPECT_EQ(line.CountSent(0x01, 0xA8), 18);
  EXPECT_EQ(line.CountSent(0x04, 0xA8), 18);

  auto read = PageTransfer::ReadAllPages(line, *other);
  EXPECT_EQ(read->Caption(), "Read data......... 0 % - [ 0/20 ]");
  line.Run(*read);
  ASSERT_TRUE(read->Succeeded()) << read->FailureText().toStdString();
  EXPECT_EQ(read->Caption(), "Read data......... 100 % - [ 18/18 ]");
  ExpectSamePages(*pc, *other);
}

// Counts how often a transfer asks the model to show its page again.
class CountingModel : public FrameModel {
 public:
  void ShowCurrentPage() override { ++shown; }
  int shown = 0;
};

TEST_F(TransferTest, OnlyACompleteReadOfAllPagesReloadsTheCurrentPage) {
  for (int id = 0; id < 18; ++id) line.ecu.SetPage(id, PackPage(*other, id));
  auto model = std::make_unique<CountingModel>();
  testsupport::SetLinkFlag(model->LinkMode, 1);
  auto read = PageTransfer::ReadAllPages(line, *model);
  line.Run(*read);
  ASSERT_TRUE(read->Succeeded());
  EXPECT_EQ(model->shown, 1);

  SimulatedLine faulty;
  // The fault sits in the last page, so 17 pages have come in whole and the reload must still not
  // happen.
  faulty.ecu.SetFault(EcuPageFault::DropBlock, 17, 3);
  auto failing = std::make_unique<CountingModel>();
  testsupport::SetLinkFlag(failing->LinkMode, 1);
  auto failed = PageTransfer::ReadAllPages(faulty, *failing);
  faulty.Run(*failed);
  EXPECT_FALSE(failed->Succeeded());
  EXPECT_EQ(failing->shown, 0);
}

TEST_F(TransferTest, AllPagesUseTheLinksPortAndBaudRate) {
  pc->PortIndex = 0;
  pc->BaudRate = 38400;
  auto write = PageTransfer::WriteAllPages(line, *pc);
  line.Run(*write);
  EXPECT_EQ(line.openedPort, 1);
  EXPECT_EQ(line.openedBaud, 38400);
  // The port is opened once and kept for all 18 pages, including the pauses between them.
  EXPECT_EQ(line.openCalls, 1);
}

TEST_F(TransferTest, AReadOfAllPagesThatFailsAnywhereChangesNoPage) {
  // Pages before the failing one have arrived complete by then. They must be held back until the
  // last page is in, or the model would end up with a mixture of old and new pages.
  for (int failingPage : {1, 9, 17}) {
    SCOPED_TRACE(failingPage);
    SimulatedLine faulty;
    for (int id = 0; id < 18; ++id) faulty.ecu.SetPage(id, PackPage(*other, id));
    faulty.ecu.SetFault(EcuPageFault::SilentMidTransfer, failingPage, 20);
    const auto before = std::make_unique<ParameterImage>(pc->Image());
    int flags[10];
    std::copy(pc->ProcessEnableFlags, pc->ProcessEnableFlags + 10, flags);
    auto read = PageTransfer::ReadAllPages(faulty, *pc);
    faulty.Run(*read);
    EXPECT_EQ(read->FailureText(), "No response from hardware, Please retry again.");
    EXPECT_EQ(read->PagePosition(), failingPage);
    ExpectUnchanged(*pc, *before, flags);
  }
}

// Tests the emulator rather than the transfer, because other tests rely on its refusing an
// incomplete write.
TEST_F(TransferTest, TheEcuStandInRefusesACommitWithoutItsGuardOrWithMissingBlocks) {
  line.ecu.SetPage(2, PackPage(*other, 2));
  const PageWords words = PackPage(*pc, 2);
  // Plays one write of page 2, optionally without block 7 or with a damaged guard. The replies to
  // the start and the blocks are cleared, so only the answer to the commit is returned.
  auto play = [&](bool allBlocks, bool guard) {
    std::vector<std::uint8_t> replies;
    auto send = [&](const Frame& f) {
      auto r = line.ecu.OnBytes(f.data(), f.size());
      replies.insert(replies.end(), r.begin(), r.end());
    };
    send(pageframe::WriteStart(2));
    for (int b = 0; b <= 28; ++b)
      if (allBlocks || b != 7) send(pageframe::WriteBlock(2, b, words));
    Frame commit = pageframe::Commit();
    if (!guard) {
      commit[3] ^= 0x10;
      // Sealed again after the change, so that the refusal comes from the guard and not from a
      // wrong sum.
      SealFrame(commit, 0xA8);
    }
    replies.clear();
    send(commit);
    return replies;
  };
  for (auto [allBlocks, guard] : {std::pair{false, true}, std::pair{true, false}}) {
    const auto reply = play(allBlocks, guard);
    ASSERT_EQ(reply.size(), 64u);
    EXPECT_EQ(reply[1], 0x04);  // write error
    EXPECT_EQ(line.ecu.Page(2), PackPage(*other, 2));
  }
  // The same sequence with nothing left out must succeed, which shows that the two refusals came
  // from the planted defects.
  const auto reply = play(true, true);
  ASSERT_EQ(reply.size(), 64u);
  EXPECT_EQ(reply[1], 0x05);  // written
  EXPECT_EQ(line.ecu.Page(2), words);
}

TEST_F(TransferTest, AWriteErrorOnOnePageStopsTheAllPagesWrite) {
  line.ecu.SetFault(EcuPageFault::WriteError, 4);
  auto write = PageTransfer::WriteAllPages(line, *pc);
  line.Run(*write);
  EXPECT_EQ(write->FailureText(), "Flash memory write error, Please retry again.");
  // Pages 0 to 3 were committed. Page 4 was started, which makes five starts, but is not counted
  // as a commit.
  EXPECT_EQ(line.ecu.CommitCount(), 4);
  EXPECT_EQ(line.CountSent(0x01, 0xA8), 5);
}

TEST_F(TransferTest, OnlyTheFirstPagesStartFrameIsRepeated) {
  // Page 0 answers after the third start frame; page 1 not at all.
  line.ecu.SetFault(EcuPageFault::NoAnswerToStart, 1);
  line.ecuConnected = false;
  auto write = PageTransfer::WriteAllPages(line, *pc);
  write->Begin();
  // The first start after 50 ms and the line's quiet time (112 ms), the
  // next two each 200 ms after the one before has left (34 ms).
  while (line.now < 650 && line.Step(*write, 650)) {
  }
  // The starts leave at 162, 396 and 630 ms; the fourth would be due at 864 ms, after the stop at
  // 650.
  EXPECT_EQ(line.CountSent(0x01, 0xA8), 3);
  line.ecuConnected = true;
  line.Continue(*write);
  EXPECT_EQ(write->FailureText(), "No response from hardware, Please retry again.");
  EXPECT_EQ(write->PagePosition(), 1);
  // The other four belong to page 0: three sent to the disconnected ECU and one after it was
  // connected.
  EXPECT_EQ(line.CountSent(0x01, 0xA8), 5);  // page 1's start went out once
}

// Beginning without the link opens no port and sets no timer, so nothing would ever end the
// transfer by itself; it waits in the idle state until it is cancelled.
TEST_F(TransferTest, WithoutTheLinkTheAllPagesTransferStaysIdle) {
  testsupport::SetLinkFlag(pc->LinkMode, 0);
  auto read = PageTransfer::ReadAllPages(line, *pc);
  read->Begin();
  EXPECT_TRUE(read->Idle());
  EXPECT_TRUE(line.timers.empty());
  EXPECT_EQ(line.openCalls, 0);
  read->Cancel();
  EXPECT_EQ(read->Outcome(), TransferOutcome::Cancelled);
}

TEST_F(TransferTest, TheBlockBarFollowsTheEchoesAndThePageBarThePages) {
  line.ecu.SetFault(EcuPageFault::SilentMidTransfer, 2, 15);
  auto write = PageTransfer::WriteAllPages(line, *pc);
  line.Run(*write);
  EXPECT_EQ(write->PagePosition(), 2);
  EXPECT_EQ(write->BlockPosition(), 14);
  // The percentage follows the page under way and not the whole job: block position 14 of 28 gives
  // 50 %. The page counter shows page id 2 as the third of 18.
  EXPECT_EQ(write->Caption(), "Send data......... 50 % - [ 3/18 ]");
}

TEST_F(TransferTest, BytesWithoutEndBetweenOrInPagesEndTheReadOfAllPagesSayingWhatCameAndChangeNoPage) {
  // The ECU answers 20 ms after each frame; once page 0 is in (or block 9
  // of page 1), it falls silent and a byte comes every 5 ms for ever.
  struct Case {
    const char* what;
    // A block of -1 means the case is reached as soon as the page position is, before a block of
    // that page has come.
    int page, block;
    // From the last frame in.
    long endsAfterMs;
    const char* text;
  };
  const Case cases[] = {
      // The pause of 2000 ms, then the wait for a quiet line, which ends
      // 2000 ms after it began: the bytes at 2005 ... 4000 ms.
      {"between pages 0 and 1", 1, -1, 2000 + 2000,
       "The line did not go quiet: the ECU sent 400 bytes in 2 s, Please retry again."},
      // The time-out of the acknowledgement (its 34 ms on the line and
      // 2000 ms), which the bytes without a frame do not hold off: those at
      // 5 ... 2030 ms.
      {"in page 1 after block 9", 1, 9, 34 + 2000,
       "The ECU sent 406 bytes, but not the frame asked for, Please retry again."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SimulatedLine busy;
    busy.replyDelayMs = 20;
    for (int id = 0; id < kPageCount; ++id) busy.ecu.SetPage(id, PackPage(*other, id));
    if (c.block >= 0) busy.ecu.SetFault(EcuPageFault::SilentMidTransfer, c.page, c.block + 1);
    const ParameterImage before = pc->Image();
    auto read = PageTransfer::ReadAllPages(busy, *pc);
    read->Begin();
    const auto reached = [&] {
      return read->PagePosition() == c.page && (c.block < 0 || read->BlockPosition() == c.block);
    };
    // Steps event by event, so the loop stops at the very arrival that meets the condition and the
    // clock gives the time from which the deadline is counted.
    while (!reached() && busy.Step(*read, 600000)) {
    }
    ASSERT_TRUE(reached());
    const long lastFrameIn = busy.now;
    busy.ecuConnected = false;
    // 0x55 is not a start byte, so however many arrive they never form a frame.
    busy.InjectEvery(lastFrameIn + 5, lastFrameIn + 60000, 5, 0x55);
    busy.Continue(*read, lastFrameIn + 30000);
    ASSERT_TRUE(read->Finished());
    EXPECT_EQ(read->Outcome(), TransferOutcome::Failed);
    EXPECT_EQ(busy.now, lastFrameIn + c.endsAfterMs);
    EXPECT_EQ(read->FailureText().toStdString(), c.text);
    EXPECT_TRUE(pc->Image() == before);
    EXPECT_EQ(read->RefusedRequests(), 0);
  }
}

TEST_F(TransferTest, TheRestOfALiveFrameStillComingWhenThePortOpensIsNoPartOfThePage) {
  // The link's last live frame (its byte 10 happens to be 0x02, the start
  // of an ECU's frame) still arrives 10 ms after the dialog's port opened,
  // in pieces of 1..64 bytes; the ECU answers 20 ms after each request.
  std::vector<std::uint8_t> tail(40, 0x11);
  // An assembler already listening would start a frame here, take the 30 bytes from this one to
  // the end of the tail and fill the missing 34 from the ECU's first answer, losing that answer.
  tail[10] = 0x02;
  for (const std::size_t chunk : {std::size_t{1}, std::size_t{64}}) {
    for (const bool write : {false, true}) {
      SCOPED_TRACE(std::string(write ? "write" : "read") + (chunk == 1 ? ", byte by byte" : ", one burst"));
      SimulatedLine paced;
      paced.chunk = chunk;
      paced.replyDelayMs = 20;
      if (!write) paced.ecu.SetPage(3, PackPage(*other, 3));
      auto t = write ? PageTransfer::WritePage(paced, *pc, 3) : PageTransfer::ReadPage(paced, *pc, 3);
      t->Begin();
      paced.Continue(*t, 50);
      // The clock is moved by hand to 10 ms after the port opened, within the wait for a quiet
      // line, so the tail arrives before the first request has left.
      paced.now = 60;
      paced.Inject(tail);
      paced.Continue(*t);
      ASSERT_TRUE(t->Succeeded()) << t->FailureText().toStdString();
      if (write) EXPECT_EQ(paced.ecu.Page(3), PackPage(*pc, 3));
      else EXPECT_EQ(PackPage(*pc, 3), PackPage(*other, 3));
    }
  }
}

}  // namespace
}  // namespace v9
