#include "platform/PortMap.h"

#include <gtest/gtest.h>

#include "OfferedPorts.h"
#include "TestSupport.h"

namespace {

TEST(PortMap, UsbSerialDevicesComeAcmFirstThenUsbInNaturalOrderWithoutLegacyPorts) {
  const QStringList entries = {"ttyS0",   "ttyUSB10", "ttyACM10", "ttyUSB2", "ttyACM2",
                               "ttyACM0", "ttyS1",    "ttyUSB0",  "tty0",    "ttyACMx"};
  EXPECT_EQ(platform::PortMap::UsbSerialDevices(entries),
            (QStringList{"/dev/ttyACM0", "/dev/ttyACM2", "/dev/ttyACM10", "/dev/ttyUSB0",
                         "/dev/ttyUSB2", "/dev/ttyUSB10"}));
}

TEST(PortMap, QueltPortsNamesTheDeviceOfEachPortNumber) {
  testsupport::OfferedPorts ports;
  ports.Offer("/tmp/a::/dev/pts/7:");
  EXPECT_EQ(platform::PortMap::DeviceForPort(1), "/tmp/a");
  EXPECT_EQ(platform::PortMap::DeviceForPort(2), "/dev/pts/7");
  EXPECT_EQ(platform::PortMap::DeviceForPort(3), "");
  EXPECT_EQ(platform::PortMap::DeviceForPort(0), "");
  EXPECT_EQ(platform::PortMap::DeviceForPort(257), "");
}

TEST(PortMap, AnEmptyQueltPortsLeavesEveryPortWithoutADevice) {
  testsupport::OfferedPorts ports;
  ports.Offer("");
  EXPECT_TRUE(platform::PortMap::Devices().isEmpty());
  EXPECT_EQ(platform::PortMap::DeviceForPort(1), "");
}

TEST(PortMap, WithoutQueltPortsOnlyUsbSerialDevicesAreListed) {
  testsupport::OfferedPorts ports;
  ports.Withdraw();
  for (const QString& d : platform::PortMap::Devices())
    EXPECT_TRUE(d.startsWith("/dev/ttyACM") || d.startsWith("/dev/ttyUSB")) << d.toStdString();
}

}  // namespace
