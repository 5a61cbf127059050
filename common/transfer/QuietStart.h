#pragma once
// A transfer's wait for a quiet line before its first request
// (common/link/QuietLine.h), on the dialog's port and timers.
#include "common/link/QuietLine.h"
#include "common/transfer/Transfer.h"

namespace common::transfer {

class QuietStart {
 public:
  explicit QuietStart(int timer) : line_(timer) {}

  // The port has opened: the line is quiet once `quietMs` pass without a
  // byte.
  void Wait(TransferHost& host, int quietMs);
  // Bytes came: while waiting, the wait begins again, and true: they are
  // what was left on the line, no answer of the transfer's.
  bool Heard(TransferHost& host);
  // Timer `id` fired: true when that ended the wait. What the port held is
  // dropped; the first request may go out.
  bool Quiet(int id, TransferHost& host);
  bool Waiting() const { return line_.Waiting(); }

 private:
  common::link::QuietLine line_;
};

}  // namespace common::transfer
