#pragma once
// "Ecm Information...": asks the ECU for its identity on a port of the
// dialog's own (the link's port first) and shows its model, serial number,
// firmware and hardware version, which it also writes into the frame. It
// needs the frame's link; without it the fields stay empty. The dialog
// stays open until the user closes it.
#include <QDialog>
#include <QFont>

#include "v9/core/EcuInfoRequest.h"
#include "common/transfer/TransferPort.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace v9 {

using common::transfer::TransferPort;

class FrameModel;

class CUsEcmInfoDlg : public QDialog {
  Q_OBJECT
 public:
  explicit CUsEcmInfoDlg(FrameModel& frame, QWidget* parent = nullptr);
  ~CUsEcmInfoDlg() override;

  const EcuInfoRequest& Request() const { return request_; }
  TransferPort& Port() { return port_; }

  void done(int result) override;

  QFont TextFont;
  QLineEdit* ModelEdit = nullptr;
  QLineEdit* SerialEdit = nullptr;
  QLineEdit* FirmwareEdit = nullptr;
  QLineEdit* HardwareEdit = nullptr;
  QPushButton* OkButton = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void ShowTexts();

  TransferPort port_;
  EcuInfoRequest request_;
  bool begun_ = false;
  bool ended_ = false;
};

}  // namespace v9
