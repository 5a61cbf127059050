#pragma once
// "Quelt. Bootloader v1.0": replaces the ECU's firmware through its
// bootloader. The dialog finds the ECU on a port of its own (the frame's
// port is closed while it runs), shows its model, serial number and
// firmware version, loads a .bin file and, after "Download" and the
// user's confirmation, has the bootloader erase its flash and takes the
// 5000 records one acknowledgement at a time. The update runs in a
// BootSequence fed by the dialog's port and timers.
#include <QDialog>
#include <QFont>
#include <memory>

#include "common/firmware/BootSequence.h"
#include "common/firmware/FirmwareRecords.h"
#include "common/transfer/TransferPort.h"
#include "mini/live/BootloaderProtocol.h"

class QAbstractButton;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace mini {

class CBootLoaderDlg : public QDialog {
  Q_OBJECT
 public:
  explicit CBootLoaderDlg(QWidget* parent = nullptr);
  ~CBootLoaderDlg() override;

  // "Open File": reads a firmware file chosen by the user.
  void OnOpenFile();
  // "Download": refused with a box without a complete file; otherwise the
  // confirmation, then the update.
  void OnUpdateFirmware();
  // The close box and Escape: whatever runs stops.
  void reject() override;

  const firmware::BootSequence& Sequence() const { return *sequence_; }
  const firmware::FirmwareRecords& Records() const { return records_; }
  common::TransferPort& Port() { return port_; }

  QFont StatusFont;
  QLineEdit* ModelEdit = nullptr;
  QLineEdit* SerialEdit = nullptr;
  QLineEdit* FirmwareEdit = nullptr;
  QLineEdit* FileEdit = nullptr;
  QPushButton* OpenFileButton = nullptr;
  QAbstractButton* DownloadButton = nullptr;
  QComboBox* PortCombo = nullptr;
  QProgressBar* Progress = nullptr;
  QLabel* StatusLine = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void AfterEvent();
  void ShowIdentity();
  void ShowPort();

  common::TransferPort port_;
  BootloaderProtocol protocol_;
  firmware::FirmwareRecords records_;
  std::unique_ptr<firmware::BootSequence> sequence_;
  bool begun_ = false;
  bool ended_ = false;
  bool identityShown_ = false;
  int fileMissing_ = -1;   // the first record the loaded file lacks
  bool fileRead_ = false;  // a file was read (complete or not)
  int shownPort_ = -1;
};

}  // namespace mini
