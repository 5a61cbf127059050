/*
 * Checks the 64-byte frame format without an engine or a port: building requests, checking and
 * decoding replies, and assembling a frame byte by byte. Expected frames come from the helpers
 * that write them out by hand, so an error in the frame builder cannot hide itself.
 */
#include "v9/core/LinkFrame.h"

#include <gtest/gtest.h>

#include "FakeLink.h"
#include "TestSupport.h"

namespace {

QByteArray Bytes(const v9::FrameBytes& f) {
  return QByteArray(reinterpret_cast<const char*>(f.data()), static_cast<int>(f.size()));
}

TEST(LinkFrame, RequestsGoOnTheWireAsTheEcuExpectsThem) {
  EXPECT_EQ(Bytes(v9::LinkRequestFrame()).toHex(), linktest::LinkRequestBytes().toHex());
  EXPECT_EQ(Bytes(v9::LiveRequestFrame()).toHex(), linktest::LiveRequestBytes().toHex());
}

TEST(LinkFrame, ChecksumIsTheLowByteOfTheSumOfBytes0To61) {
  std::uint8_t payload[60];
  for (int i = 0; i < 60; ++i) payload[i] = 0xFF;
  const v9::FrameBytes f = v9::BuildFrame(0x02, 0x07, 0xB9, payload, 60);
  // 2 + 7 + 60 * 255 = 15309 = 0x3BCD
  EXPECT_EQ(f[62], 0xCD);
  EXPECT_EQ(f[63], 0xB9);
  EXPECT_TRUE(v9::IsFrame(f.data(), 0x02, 0x07, 0xB9));
  // One flipped bit turns 0xFF into 0xFE and the sum no longer matches byte 62. The three calls
  // after it each ask for one wrong value: start byte, command, then trailer.
  v9::FrameBytes bad = f;
  bad[30] ^= 1;
  EXPECT_FALSE(v9::IsFrame(bad.data(), 0x02, 0x07, 0xB9));
  EXPECT_FALSE(v9::IsFrame(f.data(), 0x01, 0x07, 0xB9));
  EXPECT_FALSE(v9::IsFrame(f.data(), 0x02, 0x08, 0xB9));
  EXPECT_FALSE(v9::IsFrame(f.data(), 0x02, 0x07, 0xB8));
}

TEST(LinkFrame, APayloadLongerThanTheFrameIsCutAtByte61) {
  std::uint8_t payload[100];
  for (int i = 0; i < 100; ++i) payload[i] = 1;
  const v9::FrameBytes f = v9::BuildFrame(0x01, 0x01, 0xA8, payload, 100);
  EXPECT_EQ(f[61], 1);
  EXPECT_EQ(f[62], (1 + 1 + 60) & 0xFF);
  EXPECT_EQ(f[63], 0xA8);
}

TEST(LinkFrame, OutputTestBytesCarryCommandAndOutputInOneByte) {
  struct Case {
    int command, output;
    const char* hex;
  };
  // The third byte is the low byte of command * 64 + output. Command 4 with output 1 gives 257 and
  // leaves 0x01; command 1 with output 0x102 gives 0x142 and leaves 0x42.
  for (const Case& c : {Case{2, 5, "01d885eb"}, Case{0, 0, "01d800eb"}, Case{3, 63, "01d8ffeb"},
                        Case{1, 1, "01d841eb"}, Case{4, 1, "01d801eb"}, Case{1, 0x102, "01d842eb"}}) {
    const auto b = v9::OutputTestBytes(c.command, c.output);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(b.data()), 4).toHex(), QByteArray(c.hex))
        << c.command << " " << c.output;
  }
}

TEST(LinkFrame, LinkReplyGivesModelModeSerialAndVersions) {
  std::map<int, unsigned char> p = {{2, 7}, {3, 0x03}, {56, 1}, {57, 20}, {58, 255}, {59, 0}, {60, 9}, {61, 3}};
  const char serial[] = "AB12z-9\x01XYZ";  // lower case, '-' and 0x01 are dropped
  for (int i = 0; i < 11; ++i) p[4 + i] = static_cast<unsigned char>(serial[i]);
  const QByteArray f = linktest::LinkReply(p);
  const v9::LinkReply r = v9::DecodeLinkReply(reinterpret_cast<const std::uint8_t*>(f.constData()));
  EXPECT_EQ(r.modelCode, 7);
  EXPECT_TRUE(r.bootloader);
  EXPECT_EQ(r.serial, "AB129XYZ");
  EXPECT_EQ(r.firmware, "1.20.255");
  EXPECT_EQ(r.hardware, "0.9.3");
  // 0xFE has each bit set but the lowest, so only bit 0 of byte 3 tells the bootloader mode.
  p[3] = 0xFE;
  const QByteArray g = linktest::LinkReply(p);
  EXPECT_FALSE(v9::DecodeLinkReply(reinterpret_cast<const std::uint8_t*>(g.constData())).bootloader);
}

TEST(FrameAssembly, NeverWritesOutsideTheFrameWhateverTheState) {
  std::uint8_t frame[64 + 8] = {};
  bool inFrame = true;
  // A count outside the frame must end the frame without storing the byte. The 8 extra bytes
  // behind the 64 would show a write just past the end.
  int count = 500;
  EXPECT_FALSE(v9::AssembleFrameByte(0x55, inFrame, count, frame));
  EXPECT_FALSE(inFrame);
  count = -3;
  inFrame = true;
  EXPECT_FALSE(v9::AssembleFrameByte(0x55, inFrame, count, frame));
  for (int i = 64; i < 72; ++i) EXPECT_EQ(frame[i], 0);
}

}  // namespace
