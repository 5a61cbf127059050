/*
 * Edits the serial number and firmware version held in the frame and hands them on for sending.
 * Download checks both fields before it stores either, then calls the send callback, which works
 * from the stored values. The version is an integer count of tenths in the frame and decimal text
 * in the field.
 */
#include "mini/app/CSerialNumberDlg.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <cmath>

#include "mini/core/FrameModel.h"
#include "platform/widgets/Dialogs.h"
#include "platform/NumberText.h"

namespace mini {

std::optional<int> FirmwareVersionTenths(const QString& text) {
  // The whole text must be the number (a decimal comma is its point):
  // TextToDouble would read "8x8" as 8 and a blank field as 0, and either
  // would go out as a wrong version.
  static const QRegularExpression number(QStringLiteral("^(\\d+(\\.\\d*)?|\\.\\d+)$"));
  const QString t = platform::WithDecimalPoint(text.trimmed());
  if (!number.match(t).hasMatch()) return std::nullopt;
  // Rounding absorbs binary fractions that the cast would cut off, and drops further decimals:
  // 8.84 gives 88.
  const double tenths = std::round(platform::TextToDouble(t) * 10.0);
  // 25.5 gives 255 and passes; 25.6 gives 256 and is refused. Written as a negation, the test
  // would refuse a NaN too.
  if (!(tenths <= 255.0)) return std::nullopt;
  return static_cast<int>(tenths);
}

CSerialNumberDlg::CSerialNumberDlg(FrameModel& frame, std::function<void()> send, QWidget* parent)
    : QDialog(parent), frame_(frame), send_(std::move(send)) {
  setWindowTitle(QStringLiteral("Serial number"));
  auto* grid = new QGridLayout(this);
  SerialEdit = new QLineEdit(frame.EcuSerialNumber, this);
  SerialEdit->setObjectName(QStringLiteral("1033"));
  // Splits the tenths into whole and decimal digit: 88 is shown as 8.8.
  VersionEdit = new QLineEdit(platform::QFormat("%d.%d", frame.EcuFirmwareVersion / 10,
                                                frame.EcuFirmwareVersion % 10), this);
  VersionEdit->setObjectName(QStringLiteral("1034"));
  DownloadButton = new QPushButton(QStringLiteral("Download"), this);
  DownloadButton->setObjectName(QStringLiteral("1014"));
  OkButton = new QPushButton(QStringLiteral("OK"), this);
  OkButton->setDefault(true);
  grid->addWidget(new QLabel(QStringLiteral("Serial number"), this), 0, 0);
  grid->addWidget(SerialEdit, 0, 1);
  grid->addWidget(new QLabel(QStringLiteral("Firmware version"), this), 1, 0);
  grid->addWidget(VersionEdit, 1, 1);
  grid->addWidget(DownloadButton, 2, 0);
  grid->addWidget(OkButton, 2, 1);
  connect(DownloadButton, &QPushButton::clicked, this, &CSerialNumberDlg::OnDownload);
  connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
}

void CSerialNumberDlg::OnDownload() {
  const QString serial = SerialEdit->text();
  // Any other length ends here without a message, with the frame unchanged and nothing sent.
  if (serial.size() != kSerialLength) return;
  const std::optional<int> version = FirmwareVersionTenths(VersionEdit->text());
  if (!version) {
    platform::MessageBox(this, QStringLiteral("The firmware version must be a number from 0.0 to 25.5."),
                         windowTitle());
    return;
  }
  frame_.EcuSerialNumber = serial;
  // The frame also keeps the serial number as one-character strings, which must match the whole
  // text stored above.
  for (int k = 0; k < kSerialLength; ++k) frame_.SerialNumberChars[k] = serial.mid(k, 1);
  frame_.EcuFirmwareVersion = *version;
  if (send_) send_();
}

}  // namespace mini
