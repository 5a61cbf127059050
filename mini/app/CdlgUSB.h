#pragma once
// The program's transfer dialogs on the shared dialog shell: the caption
// and the progress bars follow the machine, and its end box is shown once
// it has finished. CdlgUSB moves one page or the flash datalog with one
// bar; CUSBallDlg (its own header) moves all pages with a word bar and a
// page bar.
#include <functional>
#include <memory>

#include "common/transfer/widgets/TransferDialog.h"
#include "mini/core/EcuTransfer.h"

class QProgressBar;

namespace mini {

class EcuTransferDialog : public common::transfer::TransferDialog {
  Q_OBJECT
 public:
  using MachineMaker = std::function<std::unique_ptr<EcuTransfer>(TransferHost& host)>;
  EcuTransfer& Machine() { return static_cast<EcuTransfer&>(BaseMachine()); }
  const EcuTransfer& Machine() const { return static_cast<const EcuTransfer&>(BaseMachine()); }

 protected:
  EcuTransferDialog(int inBufferSize, const MachineMaker& make, QWidget* parent);
  void ShowEndMessage() override;
};

class CdlgUSB : public EcuTransferDialog {
  Q_OBJECT
 public:
  static constexpr int kInBufferSize = 2048;
  CdlgUSB(const MachineMaker& make, QWidget* parent = nullptr);

  QProgressBar* Progress = nullptr;

 protected:
  void ShowProgress() override;
};

}  // namespace mini
