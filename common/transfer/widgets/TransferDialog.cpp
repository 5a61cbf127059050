/*
 * Drives a transfer machine from port events: received bytes and timer ticks go to machine_, then
 * AfterEvent refreshes the display and looks for the end. A finished machine and a closed dialog
 * both pass through EndJob, so only the first of them acts. port_ is declared before machine_, so
 * the machine is built on an existing port and destroyed before it.
 */
#include "common/transfer/widgets/TransferDialog.h"

#include <QProgressBar>
#include <algorithm>

namespace common::transfer {

TransferDialog::TransferDialog(int inBufferSize, const MachineMaker& make, QWidget* parent)
    : JobDialog(parent),
      port_(
          inBufferSize,
          [this](const std::uint8_t* data, std::size_t count) {
            // machine_ is still null while the maker runs; after the end, late bytes are dropped.
            if (!machine_ || JobEnded()) return;
            machine_->OnBytes(data, count);
            AfterEvent();
          },
          [this](int id) {
            if (!machine_ || JobEnded()) return;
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

QProgressBar* TransferDialog::AddBar(const QRect& geometry, std::function<int()> maximum,
                                     std::function<int()> position) {
  auto* bar = new QProgressBar(this);
  bar->setGeometry(geometry);
  bar->setTextVisible(false);
  bar->setRange(0, maximum());
  bar->setValue(0);
  bars_.push_back({bar, std::move(maximum), std::move(position)});
  return bar;
}

void TransferDialog::ShowProgress() {
  if (caption_) setWindowTitle(caption_());
  for (const Bar& b : bars_) {
    b.bar->setRange(0, b.maximum());
    // The range is set first because the clamp uses the bar's new maximum.
    b.bar->setValue(std::clamp(b.position(), 0, b.bar->maximum()));
  }
}

void TransferDialog::BeginJob() {
  ShowProgress();
  machine_->Begin();
  AfterEvent();
}

void TransferDialog::AfterEvent() {
  ShowProgress();
  // EndJob comes before the message, so events arriving while a box is open are ignored and done()
  // does not cancel.
  if (!machine_->Finished() || !EndJob()) return;
  port_.Stop();
  ShowEndMessage();
  done(machine_->Succeeded() ? QDialog::Accepted : QDialog::Rejected);
}

void TransferDialog::CancelJob() {
  machine_->Cancel();
  port_.Stop();
}

}  // namespace common::transfer
