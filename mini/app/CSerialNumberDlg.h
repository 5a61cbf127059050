#pragma once
// "Serial number": writes the ECU's serial number and firmware version.
// Download takes a serial number of exactly 11 characters and a version of
// the a.b form, stores them in the frame and sends the serial-number page.
#include <QDialog>
#include <functional>
#include <optional>

class QLineEdit;
class QPushButton;

namespace mini {

class FrameModel;

// The firmware version text ("8.8") in tenths (88), read in the C locale;
// nothing when the text is not a plain decimal number or the tenths do not fit a byte
// (0..255), since the ECU keeps the version in eight bits.
std::optional<int> FirmwareVersionTenths(const QString& text);

class CSerialNumberDlg : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kTemplateId = 163;
  static constexpr int kSerialEditId = 1033;
  static constexpr int kVersionEditId = 1034;
  static constexpr int kDownloadId = 1014;
  static constexpr int kSerialLength = 11;

  // `send` writes the serial-number page from what Download stored.
  CSerialNumberDlg(FrameModel& frame, std::function<void()> send, QWidget* parent = nullptr);

  void OnDownload();

  QLineEdit* SerialEdit = nullptr;
  QLineEdit* VersionEdit = nullptr;
  QPushButton* DownloadButton = nullptr;
  QPushButton* OkButton = nullptr;

 private:
  FrameModel& frame_;
  std::function<void()> send_;
};

}  // namespace mini
