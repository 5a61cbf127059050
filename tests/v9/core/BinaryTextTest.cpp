/*
 * Checks the reading of binary digit text as a number, by chosen texts and by a round trip of 0 to
 * 255.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "v9/core/TextForms.h"

namespace v9 {
namespace {

// "1x1" gives 4 + 2 + 1 = 7; of the 17 characters the first drops out, leaving 32768 + 1.
TEST(BinaryTextToInt, EveryCharacterButZeroIsAOneOfItsPlace) {
  const struct {
    const char* text;
    int value;
  } cases[] = {
      {"101", 5},       {"1", 1},   {"", 0}, {"11111111", 255}, {"1x1", 7},
      {"00000000", 0},  {"1000000000000000", 32768},
      {"1111111111111111", 65535},
      // Only the last 16 characters count.
      {"11000000000000001", 32769},
  };
  for (const auto& c : cases) EXPECT_EQ(BinaryTextToInt(QString::fromLatin1(c.text)), c.value) << c.text;
  for (int b = 0; b < 256; ++b) EXPECT_EQ(BinaryTextToInt(QString::number(b, 2)), b);
}

}  // namespace
}  // namespace v9
