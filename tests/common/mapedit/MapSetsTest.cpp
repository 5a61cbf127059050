#include <gtest/gtest.h>

#include "common/mapedit/MapSets.h"

namespace common::mapedit {
namespace {

TEST(MapSets, ZeroPicksSetAOnePicksSetBAndAnyOtherValueNeither) {
  struct Case {
    int mapSet;
    char picked;  // 'A', 'B' or 0 for neither
    int other;    // where a copy to the other map goes
  };
  const Case cases[] = {{0, 'A', 1}, {1, 'B', 0}, {2, 0, 2}, {-1, 0, -1}, {256, 0, 256}};
  const char a = 'A', b = 'B';
  for (const Case& c : cases) {
    const char* picked = PickBySet(c.mapSet, a, b);
    EXPECT_EQ(picked ? *picked : 0, c.picked) << c.mapSet;
    EXPECT_EQ(TableSetOf(c.mapSet).has_value(), c.picked != 0) << c.mapSet;
    EXPECT_EQ(OtherMapSet(c.mapSet), c.other) << c.mapSet;
  }
}

}  // namespace
}  // namespace common::mapedit
