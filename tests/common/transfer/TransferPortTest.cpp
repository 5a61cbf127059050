// A transfer dialog's port on a serial control: the hold its waits count
// comes from the port it opens, and the port's removal reaches the dialog.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>

#include "common/transfer/TransferPort.h"
#include "support/FakeComm.h"

namespace common::transfer {
namespace {

TEST(CommTransferHost, TheWaitsCountTheHoldOfThePortItOpenedAndItsRemovalReachesTheDialog) {
  testsupport::FakeComm comm;
  comm.latencyMs = {{1, 255}};
  platform::WindowTimers timers([](int) {});
  int removed = 0;
  CommTransferHost host(comm, timers, 1024, [](const std::uint8_t*, std::size_t) {}, [&] { ++removed; });
  ASSERT_TRUE(host.OpenPort(1, 19200));
  EXPECT_EQ(host.AdapterHoldMs(), 255);
  comm.Remove();
  EXPECT_EQ(removed, 1);
}

}  // namespace
}  // namespace common::transfer
