#pragma once
// What the one-page and the all-pages transfer dialogs share: a transfer
// machine (a page transfer, or for the one-page dialog in memory mode the
// datalog memory exchange) in the shared transfer dialog shell. After a
// failure the dialog shows the machine's message in a box (or the boxes
// the dialog's ShowEndBoxes chooses); closing the dialog cancels the
// transfer, which then changes nothing.
#include <functional>
#include <memory>

#include "common/transfer/widgets/TransferDialog.h"
#include "v9/core/PageTransfer.h"

namespace v9 {

using common::transfer::TransferPort;

class PageTransferDialog : public common::transfer::TransferDialog {
  Q_OBJECT
 public:
  using MachineMaker = std::function<std::unique_ptr<Transfer>(TransferHost& host)>;

  // The page transfer (not in memory mode).
  PageTransfer& Machine() { return static_cast<PageTransfer&>(BaseMachine()); }
  const PageTransfer& Machine() const { return static_cast<const PageTransfer&>(BaseMachine()); }
  Transfer& Engine() { return BaseMachine(); }
  const Transfer& Engine() const { return BaseMachine(); }

 protected:
  PageTransferDialog(int inBufferSize, const MachineMaker& make, QWidget* parent);
  // The boxes shown once the machine has ended: by default its failure
  // message, titled as a communication error.
  virtual void ShowEndBoxes();
  void ShowEndMessage() override { ShowEndBoxes(); }
};

}  // namespace v9
