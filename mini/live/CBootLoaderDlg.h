#pragma once
// "Quelt. Bootloader v1.0": replaces the ECU's firmware through its
// bootloader. The dialog finds the ECU on a port of its own (the frame's
// port is closed while it runs), shows its model, serial number and
// firmware version, loads a .bin file and, after "Download" and the
// user's confirmation, has the bootloader erase its flash and takes the
// 5000 records one acknowledgement at a time.
#include "common/firmware/widgets/BootLoaderDialog.h"
#include "common/transfer/TransferPort.h"
#include "mini/core/BootloaderProtocol.h"

namespace mini {

class CBootLoaderDlg : public common::firmware::BootLoaderDialog {
  Q_OBJECT
 public:
  explicit CBootLoaderDlg(QWidget* parent = nullptr);
  ~CBootLoaderDlg() override;

  common::transfer::TransferPort& Port() { return port_; }

  QLineEdit* ModelEdit = nullptr;
  QLineEdit* SerialEdit = nullptr;
  QLineEdit* FirmwareEdit = nullptr;
  // "Download": refused with a box without a complete file.
  QAbstractButton* DownloadButton = nullptr;

 protected:
  void StopPort() override { port_.Stop(); }
  void ShowIdentity(const std::vector<std::uint8_t>& reply) override;
  void LoadFile(const QString& path) override;
  bool MayUpdate() override;

 private:
  common::transfer::TransferPort port_;
  BootloaderProtocol protocol_;
  int fileMissing_ = -1;   // the first record the loaded file lacks
  bool fileRead_ = false;  // a file was read (complete or not)
};

}  // namespace mini
