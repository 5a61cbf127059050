#include "common/files/TextLines.h"

#include <QBuffer>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/files/widgets/DocumentCommands.h"

namespace common::files {
namespace {

std::vector<std::string> TextLines(std::string_view text) {
  std::vector<std::string> lines;
  ForEachTextLine(text, [&](std::string_view l) { lines.emplace_back(l); });
  return lines;
}

std::vector<std::string> DeviceLines(const std::string& text) {
  QByteArray bytes = QByteArray::fromStdString(text);
  QBuffer device(&bytes);
  device.open(QIODevice::ReadOnly);
  std::vector<std::string> lines;
  ReadDeviceLines(device, [&](std::string_view l) { lines.emplace_back(l); });
  return lines;
}

TEST(TextLines, SplitsATextAsOpenSplitsTheSameFile) {
  // A file read whole (the fuzzers, the checks) and read through a device
  // (Open) must give the same lines, or one of them would take a file the
  // other refuses.
  const std::string texts[] = {"",          "a",          "a\r\nb\r\n",  "a\nb",   "\n\n",
                               "a\r\n\r\nb", "x\r",        "x\ry\r\nz",   "\r",     "1\t2\t\r\n3"};
  for (const std::string& text : texts) EXPECT_EQ(TextLines(text), DeviceLines(text)) << text;
  EXPECT_EQ(TextLines("a\r\nb\n\nc"), (std::vector<std::string>{"a", "b", "", "c"}));
  // A CR is a line end only before an LF.
  EXPECT_EQ(TextLines("x\ry\r\nz\r"), (std::vector<std::string>{"x\ry", "z\r"}));
}

TEST(TextLines, ALineThatAnswersFalseStopsTheWalk) {
  std::vector<std::string> seen;
  ForEachTextLine("one\ntwo\nthree\n", [&](std::string_view l) {
    seen.emplace_back(l);
    return l != "two";
  });
  EXPECT_EQ(seen, (std::vector<std::string>{"one", "two"}));
}

}  // namespace
}  // namespace common::files
