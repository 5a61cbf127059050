#pragma once
// How long the USB serial adapter of an open port holds received bytes
// back from the PC, as the serial control (platform/CommControl.h) sets
// and learns it: the port's flags, among them low latency, which the
// common USB serial drivers turn into a latency timer of 1 ms (on Linux
// TIOCGSERIAL and TIOCSSERIAL, allowed without privileges), and the
// latency timer the system reports for the adapter (ReadLatencyTimerMs).
// Elsewhere, and for a port without a serial driver behind it (a
// pseudo-terminal), the system refuses the flags.
//
// The system calls go through SerialLatencyCalls so that a test can watch
// what is asked and answer as an adapter would; PortLatency makes them for
// one port, from its opening to its close.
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

// Test hook: the calls given replace the system's for every PortLatency
// from now on; a call left empty (all of them: SerialLatencyCalls{}) is
// the system's again.
void SetSerialLatencyCallsForTest(SerialLatencyCalls calls);

// The latency of one open port. As the port opens, its adapter is asked
// for low latency (unless its flags have it already), so that it hands
// received bytes over after 1 ms rather than its own latency timer; then
// the latency timer is read. Before the port closes, whatever closes it,
// the flags go back as they were, so that other programs find the port
// as they left it. Where the system refuses the flags, the port works as
// it is and nothing goes back.
class PortLatency {
 public:
  // `port` has just opened: the latency timer read after the ask (1..255
  // ms, 0: nothing said).
  int Opened(const OpenSerialPort& port);
  // `port` is about to close (its descriptor still open): the flags back
  // as they were, where low latency was set at the opening.
  void PutBack(const OpenSerialPort& port);

 private:
  // The port's flags as they were, while the low latency set at the
  // opening has to be taken back.
  std::optional<int> flagsBefore_;
};

// The latency timer of the USB serial adapter behind serial device
// `device` (a name such as /dev/ttyUSB0, or a link to one), as Linux
// reports it in <sysfsRoot>/class/tty/<name>/device/latency_timer, where
// <name> is the name of the device the link resolves to under /dev: 1 to
// 255 ms, or 0 when the system says nothing (no such file, not a USB
// serial adapter, not a number in that range).
int ReadLatencyTimerMs(const QString& device, const QString& sysfsRoot = QStringLiteral("/sys"));

}  // namespace platform
