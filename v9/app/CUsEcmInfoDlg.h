#pragma once
// "Ecm Information...": asks the ECU for its identity on a port of the
// dialog's own (the link's port first) and shows its model, serial number,
// firmware and hardware version, which it also writes into the frame. It
// needs the frame's link; without it the fields stay empty. The dialog
// stays open until the user closes it, which ends the request, or until
// the request fails, which its box tells.
#include <QFont>

#include "common/transfer/TransferPort.h"
#include "common/transfer/widgets/JobDialog.h"
#include "v9/core/EcuInfoRequest.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace v9 {

using common::transfer::TransferPort;

class FrameModel;
class LinkEngine;

class CUsEcmInfoDlg : public common::transfer::JobDialog {
  Q_OBJECT
 public:
  // A bootloader reply goes to `link`'s mode.
  CUsEcmInfoDlg(FrameModel& frame, LinkEngine& link, QWidget* parent = nullptr);
  ~CUsEcmInfoDlg() override;

  const EcuInfoRequest& Request() const { return request_; }
  TransferPort& Port() { return port_; }

  QFont TextFont;
  QLineEdit* ModelEdit = nullptr;
  QLineEdit* SerialEdit = nullptr;
  QLineEdit* FirmwareEdit = nullptr;
  QLineEdit* HardwareEdit = nullptr;
  QPushButton* OkButton = nullptr;

 private:
  void BeginJob() override;
  void CancelJob() override;
  void ShowTexts();
  // The request failed (its line never went quiet): the box, and the
  // dialog closes.
  void EndOnFailure();

  TransferPort port_;
  EcuInfoRequest request_;
};

}  // namespace v9
