#pragma once
// The wait for a quiet line before a transfer's first request. When a
// dialog takes the port over from the live link, the answer to the link's
// last request may still be on the line or held in the adapter: dropping
// what the port holds is not enough, for the rest of it comes after. The
// request goes out only once no byte has come for the line's quiet time
// (the longest exchange the link may have left, common/link/Wire.h); then
// what the port holds is dropped, and the request may go out.
//
// Fed like the machines that use it: its timer runs through their
// LinkActions.
#include "common/link/LinkActions.h"

namespace common::link {

class QuietLine {
 public:
  explicit QuietLine(int timer) : timer_(timer) {}

  // The wait begins: the line is quiet once `quietMs` pass without a byte.
  void Wait(LinkActions& a, int quietMs);
  // Bytes came: while waiting, the wait begins again.
  void Heard(LinkActions& a);
  // Timer `id` fired: true when that ended the wait; the actions then drop
  // what the port holds, and the request may go out with them.
  bool Quiet(int id, LinkActions& a);
  bool Waiting() const { return waiting_; }

 private:
  int timer_;
  int quietMs_ = 0;
  bool waiting_ = false;
};

}  // namespace common::link
