#pragma once
// "Bootloader v2": replaces the ECU's firmware through its bootloader. The
// dialog finds the ECU on a port of its own (the frame's port is closed
// while it runs), shows its identity and mode lamps, loads a .bin
// firmware file and, after the user confirms, has the bootloader erase
// its flash and takes every record with its acknowledgement.
#include <cstdint>

#include "common/firmware/widgets/BootLoaderDialog.h"
#include "common/transfer/TransferPort.h"
#include "v9/core/BootloaderProtocol.h"

namespace v9 {

using common::transfer::TransferPort;

class FrameModel;
class LinkEngine;

class CMsBootLoaderDlg : public common::firmware::BootLoaderDialog {
  Q_OBJECT
 public:
  // The ECU's identity goes to `frame`; `link`, the frame's link engine,
  // asks for the ECU again afterwards and shows its mode.
  CMsBootLoaderDlg(FrameModel& frame, LinkEngine& link, QWidget* parent = nullptr);
  ~CMsBootLoaderDlg() override;

  TransferPort& Port() { return port_; }
  bool FileLoaded() const { return fileLoaded_; }
  // Bits 0..2 of the identify reply: bootloader mode, engine not started,
  // flash main memory.
  std::uint8_t ModeBits() const { return modeBits_; }

  QLineEdit* ModelEdit = nullptr;
  QLineEdit* SerialEdit = nullptr;
  QLineEdit* FirmwareEdit = nullptr;
  QLineEdit* HardwareEdit = nullptr;
  QAbstractButton* ModeLamps[3] = {};
  // "Update Fw.".
  QPushButton* UpdateButton = nullptr;

 protected:
  void StopPort() override { port_.Stop(); }
  void OnBegin() override;
  void ShowIdentity(const std::vector<std::uint8_t>& reply) override;
  void LoadFile(const QString& path) override;
  bool MayUpdate() override;

 private:
  // Update Fw. disabled with the box when the ECU is not in bootloader mode.
  bool CheckBootloaderMode();

  FrameModel& frame_;
  LinkEngine& link_;
  TransferPort port_;
  BootloaderProtocol protocol_;
  bool fileLoaded_ = false;
  std::uint8_t modeBits_ = 0;
};

}  // namespace v9
