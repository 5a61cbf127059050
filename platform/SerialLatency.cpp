#include "platform/SerialLatency.h"

#include <utility>

#include "platform/CommControl.h"

#ifdef __linux__
#include <linux/serial.h>
#include <sys/ioctl.h>
static_assert(platform::kLowLatencyFlag == ASYNC_LOW_LATENCY);
#endif

namespace platform {

namespace {

std::optional<int> SystemFlags(const OpenSerialPort& port) {
#ifdef __linux__
  serial_struct ss{};
  if (port.fd >= 0 && ::ioctl(port.fd, TIOCGSERIAL, &ss) == 0) return ss.flags;
#else
  (void)port;
#endif
  return std::nullopt;
}

bool SystemSetFlags(const OpenSerialPort& port, int flags) {
#ifdef __linux__
  // The rest of the port's settings go back as they are: only the flags
  // a user may change differ.
  serial_struct ss{};
  if (port.fd < 0 || ::ioctl(port.fd, TIOCGSERIAL, &ss) != 0) return false;
  ss.flags = flags;
  return ::ioctl(port.fd, TIOCSSERIAL, &ss) == 0;
#else
  (void)port;
  (void)flags;
  return false;
#endif
}

int SystemLatencyTimerMs(const OpenSerialPort& port) { return ReadLatencyTimerMs(port.device); }

SerialLatencyCalls& Calls() {
  static SerialLatencyCalls calls{SystemFlags, SystemSetFlags, SystemLatencyTimerMs};
  return calls;
}

}  // namespace

const SerialLatencyCalls& CurrentSerialLatencyCalls() { return Calls(); }

void SetSerialLatencyCallsForTest(SerialLatencyCalls calls) {
  SerialLatencyCalls& c = Calls();
  c.flags = calls.flags ? std::move(calls.flags) : SystemFlags;
  c.setFlags = calls.setFlags ? std::move(calls.setFlags) : SystemSetFlags;
  c.latencyTimerMs = calls.latencyTimerMs ? std::move(calls.latencyTimerMs) : SystemLatencyTimerMs;
}

}  // namespace platform
