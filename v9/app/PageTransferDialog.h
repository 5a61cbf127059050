#pragma once
// What the one-page and the all-pages transfer dialogs share: a transfer
// machine (a page transfer, or for the one-page dialog in memory mode the
// datalog memory exchange) in the shared transfer dialog shell. After a
// failure the dialog shows the machine's message in a box (or the boxes
// the dialog's ShowEndBoxes chooses); closing the dialog cancels the
// transfer, which then changes nothing.
#include "common/transfer/widgets/TransferDialog.h"
#include "v9/core/PageTransfer.h"

namespace v9 {

using common::transfer::TransferPort;

// Machine() is the page transfer (not in memory mode).
class PageTransferDialog : public common::transfer::MachineDialog<PageTransfer, Transfer> {
  Q_OBJECT
 public:
  Transfer& Engine() { return BaseMachine(); }
  const Transfer& Engine() const { return BaseMachine(); }

 protected:
  // 308 pixels wide, 36 high, captioned by the page transfer.
  PageTransferDialog(int inBufferSize, const MachineMaker& make, QWidget* parent);
  // The boxes shown once the machine has ended: by default its failure
  // message, titled as a communication error.
  virtual void ShowEndBoxes();
  void ShowEndMessage() override { ShowEndBoxes(); }
  // A bar of the dialog's width for the page's blocks (the end block lies
  // beyond the range and shows the bar full).
  QProgressBar* AddBlockBar(int top, int height);
};

}  // namespace v9
