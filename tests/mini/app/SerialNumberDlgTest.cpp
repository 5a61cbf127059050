// The serial-number dialog's Download: what it stores in the frame and
// when it sends.
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <memory>

#include "TestSupport.h"
#include "mini/app/CSerialNumberDlg.h"
#include "mini/core/FrameModel.h"

namespace mini {
namespace {

struct DownloadCase {
  const char* serial;
  const char* version;
  bool sends;
  int tenths;  // stored when sent
  bool refusedBox;
};

class Download : public ::testing::TestWithParam<DownloadCase> {};

TEST_P(Download, StoresAndSendsOnlyAnElevenCharacterNumberWithAByteVersion) {
  const DownloadCase c = GetParam();
  testsupport::BoxRecorder boxes;
  auto frame = std::make_unique<FrameModel>();
  frame->EcuSerialNumber = "QTE00000001";
  frame->EcuFirmwareVersion = 88;
  int sends = 0;
  CSerialNumberDlg dlg(*frame, [&] {
    ++sends;
    // What the page is packed from is in place when the send runs.
    EXPECT_EQ(frame->EcuSerialNumber, c.serial);
  });
  dlg.SerialEdit->setText(c.serial);
  dlg.VersionEdit->setText(c.version);
  dlg.DownloadButton->click();

  EXPECT_EQ(sends, c.sends ? 1 : 0);
  EXPECT_EQ(boxes.boxes.size(), c.refusedBox ? 1u : 0u);
  if (c.sends) {
    EXPECT_EQ(frame->EcuSerialNumber, c.serial);
    for (int k = 0; k < 11; ++k) EXPECT_EQ(frame->SerialNumberChars[k], QString(QChar(c.serial[k]))) << k;
    EXPECT_TRUE(frame->SerialNumberChars[11].isEmpty());
    EXPECT_EQ(frame->EcuFirmwareVersion, c.tenths);
  } else {
    EXPECT_EQ(frame->EcuSerialNumber, "QTE00000001");
    EXPECT_TRUE(frame->SerialNumberChars[0].isEmpty());
    EXPECT_EQ(frame->EcuFirmwareVersion, 88);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Download,
    ::testing::Values(DownloadCase{"ABC12345678", "9.1", true, 91, false},
                      DownloadCase{"QTE00000042", " 12.5 ", true, 125, false},
                      DownloadCase{"QTE00000042", "8", true, 80, false},
                      DownloadCase{"qte-0000042", "0.0", true, 0, false},
                      DownloadCase{"QTE00000042", "25.5", true, 255, false},
                      // A version beyond a byte of tenths is refused, not wrapped.
                      DownloadCase{"QTE00000042", "25.6", false, 0, true},
                      DownloadCase{"QTE00000042", "-0.1", false, 0, true},
                      // Texts that are not a plain number never go out as 0 or 8.
                      DownloadCase{"QTE00000042", "", false, 0, true},
                      DownloadCase{"QTE00000042", "8x8", false, 0, true},
                      // A decimal comma is the point.
                      DownloadCase{"QTE00000042", "8,8", true, 88, false},
                      DownloadCase{"QTE00000042", "v8.8", false, 0, true},
                      // Any other length does nothing at all, whatever the version.
                      DownloadCase{"QTE0000004", "8.8", false, 0, false},
                      DownloadCase{"QTE000000421", "8.8", false, 0, false},
                      DownloadCase{"", "99", false, 0, false}));

TEST(SerialNumberDlg, OpensWithTheFramesNumberAndVersion) {
  auto frame = std::make_unique<FrameModel>();
  frame->EcuSerialNumber = "XYZ00000007";
  frame->EcuFirmwareVersion = 103;
  CSerialNumberDlg dlg(*frame, nullptr);
  EXPECT_EQ(dlg.windowTitle(), "Serial number");
  EXPECT_EQ(dlg.SerialEdit->text(), "XYZ00000007");
  EXPECT_EQ(dlg.VersionEdit->text(), "10.3");
}

}  // namespace
}  // namespace mini
