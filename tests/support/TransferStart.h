#pragma once
// A transfer started while the live link's last frame is still on its way:
// its 64 bytes reach the PC in four pieces of 16, 50 ms apart from 5 ms
// after the port opened, the last long after the line would have been
// quiet had the first been all. A kind names a transfer and makes it on a
// test's rig, whose `line` is a clocked host with `portOpen`, `now`,
// `firstSentAt` (-1 until the PC sends), `InjectAt` and `Step`.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "common/firmware/BootSequence.h"
#include "common/transfer/Transfer.h"

namespace testsupport {

template <class Rig>
struct TransferKind {
  const char* name;
  std::function<std::unique_ptr<common::transfer::Transfer>(Rig&)> make;
};
template <class Rig>
void PrintTo(const TransferKind<Rig>& k, std::ostream* os) {
  *os << k.name;
}
template <class Rig>
std::string KindTestName(const ::testing::TestParamInfo<TransferKind<Rig>>& info) {
  return info.param.name;
}

// The firmware update's boot sequence on the rig's line, with its
// `protocol` and `records`.
template <class Rig>
TransferKind<Rig> FirmwareUpdateKind() {
  return {"FirmwareUpdate", [](Rig& r) {
            return std::make_unique<common::firmware::BootSequence>(r.line, r.protocol, r.records,
                                                                    common::firmware::BootSettings{},
                                                                    common::firmware::BootTexts{});
          }};
}

// Makes the kind on a rig of its own and begins it; once the port is open
// and nothing was sent yet the frame's pieces of `frameByte` arrive. The
// transfer's first request leaves only after the last piece, the transfer
// still running, and it asked nothing of the port before its time.
template <class Rig>
void ExpectFirstRequestAfterTheLiveFramesLastByte(const TransferKind<Rig>& kind, std::uint8_t frameByte) {
  Rig r;
  const auto t = kind.make(r);
  auto& line = r.line;
  t->Begin();
  while (!line.portOpen && line.Step(*t, 10000)) {
  }
  ASSERT_TRUE(line.portOpen);
  ASSERT_LT(line.firstSentAt, 0);
  const long opened = line.now;
  const long lastByteAt = opened + 5 + 3 * 50;
  for (long at = opened + 5; at <= lastByteAt; at += 50) line.InjectAt(at, std::vector<std::uint8_t>(16, frameByte));
  while (line.firstSentAt < 0 && line.Step(*t, 10000)) {
  }
  ASSERT_GE(line.firstSentAt, 0) << "no request went out";
  EXPECT_GT(line.firstSentAt, lastByteAt);
  EXPECT_FALSE(t->Finished());
  EXPECT_EQ(t->RefusedRequests(), 0);
}

}  // namespace testsupport
