#pragma once
// What the one-page and the all-pages transfer dialogs share: a page
// transfer machine in the shared transfer dialog shell. After a failure
// the dialog shows the machine's message in a box; closing the dialog
// cancels the transfer, which then changes nothing.
#include <functional>
#include <memory>

#include "common/transfer/TransferDialog.h"
#include "v9/core/PageTransfer.h"

namespace v9 {

using common::TransferPort;

class PageTransferDialog : public common::TransferDialog {
  Q_OBJECT
 public:
  using MachineMaker = std::function<std::unique_ptr<PageTransfer>(TransferHost& host)>;

  PageTransfer& Machine() { return static_cast<PageTransfer&>(BaseMachine()); }
  const PageTransfer& Machine() const { return static_cast<const PageTransfer&>(BaseMachine()); }

 protected:
  PageTransferDialog(int inBufferSize, const MachineMaker& make, QWidget* parent);
  void ShowEndMessage() override;
};

}  // namespace v9
