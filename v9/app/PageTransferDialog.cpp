/*
 * Fixes the size and caption shared by the page transfer dialogs and maps block positions to a
 * bar.
 */
#include "v9/app/PageTransferDialog.h"

#include "platform/widgets/Dialogs.h"

namespace v9 {

namespace {
constexpr int kLastBlock = 27;
}  // namespace

PageTransferDialog::PageTransferDialog(int inBufferSize, const MachineMaker& make, QWidget* parent)
    : MachineDialog(inBufferSize, make, parent) {
  // Must be set before derived constructors add their bars, because AddBlockBar takes its width
  // from width().
  setFixedSize(kTransferDialogSize);
  SetCaption([this] { return Machine().Caption(); });
}

QProgressBar* PageTransferDialog::AddBlockBar(int top, int height) {
  return AddBar(QRect(0, top, width(), height), [] { return kLastBlock; },
                [this] { return Machine().BlockPosition(); });
}

void PageTransferDialog::ShowEndMessage() {
  // Any outcome other than Failed ends without a box.
  if (Machine().Outcome() == TransferOutcome::Failed)
    platform::MessageBox(this, Machine().FailureText(), QString::fromUtf8(kCommunicationErrorTitle),
                         platform::BoxButtons::Ok, platform::BoxIcon::Warning);
}

}  // namespace v9
