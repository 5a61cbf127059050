#include "common/transfer/widgets/TransferDialog.h"

namespace common::transfer {

TransferDialog::TransferDialog(int inBufferSize, const MachineMaker& make, QWidget* parent)
    : QDialog(parent),
      port_(
          inBufferSize,
          [this](const std::uint8_t* data, std::size_t count) {
            if (!machine_ || ended_) return;
            machine_->OnBytes(data, count);
            AfterEvent();
          },
          [this](int id) {
            if (!machine_ || ended_) return;
            machine_->OnTimer(id);
            AfterEvent();
          }),
      machine_(make(port_)) {
  setModal(true);
}

TransferDialog::~TransferDialog() {
  if (machine_ && !machine_->Finished()) machine_->Cancel();
  port_.Stop();
}

void TransferDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (begun_) return;
  begun_ = true;
  ShowProgress();
  machine_->Begin();
  AfterEvent();
}

void TransferDialog::AfterEvent() {
  ShowProgress();
  if (ended_ || !machine_->Finished()) return;
  ended_ = true;
  port_.Stop();
  ShowEndMessage();
  done(machine_->Succeeded() ? QDialog::Accepted : QDialog::Rejected);
}

void TransferDialog::reject() {
  if (!ended_) {
    ended_ = true;
    machine_->Cancel();
    port_.Stop();
  }
  QDialog::reject();
}

}  // namespace common::transfer
