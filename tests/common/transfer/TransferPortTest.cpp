// A transfer dialog's port on a serial control: the hold its waits count
// comes from the port it opens, and a port lost under it forgets what was
// heard there, as the link's does.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>

#include "common/link/Wire.h"
#include "common/transfer/TransferPort.h"
#include "support/FakeComm.h"

namespace common::transfer {
namespace {

namespace wire = common::link::wire;

TEST(CommTransferHost, APortLostUnderATransferOpensAgainAsAFreshProgramDoes) {
  wire::ForgetHolds();
  testsupport::FakeComm comm;
  comm.latencyMs = {{1, 255}};
  platform::WindowTimers timers([](int) {});
  int removed = 0;
  CommTransferHost host(comm, timers, 1024, [](const std::uint8_t*, std::size_t) {}, [&] { ++removed; });
  ASSERT_TRUE(host.OpenPort(1, 19200));
  EXPECT_EQ(wire::AdapterHoldMs(), 255);
  wire::PartsHeardApart(265);
  comm.Remove();
  EXPECT_EQ(removed, 1);
  comm.latencyMs = {{1, 16}};
  ASSERT_TRUE(host.OpenPort(1, 19200));
  EXPECT_EQ(wire::AdapterHoldMs(), 16);
  // Closed and opened again without a loss: the hold heard stays.
  wire::PartsHeardApart(40);
  host.ClosePort();
  ASSERT_TRUE(host.OpenPort(1, 19200));
  EXPECT_EQ(wire::AdapterHoldMs(), 40);
  wire::ForgetHolds();
}

}  // namespace
}  // namespace common::transfer
