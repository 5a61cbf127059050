#pragma once
// The port names a program's port search sees (":"-separated), offered by
// a test and put back as they were when the test ends.
#include <QByteArray>
#include <QString>

namespace testsupport {

class OfferedPorts {
 public:
  OfferedPorts() = default;
  ~OfferedPorts() { qputenv("QUELT_PORTS", saved_); }
  OfferedPorts(const OfferedPorts&) = delete;
  OfferedPorts& operator=(const OfferedPorts&) = delete;

  void Offer(const QString& ports) { qputenv("QUELT_PORTS", ports.toLocal8Bit()); }

 private:
  const QByteArray saved_ = qgetenv("QUELT_PORTS");
};

}  // namespace testsupport
