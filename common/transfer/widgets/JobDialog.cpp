/*
 * Starts a job on the first show and cancels it on close; begun_ and ended_ make both one-time, so
 * a dialog shown again starts nothing.
 */
#include "common/transfer/widgets/JobDialog.h"

namespace common::transfer {

JobDialog::JobDialog(QWidget* parent) : QDialog(parent) {}

JobDialog::~JobDialog() = default;

void JobDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (begun_) return;
  begun_ = true;
  BeginJob();
}

bool JobDialog::EndJob() {
  if (ended_) return false;
  ended_ = true;
  return true;
}

void JobDialog::done(int result) {
  if (EndJob()) CancelJob();
  QDialog::done(result);
}

}  // namespace common::transfer
