#pragma once
// "Bootloader v2": replaces the ECU's firmware through its bootloader. The
// dialog finds the ECU on a port of its own (the frame's port is closed
// while it runs), shows its identity and mode lamps, loads a .bin
// firmware file and, after the user confirms, has the bootloader erase
// its flash and takes every record with its acknowledgement. The update
// itself runs in a BootSequence fed by the dialog's port and timers.
#include <QDialog>
#include <QFont>
#include <cstdint>
#include <memory>

#include "common/firmware/BootSequence.h"
#include "common/firmware/FirmwareRecords.h"
#include "common/transfer/TransferPort.h"
#include "v9/live/BootloaderProtocol.h"

class QAbstractButton;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace v9 {

using common::TransferPort;

class FrameModel;
class LinkStatusPanes;

class CMsBootLoaderDlg : public QDialog {
  Q_OBJECT
 public:
  // `panes` shows the bootloader mode in the frame's status bar (may be
  // null).
  CMsBootLoaderDlg(FrameModel& frame, LinkStatusPanes* panes, QWidget* parent = nullptr);
  ~CMsBootLoaderDlg() override;

  // "Open File": reads a firmware file chosen by the user.
  void OnOpenFile();
  // "Update Fw.": the confirmation, then the update.
  void OnUpdateFirmware();
  // The close box and Escape: whatever runs stops.
  void reject() override;

  const firmware::BootSequence& Sequence() const { return *sequence_; }
  const firmware::FirmwareRecords& Records() const { return records_; }
  TransferPort& Port() { return port_; }
  bool FileLoaded() const { return fileLoaded_; }
  // Bits 0..2 of the identify reply: bootloader mode, engine not started,
  // flash main memory.
  std::uint8_t ModeBits() const { return modeBits_; }

  QFont CaptionFont;
  QLineEdit* ModelEdit = nullptr;
  QLineEdit* SerialEdit = nullptr;
  QLineEdit* FirmwareEdit = nullptr;
  QLineEdit* HardwareEdit = nullptr;
  QLineEdit* FileEdit = nullptr;
  QAbstractButton* ModeLamps[3] = {};
  QPushButton* OpenFileButton = nullptr;
  QPushButton* UpdateButton = nullptr;
  QComboBox* PortCombo = nullptr;
  QProgressBar* Progress = nullptr;
  QLabel* StatusLine = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  class PortHost;
  void AfterEvent();
  void ShowIdentity();
  void ShowPort();
  // Update Fw. disabled with the box when the ECU is not in bootloader mode.
  bool CheckBootloaderMode();

  FrameModel& frame_;
  LinkStatusPanes* panes_;
  TransferPort port_;
  std::unique_ptr<PortHost> host_;
  BootloaderProtocol protocol_;
  firmware::FirmwareRecords records_;
  std::unique_ptr<firmware::BootSequence> sequence_;
  bool begun_ = false;
  bool ended_ = false;
  bool fileLoaded_ = false;
  bool identityShown_ = false;
  std::uint8_t modeBits_ = 0;
  int shownPort_ = -1;
};

}  // namespace v9
