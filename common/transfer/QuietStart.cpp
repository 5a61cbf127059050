/*
 * Each step has the quiet-line state fill a set of actions, which is then carried out on the host.
 */
#include "common/transfer/QuietStart.h"

namespace common::transfer {

void QuietStart::Wait(TransferHost& host, int quietMs) {
  common::link::LinkActions a;
  line_.Wait(a, quietMs);
  common::link::CarryOut(a, host);
}

bool QuietStart::Heard(TransferHost& host) {
  // Outside a wait nothing is restarted, and the bytes are left to the caller.
  if (!line_.Waiting()) return false;
  common::link::LinkActions a;
  line_.Heard(a);
  common::link::CarryOut(a, host);
  return true;
}

bool QuietStart::Quiet(int id, TransferHost& host) {
  common::link::LinkActions a;
  if (!line_.Quiet(id, a)) return false;
  common::link::CarryOut(a, host);
  return true;
}

}  // namespace common::transfer
