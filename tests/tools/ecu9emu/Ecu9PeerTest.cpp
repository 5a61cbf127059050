/*
 * Passes request bytes to an emulated ECU's `Feed` and checks the answers that the same call
 * returns. Frames in both directions are 64 bytes with a sum in byte 62, and the trailer in byte
 * 63 differs between a request and its answer. Each peer keeps its own counters, failure modes and
 * page store, so the tests build a fresh one wherever an earlier request would change the result.
 */
#include "tools/ecu9emu/Ecu9Peer.h"

#include <gtest/gtest.h>

#include "TestSupport.h"

namespace {

// The payload's keys are places in the whole frame, not offsets behind the header: {2, 4} puts 4
// right after the command. Only 2 to 61 are of use, since 62 and 63 are overwritten below. The sum
// is taken after the payload is in; for `kLinkRequest` it is 01 + 0A = 0B.
QByteArray PcFrame(unsigned char command, unsigned char trailer, std::map<int, unsigned char> payload = {}) {
  QByteArray f(64, '\0');
  f[0] = 0x01;
  f[1] = static_cast<char>(command);
  for (auto [i, b] : payload) f[i] = static_cast<char>(b);
  unsigned sum = 0;
  for (int i = 0; i < 62; ++i) sum += static_cast<unsigned char>(f[i]);
  f[62] = static_cast<char>(sum & 0xFF);
  f[63] = static_cast<char>(trailer);
  return f;
}
const QByteArray kLinkRequest = PcFrame(0x0A, 0xF8);
const QByteArray kLiveRequest = PcFrame(0xBD, 0xA9);

// Needs a frame of at least 63 bytes. The trailer is not part of the sum, so the tests check it
// separately.
bool ChecksumOk(const QByteArray& f) {
  unsigned sum = 0;
  for (int i = 0; i < 62; ++i) sum += static_cast<unsigned char>(f[i]);
  return static_cast<unsigned char>(f[62]) == (sum & 0xFF);
}

TEST(Ecu9Peer, AnswersTheLinkRequestWithItsIdentity) {
  ecu9emu::EcuIdentity id;
  id.model = 12;
  id.bootloader = true;
  id.serial = "ABCDEFGHIJK";
  id.firmware = {3, 4, 5};
  id.hardware = {6, 7, 8};
  ecu9emu::Ecu9Peer peer(id);
  const QByteArray r = peer.Feed(kLinkRequest);
  ASSERT_EQ(r.size(), 64);
  EXPECT_EQ(r.left(4).toHex(), "020a0c01");
  // The serial fills bytes 4 to 14. Firmware and hardware take three bytes each from 56 to 61,
  // right before the sum.
  EXPECT_EQ(r.mid(4, 11), "ABCDEFGHIJK");
  EXPECT_EQ(r.mid(56, 6).toHex(), "030405060708");
  EXPECT_TRUE(ChecksumOk(r));
  EXPECT_EQ(static_cast<unsigned char>(r[63]), 0xF9);
  EXPECT_EQ(peer.LinkRequests(), 1);
}

TEST(Ecu9Peer, AnswersEveryLiveRequestWithAChangingLiveFrame) {
  ecu9emu::Ecu9Peer peer;
  const QByteArray a = peer.Feed(kLiveRequest);
  QByteArray later;
  for (int i = 0; i < 5; ++i) later = peer.Feed(kLiveRequest);
  ASSERT_EQ(a.size(), 64);
  EXPECT_EQ(a.left(2).toHex(), "0208");
  EXPECT_EQ(static_cast<unsigned char>(a[63]), 0xC9);
  EXPECT_TRUE(ChecksumOk(a));
  EXPECT_NE(a.mid(2, 2), later.mid(2, 2));  // the engine speed moved
  EXPECT_EQ(peer.LiveRequests(), 6);
}

TEST(Ecu9Peer, FindsRequestsInGarbageSplitDeliveryAndBrokenFrames) {
  ecu9emu::Ecu9Peer peer;
  QByteArray broken = kLinkRequest;
  // Only the sum is off by one; start, command and trailer are those of a good request, so the sum
  // alone can give the frame away.
  broken[62] = static_cast<char>(broken[62] + 1);
  // The lone 01 before the live request looks like the start of a frame. The peer has to drop it
  // and look again from the next byte, or it would miss the request behind it.
  const QByteArray stream = QByteArray::fromHex("ff0055") + broken + kLinkRequest + QByteArray::fromHex("01") + kLiveRequest;
  QByteArray out;
  for (char b : stream) out += peer.Feed(QByteArray(1, b));
  EXPECT_EQ(peer.LinkRequests(), 1);
  EXPECT_EQ(peer.LiveRequests(), 1);
  // Two answers of 64 bytes: the broken frame brought none.
  EXPECT_EQ(out.size(), 128);
  EXPECT_GE(peer.Rejected(), 1);
}

TEST(Ecu9Peer, TakesOutputTestBytesWithoutAnswer) {
  ecu9emu::Ecu9Peer peer;
  // These four bytes are a request of their own, without the 64-byte frame or its sum, though they
  // begin with 01 as a frame does. The live request after them shows that none is left over to
  // spoil the next frame.
  EXPECT_TRUE(peer.Feed(QByteArray::fromHex("01d885eb")).isEmpty());
  EXPECT_EQ(peer.OutputTests(), 1);
  EXPECT_EQ(peer.LastOutputTest(), 0x85);
  EXPECT_EQ(peer.Feed(kLiveRequest).size(), 64);
}

TEST(Ecu9Peer, FailureModesSilenceCorruptAndPadTheAnswers) {
  ecu9emu::FailureModes silent;
  silent.silentAfter = 2;
  ecu9emu::Ecu9Peer quiet({}, silent);
  // Four requests in one feed, of which the first two are answered: 2 * 64 = 128 bytes.
  EXPECT_EQ(quiet.Feed(kLinkRequest + kLiveRequest + kLiveRequest + kLiveRequest).size(), 128);

  ecu9emu::FailureModes bad;
  bad.badChecksumEvery = 3;
  ecu9emu::Ecu9Peer corrupt({}, bad);
  std::vector<bool> ok;
  // Answers count from 1, so the third and the sixth carry a wrong sum.
  for (int i = 0; i < 6; ++i) ok.push_back(ChecksumOk(corrupt.Feed(kLiveRequest)));
  EXPECT_EQ(ok, (std::vector<bool>{true, true, false, true, true, false}));

  ecu9emu::FailureModes noisy;
  noisy.garbageBetweenFrames = true;
  ecu9emu::Ecu9Peer padded({}, noisy);
  for (int i = 0; i < 50; ++i) {
    const QByteArray r = padded.Feed(kLiveRequest);
    ASSERT_GT(r.size(), 64);
    // The padding goes before the frame, so the first 02 in the answer must stand 64 bytes from
    // its end. A 02 in the padding would be found earlier.
    EXPECT_EQ(r.indexOf('\x02'), r.size() - 64);  // no frame start in the padding
  }
}

TEST(Ecu9Peer, FurtherRequestsPlugInByCommandOrByRawPrefix) {
  ecu9emu::Ecu9Peer peer;
  // A frame handler is chosen by command and trailer together and gets the whole frame, so
  // `req[2]` is the first payload byte.
  peer.SetFrameHandler(0x05, 0xB8, [](const ecu9emu::FrameBytes& req) {
    return QByteArray(1, static_cast<char>(req[2]));
  });
  // A raw request is known by its first two bytes and its length of 4, with no sum or trailer
  // asked for.
  peer.SetRawRequest(0x01, 0x77, 4, [](const QByteArray& req) { return req.right(2); });
  EXPECT_EQ(peer.Feed(PcFrame(0x05, 0xB8, {{2, 0x42}})).toHex(), "42");
  EXPECT_TRUE(peer.Feed(PcFrame(0x05, 0xA8, {{2, 0x42}})).isEmpty());  // wrong trailer
  EXPECT_EQ(peer.Feed(QByteArray::fromHex("01771234")).toHex(), "1234");
}

TEST(Ecu9Peer, AnswersPageWritesAndReadsFromItsPageStore) {
  ecu9emu::Ecu9Peer peer;
  ecu9emu::PageWords words{};
  words[0] = 0x1234;
  // Word 28 is the last that fits in the first block: words start at byte 4, so it lies at 4 + 2 *
  // 28 = 60, right before the sum at 62.
  words[28] = 0xBEEF;
  peer.Pages().SetPage(2, words);

  const QByteArray ready = peer.Feed(PcFrame(0x01, 0xA8, {{2, 4}}));  // write start, page 4
  ASSERT_EQ(ready.size(), 64);
  EXPECT_EQ(ready.left(3).toHex(), "020104");
  EXPECT_EQ(static_cast<unsigned char>(ready[63]), 0xA9);
  EXPECT_TRUE(ChecksumOk(ready));

  const QByteArray block = peer.Feed(PcFrame(0x05, 0xB8, {{2, 2}}));  // read start, page 2
  ASSERT_EQ(block.size(), 64);
  EXPECT_EQ(block.left(6).toHex(), "020702003412");  // block 0, word 0 low byte first
  EXPECT_EQ(block.mid(60, 2).toHex(), "efbe");       // word 28
  EXPECT_EQ(static_cast<unsigned char>(block[63]), 0xB9);
  EXPECT_TRUE(ChecksumOk(block));
}

TEST(Ecu9Peer, PagesTravelAsTextAndBrokenTextChangesNothing) {
  ecu9emu::Ecu9Peer written;
  ecu9emu::PageWords words{};
  // 65535 is the most a 16-bit word holds; its text is turned into 65536 below to get a value just
  // out of range.
  words[0] = 65535;
  words[811] = 7;
  written.Pages().SetPage(17, words);
  const QByteArray text = ecu9emu::PagesToText(written.Pages());

  ecu9emu::Ecu9Peer read;
  ASSERT_TRUE(ecu9emu::PagesFromText(text, read.Pages()));
  EXPECT_EQ(read.Pages().Page(17), words);

  ecu9emu::Ecu9Peer untouched;
  QByteArray tooBig = text;
  tooBig.replace("65535", "65536");
  // The search starts one character before the last, so a line break that ends the text is passed
  // over and the cut takes off the whole last line.
  const QByteArray shortOfAPage = text.left(text.lastIndexOf('\n', text.size() - 2));
  // All three go into the same peer, so a page changed by one broken text would still show after
  // the next.
  for (const QByteArray& broken : {tooBig, shortOfAPage, QByteArray("1 2 3")}) {
    EXPECT_FALSE(ecu9emu::PagesFromText(broken, untouched.Pages()));
    EXPECT_EQ(untouched.Pages().Page(17), ecu9emu::PageWords{});
  }
}

}  // namespace
