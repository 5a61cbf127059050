/*
 * Sets low latency on an open serial port and reads its adapter's latency timer, through a
 * replaceable table of three calls shared by every PortLatency. Opened keeps the flags it
 * replaced, and PutBack writes them back through the same table while the descriptor is still
 * open.
 */
#include "platform/SerialLatency.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <utility>

#ifdef __linux__
#include <linux/serial.h>
#include <sys/ioctl.h>
// The header spells the bit out without including a Linux header; a value unlike the kernel's
// stops the build here.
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

void SetSerialLatencyCallsForTest(SerialLatencyCalls calls) {
  SerialLatencyCalls& c = Calls();
  c.flags = calls.flags ? std::move(calls.flags) : SystemFlags;
  c.setFlags = calls.setFlags ? std::move(calls.setFlags) : SystemSetFlags;
  c.latencyTimerMs = calls.latencyTimerMs ? std::move(calls.latencyTimerMs) : SystemLatencyTimerMs;
}

int PortLatency::Opened(const OpenSerialPort& port) {
  // Drops what an earlier opening left, so that PutBack cannot write those flags to this port.
  flagsBefore_.reset();
  const SerialLatencyCalls& calls = Calls();
  const std::optional<int> flags = calls.flags(port);
  // Flags 0x10 are set to 0x2010 and 0x10 is kept; 0x2010 has the bit already, so nothing is set
  // or kept. A refused set keeps nothing either.
  if (flags && !(*flags & kLowLatencyFlag) && calls.setFlags(port, *flags | kLowLatencyFlag)) flagsBefore_ = flags;
  return calls.latencyTimerMs(port);
}

void PortLatency::PutBack(const OpenSerialPort& port) {
  // The exchange empties flagsBefore_ first, so a second PutBack does nothing.
  if (const std::optional<int> flags = std::exchange(flagsBefore_, std::nullopt)) Calls().setFlags(port, *flags);
}

int ReadLatencyTimerMs(const QString& device, const QString& sysfsRoot) {
  // Only the name of a real device under /dev makes the path: no part of
  // what the device was called may lead elsewhere.
  const QString real = QFileInfo(device).canonicalFilePath();
  // A device that does not exist has an empty canonical path and ends here too.
  if (!real.startsWith(QLatin1String("/dev/"))) return 0;
  const QString name = QFileInfo(real).fileName();
  static const QRegularExpression kTtyName(QStringLiteral("^[A-Za-z0-9_][A-Za-z0-9_.-]*$"));
  if (!kTtyName.match(name).hasMatch()) return 0;
  QFile file(sysfsRoot + QStringLiteral("/class/tty/") + name + QStringLiteral("/device/latency_timer"));
  if (!file.open(QIODevice::ReadOnly)) return 0;
  bool ok = false;
  // The text may end in a newline, hence the trim: "16\n" gives 16, while "0" and "256" fall
  // outside the range and give 0.
  const int ms = QString::fromLatin1(file.read(16)).trimmed().toInt(&ok);
  return ok && ms >= 1 && ms <= 255 ? ms : 0;
}

}  // namespace platform
