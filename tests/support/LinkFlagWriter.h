#pragma once
// Sets a link flag up for a test, where the test does not bring the link
// there through its engine. The one file that may make the pass the write
// needs (common/link/LinkFlag.h).
#include "common/link/LinkFlag.h"

namespace testsupport {

template <class T, class Engine, class V>
void SetLinkFlag(common::link::LinkFlag<T, Engine>& flag, V value) {
  flag.SetForTest(static_cast<T>(value), {});
}

}  // namespace testsupport
