/*
 * Checks how port numbers are turned into device paths, both from a colon-separated list that the
 * tests offer and, without such a list, from the USB serial devices of the machine. Ports count
 * from 1 in the order of the list. Each test changes the list through OfferedPorts and asks
 * PortMap again, which has to follow the change and the files present at that moment.
 */
#include "platform/PortMap.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "OfferedPorts.h"
#include "TestSupport.h"

namespace {

TEST(PortMap, UsbSerialDevicesComeAcmFirstThenUsbInNaturalOrderWithoutLegacyPorts) {
  // The numbers are compared as numbers, so 10 comes after 2. ttyACMx is dropped because no number
  // follows its prefix.
  const QStringList entries = {"ttyS0",   "ttyUSB10", "ttyACM10", "ttyUSB2", "ttyACM2",
                               "ttyACM0", "ttyS1",    "ttyUSB0",  "tty0",    "ttyACMx"};
  EXPECT_EQ(platform::PortMap::UsbSerialDevices(entries),
            (QStringList{"/dev/ttyACM0", "/dev/ttyACM2", "/dev/ttyACM10", "/dev/ttyUSB0",
                         "/dev/ttyUSB2", "/dev/ttyUSB10"}));
}

// Two devices in a folder of their own.
struct TwoDevices {
  // The folder has to be declared before the paths, whose initialisers use it.
  QTemporaryDir dir;
  QString a = dir.filePath("a"), b = dir.filePath("b");
  TwoDevices() {
    // Empty files are enough to stand for devices, but they must exist, as a missing one leaves
    // its port empty.
    for (const QString& path : {a, b}) {
      QFile f(path);
      f.open(QIODevice::WriteOnly);
    }
  }
};

TEST(PortMap, QueltPortsNamesTheDeviceOfEachPortNumber) {
  TwoDevices d;
  testsupport::OfferedPorts ports;
  // The empty entries between and after the colons take no port number, so the second device is
  // port 2 and not 3.
  ports.Offer(d.a + "::" + d.b + ":");
  EXPECT_EQ(platform::PortMap::DeviceForPort(1), d.a);
  EXPECT_EQ(platform::PortMap::DeviceForPort(2), d.b);
  EXPECT_EQ(platform::PortMap::DeviceForPort(3), "");
  EXPECT_EQ(platform::PortMap::DeviceForPort(0), "");
  // 257 would become port 1 if the number were cut to one byte.
  EXPECT_EQ(platform::PortMap::DeviceForPort(257), "");
}

TEST(PortMap, AListedDeviceThatIsNotThereLeavesItsPortWithoutOneAndTheOthersTheirNumbers) {
  TwoDevices d;
  testsupport::OfferedPorts ports;
  ports.Offer(d.dir.filePath("unplugged") + ":" + d.b);
  EXPECT_EQ(platform::PortMap::Devices().size(), 2);
  EXPECT_EQ(platform::PortMap::DeviceForPort(1), "");
  EXPECT_EQ(platform::PortMap::DeviceForPort(2), d.b);
  // Plugged in, it is port 1 at once.
  QFile plugged(d.dir.filePath("unplugged"));
  // Opening for writing creates the file, and the next lookup must find it without a new offer.
  ASSERT_TRUE(plugged.open(QIODevice::WriteOnly));
  EXPECT_EQ(platform::PortMap::DeviceForPort(1), d.dir.filePath("unplugged"));
}

TEST(PortMap, AChangedQueltPortsNamesItsDevicesAtOnce) {
  TwoDevices d;
  testsupport::OfferedPorts ports;
  ports.Offer(d.a);
  EXPECT_EQ(platform::PortMap::DeviceForPort(1), d.a);
  ports.Offer(d.b + ":" + d.a);
  EXPECT_EQ(platform::PortMap::DeviceForPort(1), d.b);
  EXPECT_EQ(platform::PortMap::DeviceForPort(2), d.a);
  ports.Offer("");
  EXPECT_TRUE(platform::PortMap::Devices().isEmpty());
  ports.Offer(d.a);
  EXPECT_EQ(platform::PortMap::Devices(), QStringList{d.a});
}

TEST(PortMap, AnEmptyQueltPortsLeavesEveryPortWithoutADevice) {
  testsupport::OfferedPorts ports;
  // An empty list still counts as a list and offers nothing; only a withdrawn one, as in the next
  // test, lets the machine's own devices appear.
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
