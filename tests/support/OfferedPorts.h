#pragma once
// The port names a program's port search sees (":"-separated), offered by
// a test and put back as they were (or left unset) when the test ends.
#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace testsupport {

class OfferedPorts {
 public:
  OfferedPorts() = default;
  ~OfferedPorts() {
    if (had_) qputenv("QUELT_PORTS", saved_);
    else qunsetenv("QUELT_PORTS");
  }
  OfferedPorts(const OfferedPorts&) = delete;
  OfferedPorts& operator=(const OfferedPorts&) = delete;

  void Offer(const QString& ports) { qputenv("QUELT_PORTS", ports.toLocal8Bit()); }
  // No list at all: the search looks at the machine's own devices.
  void Withdraw() { qunsetenv("QUELT_PORTS"); }

 private:
  const bool had_ = qEnvironmentVariableIsSet("QUELT_PORTS");
  const QByteArray saved_ = qgetenv("QUELT_PORTS");
};

}  // namespace testsupport
