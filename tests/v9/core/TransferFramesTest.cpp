/*
 * Checks the 64-byte frames of a page transfer at the level of single bytes, without a line or a
 * clock. Builders put direction and command first, then page and block where the message has them,
 * a checksum in byte 62 and a trailer in byte 63. The acknowledgement is built from a block made
 * by the emulator's own code, so both sides must agree on the layout. The assembler turns a byte
 * stream back into such frames and keeps its progress between calls until it is reset.
 */
#include <gtest/gtest.h>

#include "tools/ecu9emu/EcuPageStore.h"
#include "v9/core/TransferFrames.h"

namespace v9 {
namespace {

TEST(TransferFramesTest, EachPcPageMessageHasItsDirectionCommandPageAndTrailer) {
  PageWords words{};
  // The low byte is 7 in each word and the high byte is the index modulo 256, so swapped bytes or
  // a wrong offset show at once: word 58 is 0x3A07.
  for (int i = 0; i < kPageWords; ++i) words[i] = static_cast<std::uint16_t>(0x0100 * i + 7);
  const Frame block = pageframe::WriteBlock(6, 2, words);
  struct Case {
    const char* what;
    Frame frame;
    std::uint8_t direction, command, page, block, trailer;
  };
  const Case cases[] = {
      {"write start", pageframe::WriteStart(6), 0x01, 0x01, 6, 0, 0xA8},
      {"write block", block, 0x01, 0x02, 6, 2, 0xA8},
      {"read start", pageframe::ReadStart(17), 0x01, 0x05, 17, 0, 0xB8},
      {"read acknowledge", pageframe::ReadAck(ecu9emu::pageframe::ReadBlock(9, 4, words)), 0x01, 0x06,
       9, 4, 0xB8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Frame& f = c.frame;
    EXPECT_EQ(f[0], c.direction);
    EXPECT_EQ(f[1], c.command);
    EXPECT_EQ(f[2], c.page);
    EXPECT_EQ(f[3], c.block);
    EXPECT_EQ(f[63], c.trailer);
    unsigned sum = 0;
    // The sum covers bytes 0 to 61 and is kept modulo 256; the trailer lies outside it.
    for (int i = 0; i < 62; ++i) sum += f[i];
    EXPECT_EQ(f[62], sum % 256);
  }
  // Block 2 carries words 58..86, low byte first.
  EXPECT_EQ(block[4], 7);
  EXPECT_EQ(block[5], 58);
  EXPECT_EQ(block[60], 7);
  EXPECT_EQ(block[61], 86);
  // The write start of page 6: 01 + 01 + 06 = 08.
  EXPECT_EQ(pageframe::WriteStart(6)[62], 0x08);
}

TEST(TransferFramesTest, TheCommitCarriesTheGuardAndNoPageId) {
  const Frame f = pageframe::Commit();
  EXPECT_EQ(f[0], 0x01);
  EXPECT_EQ(f[1], 0x04);
  EXPECT_EQ(f[63], 0xA8);
  // The guard takes bytes 2 to 5, where the other messages carry page and block.
  const std::uint8_t guard[] = {0x5A, 0xA5, 0xC3, 0x3C};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(f[2 + i], guard[i]) << i;
  for (int i = 6; i < 62; ++i) EXPECT_EQ(f[i], 0);
}

TEST(TransferFramesTest, TheAssemblerSkipsToTheStartByteAndCollects64Bytes) {
  FrameAssembler a(0x02);
  EXPECT_FALSE(a.Feed(0x00));
  EXPECT_FALSE(a.Feed(0x55));
  for (int i = 0; i < 63; ++i) EXPECT_FALSE(a.Feed(0x02)) << i;
  auto f = a.Feed(0x99);
  ASSERT_TRUE(f);
  EXPECT_EQ((*f)[0], 0x02);
  EXPECT_EQ((*f)[63], 0x99);   // a 0x02 inside a frame does not restart it
  EXPECT_FALSE(a.Feed(0x01));  // the hunt for the next start byte
  EXPECT_FALSE(a.Feed(0x02));
  // One start byte has already been taken in. Without the reset the 63rd byte of the loop would
  // complete a frame.
  a.Reset();
  for (int i = 0; i < 63; ++i) EXPECT_FALSE(a.Feed(0x02));
  EXPECT_TRUE(a.Feed(0x02));
}

}  // namespace
}  // namespace v9
