/*
 * Ties a transfer machine to a modal dialog. Port bytes and timer ticks go to the machine, and
 * after each one the dialog refreshes its progress and checks whether the machine has finished.
 * Success, failure or closing ends it once.
 */
#include "v9/core/PageTransferDialog.h"

#include "platform/Dialogs.h"

namespace v9 {

PageTransferDialog::PageTransferDialog(int inBufferSize, const MachineMaker& make, QWidget* parent)
    : QDialog(parent),
      port_(
          inBufferSize,
          [this](const std::uint8_t* data, std::size_t count) {
            // The port exists before the machine is made from it, so the pointer is tested as well
            // as the end.
            if (!machine_ || ended_) return;
            machine_->OnBytes(data, count);
            AfterEvent();
          },
          [this](int id) {
            if (!machine_ || ended_) return;
            machine_->OnTimer(id);
            AfterEvent();
          }),
      machine_(make(port_)),
      page_(dynamic_cast<PageTransfer*>(machine_.get())) {
  setModal(true);
}

PageTransferDialog::~PageTransferDialog() {
  if (machine_ && !machine_->Finished()) machine_->Cancel();
  port_.Stop();
}

void PageTransferDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (begun_) return;
  begun_ = true;
  ShowProgress();
  machine_->Begin();
  AfterEvent();
}

void PageTransferDialog::AfterEvent() {
  ShowProgress();
  if (ended_ || !machine_->Finished()) return;
  // Set before the boxes open: a modal box keeps events running, and a late byte or tick must not
  // end the dialog a second time.
  ended_ = true;
  port_.Stop();
  ShowEndBoxes();
  done(machine_->Succeeded() ? QDialog::Accepted : QDialog::Rejected);
}

void PageTransferDialog::ShowEndBoxes() {
  if (machine_->Outcome() == TransferOutcome::Failed)
    platform::MessageBox(this, machine_->FailureText(), QString::fromUtf8(kCommunicationErrorTitle),
                         platform::BoxButtons::Ok, platform::BoxIcon::Warning);
}

void PageTransferDialog::reject() {
  if (!ended_) {
    ended_ = true;
    machine_->Cancel();
    port_.Stop();
  }
  QDialog::reject();
}

}  // namespace v9
