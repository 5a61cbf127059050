#pragma once
// The program's transfer dialogs on the shared dialog shell: the caption
// and the progress bars follow the machine, and its end boxes are shown
// once it has finished. CdlgUSB moves one page or the flash datalog (the
// shared datalog memory machine) with one bar; CUSBallDlg (its own
// header) moves all pages with a word bar and a page bar.
#include <functional>
#include <memory>
#include <vector>

#include "common/transfer/DatalogMemoryTransfer.h"
#include "common/transfer/widgets/TransferDialog.h"
#include "mini/core/EcuTransfer.h"

namespace mini {

class EcuTransferDialog : public common::transfer::TransferDialog {
  Q_OBJECT
 public:
  using MachineMaker = std::function<std::unique_ptr<EcuTransfer>(TransferHost& host)>;
  using DatalogMaker = std::function<std::unique_ptr<common::transfer::DatalogMemoryTransfer>(TransferHost& host)>;

  // The page machine (a dialog made with a MachineMaker).
  EcuTransfer& Machine() { return static_cast<EcuTransfer&>(BaseMachine()); }
  const EcuTransfer& Machine() const { return static_cast<const EcuTransfer&>(BaseMachine()); }
  // The flash datalog machine (a dialog made with a DatalogMaker).
  const common::transfer::DatalogMemoryTransfer& Datalog() const {
    return static_cast<const common::transfer::DatalogMemoryTransfer&>(BaseMachine());
  }

 protected:
  // The caption, the bars and the end box follow the machine.
  EcuTransferDialog(int inBufferSize, const MachineMaker& make, QWidget* parent);
  EcuTransferDialog(int inBufferSize, const DatalogMaker& make, QWidget* parent);
  // A bar of the dialog's width for the words of the page or the records.
  QProgressBar* AddWordBar(int top, int height);
  void ShowEndMessage() override;

 private:
  // What the dialog shows of its machine.
  struct Shown {
    std::function<int()> maximum, position;
    std::function<std::vector<TransferBox>()> endBoxes;
  };
  Shown shown_;
};

class CdlgUSB : public EcuTransferDialog {
  Q_OBJECT
 public:
  static constexpr int kInBufferSize = 2048;
  CdlgUSB(const MachineMaker& make, QWidget* parent = nullptr);
  CdlgUSB(const DatalogMaker& make, QWidget* parent = nullptr);

  QProgressBar* Progress = nullptr;
};

}  // namespace mini
