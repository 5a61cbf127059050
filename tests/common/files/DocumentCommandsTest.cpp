#include "common/files/DocumentCommands.h"

#include <QBuffer>
#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace common::files {
namespace {

std::vector<std::string> LinesOf(const QByteArray& bytes) {
  QByteArray copy = bytes;
  QBuffer device(&copy);
  device.open(QIODevice::ReadOnly);
  std::vector<std::string> lines;
  EXPECT_TRUE(ReadDeviceLines(device, [&](std::string_view l) { lines.emplace_back(l); }));
  return lines;
}

TEST(ReadDeviceLines, EndsLinesAtLfOrCrLfAndKeepsALastLineWithoutItsEnd) {
  EXPECT_EQ(LinesOf("a\r\nb\n\nc"), (std::vector<std::string>{"a", "b", "", "c"}));
  EXPECT_EQ(LinesOf("x\r\n"), (std::vector<std::string>{"x"}));
  EXPECT_TRUE(LinesOf("").empty());
  // A line that runs across the reads of the device arrives whole.
  const QByteArray lng(200000, 'v');
  EXPECT_EQ(LinesOf("a\n" + lng + "\r\nb"), (std::vector<std::string>{"a", lng.toStdString(), "b"}));
}

// A device that hands out its text, then fails.
class FailingDevice : public QIODevice {
 public:
  QByteArray text;
 protected:
  qint64 readData(char* data, qint64 max) override {
    if (text.isEmpty()) return -1;
    const qint64 n = std::min<qint64>(max, text.size());
    std::memcpy(data, text.constData(), static_cast<size_t>(n));
    text.remove(0, n);
    return n;
  }
  qint64 writeData(const char*, qint64) override { return -1; }
};

TEST(ReadDeviceLines, AFailingDeviceIsReportedAfterTheLinesBeforeTheFailure) {
  FailingDevice device;
  device.text = "one\ntwo\nthr";
  device.open(QIODevice::ReadOnly);
  std::vector<std::string> lines;
  EXPECT_FALSE(ReadDeviceLines(device, [&](std::string_view l) { lines.emplace_back(l); }));
  EXPECT_EQ(lines, (std::vector<std::string>{"one", "two"}));
}

}  // namespace
}  // namespace common::files
