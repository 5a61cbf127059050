#pragma once
// Serial port numbers ("Com 1" .. "Com 256") and the Linux devices behind
// them. By default port n is the n-th USB serial device, /dev/ttyACM* first,
// then /dev/ttyUSB*, each in natural order (ttyACM2 before ttyACM10), so a
// port scan never waits on a legacy /dev/ttyS*. The environment variable
// QUELT_PORTS, a colon-separated list of device paths, replaces that list.
// A port whose device is not there (an adapter unplugged) has no device: a
// scan over the ports costs what listing them costs, and opens nothing.
#include <QString>
#include <QStringList>

namespace platform {

class PortMap {
 public:
  static constexpr int kMaxPort = 256;

  // The device of port n (1-based); empty when no device has that number
  // or the device it names is not there.
  static QString DeviceForPort(int n);

  // The devices in port order, from QUELT_PORTS when it is set, else from
  // the USB serial devices present in /dev (listed again only once /dev
  // has changed).
  static QStringList Devices();

  // The port order of the given /dev entry names ("ttyACM0", "ttyS0", ...):
  // the USB serial devices only, as full paths.
  static QStringList UsbSerialDevices(const QStringList& devEntries);

  // The device list of a QUELT_PORTS value (empty entries skipped).
  static QStringList ParsePortList(const QString& value);
};

}  // namespace platform
