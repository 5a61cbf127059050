/*
 * Checks the 64-byte frames of a page transfer, first as the ECU's side builds them, then as a
 * page store answers them. A page write runs as a start frame, 28 data blocks and a commit, and
 * the page counts as written once the commit brings the right four guard bytes.
 */
#include <gtest/gtest.h>

#include "tools/ecu9emu/EcuPageStore.h"

namespace ecu9emu {
namespace {

FrameBytes PcWriteBlock(int page, int block, const PageWords& words) {
  FrameBytes f{};
  f[0] = 0x01;
  f[1] = 0x02;
  f[2] = static_cast<std::uint8_t>(page);
  f[3] = static_cast<std::uint8_t>(block);
  for (int i = 0; i < 29; ++i) {
    // Bytes 4 to 61 hold 29 words, low byte first. Block 2 starts at word 58, and block 27, the
    // last with data, ends at word 811.
    f[4 + 2 * i] = static_cast<std::uint8_t>(words[29 * block + i] & 0xFF);
    f[5 + 2 * i] = static_cast<std::uint8_t>(words[29 * block + i] >> 8);
  }
  unsigned sum = 0;
  for (int i = 0; i < 62; ++i) sum += f[i];
  f[62] = static_cast<std::uint8_t>(sum & 0xFF);
  f[63] = 0xA8;
  return f;
}

TEST(EcuPageFramesTest, EachEcuPageMessageHasItsDirectionCommandPageAndTrailer) {
  PageWords words{};
  // The low byte is 7 throughout and the high byte is the word's index modulo 256, so a frame
  // shows which word landed where: word 116 goes out as 07 74 in hex.
  for (int i = 0; i < kPageWords; ++i) words[i] = static_cast<std::uint16_t>(0x0100 * i + 7);
  const FrameBytes readBlock = pageframe::ReadBlock(9, 4, words);
  struct Case {
    const char* what;
    FrameBytes frame;
    std::uint8_t direction, command, page, block, trailer;
  };
  const Case cases[] = {
      {"write ready", pageframe::WriteReady(6), 0x02, 0x01, 6, 0, 0xA9},
      {"block echo", pageframe::BlockEcho(PcWriteBlock(6, 2, words)), 0x02, 0x03, 6, 2, 0xA9},
      {"write error", pageframe::WriteError(11), 0x02, 0x04, 11, 0, 0xA9},
      {"written", pageframe::Written(11), 0x02, 0x05, 11, 0, 0xA9},
      {"read block", readBlock, 0x02, 0x07, 9, 4, 0xB9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const FrameBytes& f = c.frame;
    EXPECT_EQ(f[0], c.direction);
    EXPECT_EQ(f[1], c.command);
    EXPECT_EQ(f[2], c.page);
    EXPECT_EQ(f[3], c.block);
    EXPECT_EQ(f[63], c.trailer);
    unsigned sum = 0;
    for (int i = 0; i < 62; ++i) sum += f[i];
    EXPECT_EQ(f[62], sum % 256);
  }
  // Block 4 carries words 116..144, low byte first.
  EXPECT_EQ(readBlock[4], 7);
  EXPECT_EQ(readBlock[5], 116);
  EXPECT_EQ(readBlock[60], 7);
  EXPECT_EQ(readBlock[61], 144);
  // The end block of a read carries no words.
  const FrameBytes end = pageframe::ReadBlock(9, 28, words);
  for (int i = 4; i < 62; ++i) EXPECT_EQ(end[i], 0) << i;
}

TEST(EcuPageFramesTest, TheStoreKeepsAPageOnlyAfterACommitWithTheGuardBytes) {
  PageWords words{};
  for (int i = 0; i < kPageWords; ++i) words[i] = static_cast<std::uint16_t>(i * 77);
  struct Case {
    const char* what;
    std::array<std::uint8_t, 4> guard;
    std::uint8_t reply;
  };
  const Case cases[] = {
      {"the guard", {0x5A, 0xA5, 0xC3, 0x3C}, 0x05},
      {"a changed first byte", {0x5B, 0xA5, 0xC3, 0x3C}, 0x04},
      {"a changed last byte", {0x5A, 0xA5, 0xC3, 0x3D}, 0x04},
      {"the bytes reversed", {0x3C, 0xC3, 0xA5, 0x5A}, 0x04},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh store for each case keeps a page or a commit count from an earlier case out of the
    // result.
    EcuPageStore store;
    auto feed = [&](const FrameBytes& f) { return store.OnBytes(f.data(), f.size()); };
    FrameBytes start{0x01, 0x01, 3};
    // The checksum of the start frame: 1 + 1 + page 3 = 5.
    start[62] = 0x05;
    start[63] = 0xA8;
    ASSERT_EQ(feed(start).size(), 64u);
    for (int b = 0; b < 28; ++b) ASSERT_EQ(feed(PcWriteBlock(3, b, words)).size(), 64u);
    FrameBytes commit{0x01, 0x04, c.guard[0], c.guard[1], c.guard[2], c.guard[3]};
    unsigned sum = 0;
    for (int i = 0; i < 62; ++i) sum += commit[i];
    // The sum is right for a wrong guard too, so a refusal can come from the guard alone. The
    // reversed bytes even give the same sum as the true ones, 0x03, and differ just in their
    // order.
    commit[62] = static_cast<std::uint8_t>(sum & 0xFF);
    commit[63] = 0xA8;
    const std::vector<std::uint8_t> reply = feed(commit);
    ASSERT_EQ(reply.size(), 64u);
    EXPECT_EQ(reply[1], c.reply);
    EXPECT_EQ(store.CommitCount(), c.reply == 0x05 ? 1 : 0);
    // Tested both ways: after a refused commit the page must not equal the words sent, although
    // all 28 blocks were answered.
    EXPECT_EQ(store.Page(3) == words, c.reply == 0x05);
  }
}

}  // namespace
}  // namespace ecu9emu
