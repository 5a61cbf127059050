#pragma once
// Sets a link flag up for a test, where the test does not bring the link
// there through its engine.
#include "common/link/LinkFlag.h"

namespace common::link {

struct LinkFlagWriterForTests {
  template <class T, class Engine, class V>
  static void Set(LinkFlag<T, Engine>& flag, V value) {
    flag = static_cast<T>(value);
  }
};

}  // namespace common::link

namespace testsupport {

template <class T, class Engine, class V>
void SetLinkFlag(common::link::LinkFlag<T, Engine>& flag, V value) {
  common::link::LinkFlagWriterForTests::Set(flag, value);
}

}  // namespace testsupport
