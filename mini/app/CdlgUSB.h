#pragma once
// The program's page transfer dialogs on the shared dialog shell: the
// caption and the progress bars follow the machine, and its end box is
// shown once it has finished. CdlgUSB moves one page with one bar;
// CUSBallDlg (its own header) moves all pages with a word bar and a page
// bar. The flash datalog has the shared datalog memory dialog, of
// CdlgUSB's size.
#include <QSize>

#include "common/transfer/widgets/TransferDialog.h"
#include "mini/core/EcuTransfer.h"

namespace mini {

// The size of the one-page dialog and of the flash datalog's.
inline constexpr QSize kOnePageDialogSize{300, 34};

class EcuTransferDialog : public common::transfer::MachineDialog<EcuTransfer> {
  Q_OBJECT
 protected:
  // The caption and the end box follow the machine.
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
