// The single-cylinder ECU emulator's answering logic, bytes in and out.
#include <gtest/gtest.h>

#include "tools/ecu8emu/Ecu8Peer.h"

namespace {

// The second byte is the selector that `LastSelector` gives back, here 6.
const QByteArray kPoll = QByteArray::fromHex("820689b8");
const QByteArray kIdentity = QByteArray::fromHex("0107") + QByteArray(24, '\0') + QByteArray::fromHex("55aa");

// Word `i` of a frame, low byte first: 78 51 gives 0x5178. Without the casts a byte from 0x80 up
// would be widened as a negative number and set all the high bits.
int Word(const QByteArray& frame, int i) {
  return static_cast<std::uint8_t>(frame[2 * i]) | static_cast<std::uint8_t>(frame[2 * i + 1]) << 8;
}

// `a` answers the first poll and `b` the sixth, so word 1 has to differ across five polls, not
// from one to the next.
TEST(Ecu8Peer, AnswersTheLivePollWithAChangingFrame) {
  ecu8emu::Ecu8Peer peer({.liveModel = 5, .setB = true});
  const QByteArray a = peer.Feed(kPoll);
  ASSERT_EQ(a.size(), 64);
  EXPECT_EQ(Word(a, 0), 0x5178);
  EXPECT_EQ(Word(a, 23), 0x8500);
  EXPECT_EQ(peer.LastSelector(), 6);
  QByteArray b;
  for (int i = 0; i < 5; ++i) b = peer.Feed(kPoll);
  EXPECT_NE(Word(a, 1), Word(b, 1));
  EXPECT_EQ(peer.LivePolls(), 6);
}

// The answer holds the model at 1, the serial's 11 characters from 2 to 12, the firmware at 13 and
// the end mark at 14 and 15.
TEST(Ecu8Peer, AnswersTheIdentityRequest) {
  ecu8emu::Ecu8Peer peer({.model = 7, .serial = "ABC12345678", .firmware = 91});
  const QByteArray a = peer.Feed(kIdentity);
  ASSERT_EQ(a.size(), 64);
  EXPECT_EQ(static_cast<std::uint8_t>(a[0]), 0x07);
  EXPECT_EQ(a[1], 7);
  EXPECT_EQ(a.mid(2, 11), "ABC12345678");
  EXPECT_EQ(a[13], 91);
  EXPECT_EQ(static_cast<std::uint8_t>(a[14]), 0x55);
  EXPECT_EQ(static_cast<std::uint8_t>(a[15]), 0xAA);
  EXPECT_EQ(peer.IdentityRequests(), 1);
}

TEST(Ecu8Peer, RequestsSplitAcrossFeedsAndStrayBytesBeforeThem) {
  ecu8emu::Ecu8Peer peer;
  // ff and 00 are the two rejected bytes. 82 may begin a poll, so it is kept until the next feed
  // completes it as 82 00 89 b8.
  EXPECT_TRUE(peer.Feed(QByteArray::fromHex("ff0082")).isEmpty());
  EXPECT_EQ(peer.Feed(QByteArray::fromHex("0089b8")).size(), 64);
  EXPECT_EQ(peer.Rejected(), 2);
  // A poll byte inside junk that does not end like a poll is skipped.
  EXPECT_TRUE(peer.Feed(QByteArray::fromHex("82000000")).isEmpty());
}

TEST(Ecu8Peer, FailureModes) {
  // The limit counts answers of both kinds: one poll and one identity request use it up.
  ecu8emu::Ecu8Peer silent({}, {.silentAfter = 2});
  EXPECT_FALSE(silent.Feed(kPoll).isEmpty());
  EXPECT_FALSE(silent.Feed(kIdentity).isEmpty());
  EXPECT_TRUE(silent.Feed(kPoll).isEmpty());

  // Answers count from 1: the first is whole, the second has a wrong first word and the third is
  // two bytes short.
  ecu8emu::Ecu8Peer bad({}, {.badFrameEvery = 2, .shortFrameEvery = 3});
  EXPECT_EQ(Word(bad.Feed(kPoll), 0), 0x5178);
  EXPECT_NE(Word(bad.Feed(kPoll), 0), 0x5178);
  EXPECT_EQ(bad.Feed(kPoll).size(), 62);

  ecu8emu::Ecu8Peer noisy({}, {.garbageEvery = 1});
  EXPECT_GT(noisy.Feed(kPoll).size(), 64);
}

TEST(Ecu8Peer, FurtherRequestsAndBlocksPlugIn) {
  ecu8emu::Ecu8Peer peer;
  QByteArray received;
  // The handler runs inside `Feed` and asks for the next 5 bytes as a raw block before its own
  // answer "N" goes out.
  peer.SetRequest(0x52, 4, [&](const QByteArray&) {
    peer.ExpectBlock(5, [&](const QByteArray& block) {
      received = block;
      return QByteArray("ok");
    });
    return QByteArray("N");
  }, 0xBA);
  EXPECT_EQ(peer.Feed(QByteArray::fromHex("52a700ba")), "N");
  EXPECT_TRUE(peer.Feed(QByteArray::fromHex("820689")).isEmpty());  // raw data, not a poll
  // b8 00 completes the block, which holds a whole poll in its first four bytes. That one is not
  // answered: the poll behind the block gets frame 0, the first.
  EXPECT_EQ(peer.Feed(QByteArray::fromHex("b800") + kPoll), QByteArray("ok") + peer.LiveFrame(0));
  EXPECT_EQ(received, QByteArray::fromHex("820689b800"));
}

}  // namespace
