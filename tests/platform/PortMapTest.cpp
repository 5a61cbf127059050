#include "platform/PortMap.h"

#include <gtest/gtest.h>

#include "TestSupport.h"

namespace {

// Sets QUELT_PORTS for one test and restores it afterwards.
class PortsEnv {
 public:
  explicit PortsEnv(const char* value) : had_(qEnvironmentVariableIsSet("QUELT_PORTS")), old_(qgetenv("QUELT_PORTS")) {
    if (value) qputenv("QUELT_PORTS", value);
    else qunsetenv("QUELT_PORTS");
  }
  ~PortsEnv() {
    if (had_) qputenv("QUELT_PORTS", old_);
    else qunsetenv("QUELT_PORTS");
  }

 private:
  bool had_;
  QByteArray old_;
};

TEST(PortMap, UsbSerialDevicesComeAcmFirstThenUsbInNaturalOrderWithoutLegacyPorts) {
  const QStringList entries = {"ttyS0",   "ttyUSB10", "ttyACM10", "ttyUSB2", "ttyACM2",
                               "ttyACM0", "ttyS1",    "ttyUSB0",  "tty0",    "ttyACMx"};
  EXPECT_EQ(platform::PortMap::UsbSerialDevices(entries),
            (QStringList{"/dev/ttyACM0", "/dev/ttyACM2", "/dev/ttyACM10", "/dev/ttyUSB0",
                         "/dev/ttyUSB2", "/dev/ttyUSB10"}));
}

TEST(PortMap, QueltPortsNamesTheDeviceOfEachPortNumber) {
  PortsEnv env("/tmp/a::/dev/pts/7:");
  EXPECT_EQ(platform::PortMap::DeviceForPort(1), "/tmp/a");
  EXPECT_EQ(platform::PortMap::DeviceForPort(2), "/dev/pts/7");
  EXPECT_EQ(platform::PortMap::DeviceForPort(3), "");
  EXPECT_EQ(platform::PortMap::DeviceForPort(0), "");
  EXPECT_EQ(platform::PortMap::DeviceForPort(257), "");
}

TEST(PortMap, AnEmptyQueltPortsLeavesEveryPortWithoutADevice) {
  PortsEnv env("");
  EXPECT_TRUE(platform::PortMap::Devices().isEmpty());
  EXPECT_EQ(platform::PortMap::DeviceForPort(1), "");
}

TEST(PortMap, WithoutQueltPortsOnlyUsbSerialDevicesAreListed) {
  PortsEnv env(nullptr);
  for (const QString& d : platform::PortMap::Devices())
    EXPECT_TRUE(d.startsWith("/dev/ttyACM") || d.startsWith("/dev/ttyUSB")) << d.toStdString();
}

}  // namespace
