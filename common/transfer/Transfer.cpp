#include "common/transfer/Transfer.h"

namespace common::transfer {

void Transfer::Cancel() {
  if (Finished()) return;
  Finish(TransferOutcome::Cancelled);
}

void Transfer::Finish(TransferOutcome outcome, const QString& failureText) {
  KillAllTimers();
  host_.ClosePort();
  outcome_ = outcome;
  failureText_ = failureText;
}

}  // namespace common::transfer
