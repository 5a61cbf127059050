#include "platform/PortMap.h"

#include <QDir>
#include <QMutex>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>

namespace platform {

namespace {

// The trailing number of a device name, or -1 when it has none.
long TrailingNumber(const QString& name, int prefixLength) {
  const QString digits = name.mid(prefixLength);
  if (digits.isEmpty()) return -1;
  for (QChar ch : digits)
    if (!ch.isDigit()) return -1;
  bool ok = false;
  const long n = digits.toLong(&ok);
  return ok ? n : -1;
}

QStringList Family(const QStringList& entries, const QString& prefix) {
  std::vector<std::pair<long, QString>> found;
  for (const QString& e : entries) {
    if (!e.startsWith(prefix)) continue;
    const long n = TrailingNumber(e, static_cast<int>(prefix.size()));
    if (n >= 0) found.emplace_back(n, e);
  }
  std::sort(found.begin(), found.end());
  QStringList out;
  for (const auto& f : found) out << QStringLiteral("/dev/") + f.second;
  return out;
}

}  // namespace

QStringList PortMap::UsbSerialDevices(const QStringList& devEntries) {
  return Family(devEntries, QStringLiteral("ttyACM")) + Family(devEntries, QStringLiteral("ttyUSB"));
}

QStringList PortMap::ParsePortList(const QString& value) {
  QStringList out;
  for (const QString& p : value.split(QLatin1Char(':')))
    if (!p.trimmed().isEmpty()) out << p.trimmed();
  return out;
}

namespace {

QStringList ListDev() {
  const QStringList entries =
      QDir(QStringLiteral("/dev")).entryList({QStringLiteral("ttyACM*"), QStringLiteral("ttyUSB*")},
                                             QDir::System | QDir::Files | QDir::NoDotAndDotDot);
  return PortMap::UsbSerialDevices(entries);
}

long long Nanoseconds(const timespec& t) { return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec; }

// The USB serial devices of /dev, kept with the modification time /dev had
// when they were listed: a device that comes or goes changes that time. A
// listing made within a second of the last change is not kept, as a change
// in the same tick of the file system's clock would leave the time as it
// was.
QStringList DevDevices() {
  static QMutex lock;
  static QStringList kept;
  static long long keptChange = -1;
  struct stat dev {};
  if (::stat("/dev", &dev) != 0) return ListDev();
  const long long change = Nanoseconds(dev.st_mtim);
  const QMutexLocker hold(&lock);
  if (keptChange >= 0 && change == keptChange) return kept;
  kept = ListDev();
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  keptChange = Nanoseconds(now) - change > 1000000000LL ? change : -1;
  return kept;
}

// The devices QUELT_PORTS names, read again only when its value changes:
// the scan asks on every tick.
QStringList ListedDevices(const QByteArray& value) {
  thread_local QByteArray keptValue;
  thread_local QStringList kept;
  thread_local bool parsed = false;
  if (!parsed || value != keptValue) {
    kept = PortMap::ParsePortList(QString::fromLocal8Bit(value));
    keptValue = value;
    parsed = true;
  }
  return kept;
}

}  // namespace

QStringList PortMap::Devices() {
  if (qEnvironmentVariableIsSet("QUELT_PORTS")) return ListedDevices(qgetenv("QUELT_PORTS"));
  return DevDevices();
}

QString PortMap::DeviceForPort(int n) {
  if (n < 1 || n > kMaxPort) return {};
  const QStringList devices = Devices();
  if (n > devices.size()) return {};
  // A device listed but not there (QUELT_PORTS names it) is not tried.
  const QString& device = devices.at(n - 1);
  return ::access(device.toLocal8Bit().constData(), F_OK) == 0 ? device : QString();
}

}  // namespace platform
