#pragma once
// What the one-page and the all-pages transfer dialogs share: a page
// transfer in the shared transfer dialog shell. After a failure the dialog
// shows the machine's message in a box; closing the dialog cancels the
// transfer, which then changes nothing.
#include <QSize>

#include "common/transfer/widgets/TransferDialog.h"
#include "v9/core/PageTransfer.h"

namespace v9 {

using common::transfer::TransferPort;

// The size of the program's transfer dialogs, the datalog memory dialog's
// too.
inline constexpr QSize kTransferDialogSize{308, 36};

// Machine() is the page transfer.
class PageTransferDialog : public common::transfer::MachineDialog<PageTransfer> {
  Q_OBJECT
 protected:
  // kTransferDialogSize, captioned by the page transfer.
  PageTransferDialog(int inBufferSize, const MachineMaker& make, QWidget* parent);
  // The machine's failure message, titled as a communication error.
  void ShowEndMessage() override;
  // A bar of the dialog's width for the page's blocks (the end block lies
  // beyond the range and shows the bar full).
  QProgressBar* AddBlockBar(int top, int height);
};

}  // namespace v9
