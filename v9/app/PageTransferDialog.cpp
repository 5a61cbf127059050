#include "v9/app/PageTransferDialog.h"

#include "platform/widgets/Dialogs.h"

namespace v9 {

PageTransferDialog::PageTransferDialog(int inBufferSize, const MachineMaker& make, QWidget* parent)
    : common::transfer::TransferDialog(
          inBufferSize, [make](TransferHost& host) -> std::unique_ptr<Transfer> { return make(host); },
          parent) {}

void PageTransferDialog::ShowEndBoxes() {
  if (Engine().Outcome() == TransferOutcome::Failed)
    platform::MessageBox(this, Engine().FailureText(), QString::fromUtf8(kCommunicationErrorTitle),
                         platform::BoxButtons::Ok, platform::BoxIcon::Warning);
}

}  // namespace v9
