#pragma once
// What the serial control asks the system about how long the USB serial
// adapter of an open port holds received bytes back from the PC: the
// port's flags, among them low latency, which the common USB serial
// drivers turn into a latency timer of 1 ms (on Linux TIOCGSERIAL and
// TIOCSSERIAL, allowed without privileges), and the latency timer the
// system reports for the adapter (ReadLatencyTimerMs). Elsewhere, and for
// a port without a serial driver behind it (a pseudo-terminal), the
// system refuses the flags.
//
// The calls go through here so that a test can watch what is asked and
// answer as an adapter would.
#include <QString>
#include <functional>
#include <optional>

namespace platform {

// The low-latency bit of a port's flags.
inline constexpr int kLowLatencyFlag = 0x2000;

// An open port as the calls name it: its descriptor and its device.
struct OpenSerialPort {
  int fd = -1;
  QString device;
};

struct SerialLatencyCalls {
  // The port's flags; none where the system refuses them.
  std::function<std::optional<int>(const OpenSerialPort&)> flags;
  // Sets the port's flags; false where the system refuses.
  std::function<bool(const OpenSerialPort&, int flags)> setFlags;
  // The adapter's latency timer, 1 to 255 ms, or 0 where nothing says.
  std::function<int(const OpenSerialPort&)> latencyTimerMs;
};

// The calls the serial controls make: the system's, or a test's.
const SerialLatencyCalls& CurrentSerialLatencyCalls();
// Test hook: the calls given replace the system's from now on; a call
// left empty (all of them: SerialLatencyCalls{}) is the system's again.
void SetSerialLatencyCallsForTest(SerialLatencyCalls calls);

}  // namespace platform
