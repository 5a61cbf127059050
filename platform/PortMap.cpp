#include "platform/PortMap.h"

#include <QDir>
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

QStringList PortMap::Devices() {
  if (qEnvironmentVariableIsSet("QUELT_PORTS"))
    return ParsePortList(qEnvironmentVariable("QUELT_PORTS"));
  const QStringList entries =
      QDir(QStringLiteral("/dev")).entryList({QStringLiteral("ttyACM*"), QStringLiteral("ttyUSB*")},
                                             QDir::System | QDir::Files | QDir::NoDotAndDotDot);
  return UsbSerialDevices(entries);
}

QString PortMap::DeviceForPort(int n) {
  if (n < 1 || n > kMaxPort) return {};
  const QStringList devices = Devices();
  return n <= devices.size() ? devices.at(n - 1) : QString();
}

}  // namespace platform
