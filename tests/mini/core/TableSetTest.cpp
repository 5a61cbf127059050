/*
 * Checks that OfMapSet returns the address of its own argument, which is why both can hold 0, or
 * null.
 */
#include <gtest/gtest.h>

#include "mini/core/TableSet.h"

namespace mini {
namespace {

TEST(TableSet, MapSetZeroPicksSetAOnePicksSetBAndAnyOtherValueNeither) {
  int a = 0, b = 0;
  const struct {
    int mapSet;
    const int* picked;
  } cases[] = {{0, &a}, {1, &b}, {2, nullptr}, {-1, nullptr}, {256, nullptr}};
  for (const auto& c : cases) EXPECT_EQ(OfMapSet(c.mapSet, a, b), c.picked) << c.mapSet;
}

}  // namespace
}  // namespace mini
