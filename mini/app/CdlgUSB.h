#pragma once
// The program's transfer dialogs on the shared dialog shell: the caption
// and the progress bars follow the machine, and its end box is shown once
// it has finished. CdlgUSB moves one page or the flash datalog with one
// bar; CUSBallDlg (its own header) moves all pages with a word bar and a
// page bar.
#include "common/transfer/widgets/TransferDialog.h"
#include "mini/core/EcuTransfer.h"

namespace mini {

class EcuTransferDialog : public common::transfer::MachineDialog<EcuTransfer> {
  Q_OBJECT
 protected:
  // The caption follows the machine.
  EcuTransferDialog(int inBufferSize, const MachineMaker& make, QWidget* parent);
  // A bar of the dialog's width for the words of the page.
  QProgressBar* AddWordBar(int top, int height);
  void ShowEndMessage() override;
};

class CdlgUSB : public EcuTransferDialog {
  Q_OBJECT
 public:
  static constexpr int kInBufferSize = 2048;
  CdlgUSB(const MachineMaker& make, QWidget* parent = nullptr);

  QProgressBar* Progress = nullptr;
};

}  // namespace mini
