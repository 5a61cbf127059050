// The live frame codec: 64 bytes (32 words, low byte first) into the live
// values and what the frame says about the ECU.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <initializer_list>

#include "mini/core/LiveFrame.h"

namespace mini {
namespace {

// Builds 64-byte live frames by hand and checks what DecodeLiveFrameBytes makes of them. A test
// names only the words it cares about, and the marker and zeros fill the rest. The decoder then
// writes into a LiveValues and a LiveFrameStatus that the test owns, and its return value says
// whether the frame was accepted. The tests cover the scale of single words, the offsets of the
// corrections, the status words, and what stays untouched when a frame is refused or has no word
// for a value.
struct WordBytes {
  int word;
  std::uint8_t low, high;
};

// A frame with the marker bytes 78 51 in word 0 and the given words; every
// other byte 0.
std::array<std::uint8_t, 64> FrameOf(std::initializer_list<WordBytes> words, std::uint8_t m0 = 0x78,
                                     std::uint8_t m1 = 0x51) {
  // The empty braces zero all 64 bytes, so a word that a test leaves out decodes from 0.
  std::array<std::uint8_t, 64> f{};
  f[0] = m0;
  f[1] = m1;
  // Word n fills bytes 2n and 2n+1, so word 31 ends at byte 63. Nothing checks the index: it must
  // stay within 0..31, and an entry for word 0 would replace the marker set just above.
  for (const WordBytes& w : words) {
    f[2 * w.word] = w.low;
    f[2 * w.word + 1] = w.high;
  }
  return f;
}

TEST(LiveFrame, EveryFieldIsTakenFromItsWordWithItsScale) {
  struct Case {
    const char* name;
    WordBytes bytes;
    // A pointer to member lets one loop check a different float of LiveValues for each row.
    float LiveValues::*field;
    float value;
  };
  // Most rows hold hundredths: TPS bytes C6 11 make 0x11C6 = 4550, so 45.5. The table value also
  // loses 100: 0x2936 = 10550 gives 105.5 - 100 = 5.5. Rpm and the idle table are whole numbers,
  // and TPS volts reach 5.0 at 4095.
  const Case cases[] = {
      {"rpm, whole", {1, 0x64, 0x19}, &LiveValues::LiveRpm, 6500},
      {"rpm, never negative", {1, 0xFF, 0xFF}, &LiveValues::LiveRpm, 65535},
      {"TPS volts, 12 bits of 5 V", {2, 0xFF, 0x0F}, &LiveValues::LiveTpsVolt, 5.0f},
      {"TPS", {3, 0xC6, 0x11}, &LiveValues::LiveTps, 45.5f},
      {"MAP", {4, 0x48, 0x26}, &LiveValues::LiveMap, 98.0f},
      {"AF volts", {5, 0xFA, 0x00}, &LiveValues::LiveAfVolt, 2.5f},
      {"barometer", {6, 0x92, 0x27}, &LiveValues::LiveBarometer, 101.3f},
      {"battery", {7, 0x28, 0x05}, &LiveValues::LiveBattery, 13.2f},
      {"table value, less 100", {8, 0x36, 0x29}, &LiveValues::LiveTableValue, 5.5f},
      {"table value 0 is -100", {8, 0x00, 0x00}, &LiveValues::LiveTableValue, -100.0f},
      {"ignition", {9, 0xDD, 0x09}, &LiveValues::LiveIgnition, 25.25f},
      {"ignition pulse", {10, 0x96, 0x00}, &LiveValues::LiveIgnitionPw, 1.5f},
      {"injection degree", {11, 0x78, 0x69}, &LiveValues::LiveInjDegree, 270.0f},
      {"VE", {12, 0x34, 0x21}, &LiveValues::LiveVe, 85.0f},
      {"injection", {14, 0x9C, 0x01}, &LiveValues::LiveInjection, 4.12f},
      {"engine temperature", {15, 0x70, 0x21}, &LiveValues::LiveEct, 85.6f},
      {"intake temperature", {18, 0x1C, 0x0C}, &LiveValues::LiveIat, 31.0f},
      {"internal AFR", {22, 0xBB, 0x05}, &LiveValues::LiveAfrInternal, 14.67f},
      {"speed", {25, 0x84, 0x17}, &LiveValues::LiveSpeed, 60.2f},
      {"wideband AFR", {26, 0x0A, 0x05}, &LiveValues::LiveAfrWideband, 12.9f},
      {"idle table", {30, 0x2C, 0x00}, &LiveValues::LiveIdleTable, 44.0f},
  };
  for (const Case& c : cases) {
    // Fresh targets for each row keep a value decoded by an earlier row from passing for this one.
    LiveValues v;
    LiveFrameStatus s;
    const auto frame = FrameOf({c.bytes});
    ASSERT_TRUE(DecodeLiveFrameBytes(frame.data(), v, s)) << c.name;
    EXPECT_FLOAT_EQ(v.*c.field, c.value) << c.name;
  }
}

TEST(LiveFrame, TheCorrectionsCarryTheirOffsets) {
  LiveValues v;
  LiveFrameStatus s;
  // Words 16, 17, 19, 20 and 21 fill entries 0 to 4; word 18 is skipped because it carries the
  // intake temperature.
  const auto frame = FrameOf({{16, 0xFC, 0x08}, {17, 0x84, 0x03}, {19, 0xDC, 0x05}, {20, 0xE2, 0x04},
                              {21, 0x25, 0x00}});
  ASSERT_TRUE(DecodeLiveFrameBytes(frame.data(), v, s));
  EXPECT_FLOAT_EQ(v.LiveEnrichment[0], 3.0f);   // 2300 / 100 - 20
  EXPECT_FLOAT_EQ(v.LiveEnrichment[1], -1.0f);  // 900 / 100 - 10
  EXPECT_FLOAT_EQ(v.LiveEnrichment[2], -5.0f);  // 1500 / 100 - 20
  EXPECT_FLOAT_EQ(v.LiveEnrichment[3], 2.5f);   // 1250 / 100 - 10
  EXPECT_FLOAT_EQ(v.LiveEnrichment[4], 37.0f);  // whole
}

TEST(LiveFrame, Words23And24And31SayTheSetTheModelTheErrorAndTheRecords) {
  struct Case {
    std::uint8_t w23lo, w23hi, w24lo, w24hi, w31lo, w31hi;
    int setB, model, error, records;
  };
  // The high byte of word 23 holds both the set and the model: 0x85 has the top bit set, so set B
  // is 1, and the lower seven bits give model 5. The second row puts 0xFF in the low byte to show
  // that it does not count. Words 24 and 31 are unsigned, so FF FF reads as 65535, not -1.
  const Case cases[] = {
      {0x00, 0x85, 0x05, 0x00, 0xD2, 0x04, 1, 5, 5, 1234},
      {0xFF, 0x03, 0x00, 0x00, 0x00, 0x00, 0, 3, 0, 0},
      {0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 1, 127, 65535, 65535},
  };
  for (const Case& c : cases) {
    LiveValues v;
    LiveFrameStatus s;
    const auto frame = FrameOf({{23, c.w23lo, c.w23hi}, {24, c.w24lo, c.w24hi}, {31, c.w31lo, c.w31hi}});
    ASSERT_TRUE(DecodeLiveFrameBytes(frame.data(), v, s));
    EXPECT_EQ(s.mapSetB, c.setB);
    EXPECT_EQ(s.modelIndex, c.model);
    EXPECT_EQ(s.errorCode, c.error);
    EXPECT_EQ(s.datalogRecords, c.records);
  }
}

TEST(LiveFrame, AFrameWithoutTheMarkerChangesNothingAndValuesNotInTheFrameAreKept) {
  // The marker bytes swapped, the second byte off by one, and no marker at all.
  for (auto marker : {std::array<std::uint8_t, 2>{0x51, 0x78}, std::array<std::uint8_t, 2>{0x78, 0x50},
                      std::array<std::uint8_t, 2>{0x00, 0x00}}) {
    LiveValues v;
    // The presets differ from what the frame carries (rpm 6500, error 1), so a decoder that wrote
    // before checking the marker would be caught.
    v.LiveRpm = 1111;
    LiveFrameStatus s;
    s.errorCode = 9;
    const auto frame = FrameOf({{1, 0x64, 0x19}, {24, 0x01, 0x00}}, marker[0], marker[1]);
    EXPECT_FALSE(DecodeLiveFrameBytes(frame.data(), v, s));
    EXPECT_FLOAT_EQ(v.LiveRpm, 1111);
    EXPECT_EQ(s.errorCode, 9);
  }
  // This time the frame is accepted, but it has no word for these three values, so they must come
  // through as they were set.
  LiveValues v;
  v.LiveAfr = 14.7f;
  v.LiveHumidity = 55;
  v.LiveBaroCorr[1] = 2;
  LiveFrameStatus s;
  const auto frame = FrameOf({{1, 0x64, 0x19}});
  ASSERT_TRUE(DecodeLiveFrameBytes(frame.data(), v, s));
  EXPECT_FLOAT_EQ(v.LiveAfr, 14.7f);
  EXPECT_FLOAT_EQ(v.LiveHumidity, 55);
  EXPECT_FLOAT_EQ(v.LiveBaroCorr[1], 2);
}

}  // namespace
}  // namespace mini
