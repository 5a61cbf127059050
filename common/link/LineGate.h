#pragma once
// Whether a polled link's line is free for its next request: the request
// before it has left the PC and its answer has come (a valid frame), or
// can no longer come: no byte of it by the latest its first byte could
// come, or the line quiet for the gap that ends an answer after the last
// byte heard (common/link/Wire.h). An answer that comes broken or long is
// thus waited out to its end, and the next answer starts on a quiet line.
// An answer shorter than asked for is waited for as long as any adapter
// may hold its rest; when the rest comes, the gap between the parts shows
// the adapter's hold (wire::HoldAfterGap): the gate tells it (Heard's
// answer), for the port to keep, and every later wait counts it.
//
// A poll tick that finds the line busy leaves its request waiting, and it
// goes out the moment the line is free. The poll period thus becomes the
// shortest time between requests: a period shorter than the wire's time
// never makes requests queue behind each other, and an answer still coming
// is never cut by the next request.
//
// The gate learns the time from the poll ticks (each at least a given time
// after the one before) and from its own window timer, which it runs
// through the engine's LinkActions for the moments between ticks.
#include "common/link/LinkActions.h"
#include "common/link/Wire.h"

namespace common::link {

class LineGate {
 public:
  // `timer`: the gate's window timer.
  explicit LineGate(int timer) : timer_(timer) {}

  // A request of `exchange` has been written at `baud`, at a poll tick or
  // (atTick false) between two, on a line whose adapter holds bytes
  // `holdMs` (common/link/Wire.h), at `atMs` on the host's clock
  // (negative: not known). Whatever comes after it, the line is free once
  // the whole answer could have come through any adapter and the gap that
  // ends it has passed (AnswerEndMs): bytes that keep coming (a line that
  // never goes quiet) do not hold the next request back past that.
  void Sent(LinkActions& a, const wire::Exchange& exchange, int baud, int holdMs, bool atTick, long long atMs = -1);
  // That end of the wait for an answer, from the request's writing.
  static int AnswerEndMs(const wire::Exchange& exchange, int baud);
  // `count` bytes came, at `atMs` on the host's clock (negative: not
  // known), on a line whose hold is known as `holdMs`: while the line is
  // busy, it is free once they are followed by the gap that ends an
  // answer. The answer: the longer hold they showed (two parts of one
  // answer heard further apart than it), else 0.
  int Heard(LinkActions& a, int count, long long atMs, int holdMs);
  // A valid answer came: the line is free. True when a request was
  // waiting: it goes out now.
  bool AnswerCame(LinkActions& a);
  // A poll tick came, at least `sinceTickMs` after the one before.
  void Ticked(LinkActions& a, int sinceTickMs);
  // A tick's request: true when it may go out now; otherwise it waits for
  // the line.
  bool MayRequest();
  // The gate's timer fired: true when a waiting request goes out now.
  bool TimerFired(LinkActions& a);
  // The port closed: nothing is on the line any more, nothing waits.
  void Clear(LinkActions& a);

  int Timer() const { return timer_; }
  bool Waiting() const { return waiting_; }

 private:
  void Free(LinkActions& a);
  bool TakeWaiting();

  int timer_;
  int holdMs_ = wire::kLeastHoldMs;
  bool busy_ = false;
  bool heard_ = false;
  bool waiting_ = false;
  int baud_ = 0;
  int firstByteMs_ = 0;
  // The answer's length and what of it has come, when last.
  int replyBytes_ = 0;
  int heardBytes_ = 0;
  long long lastHeardMs_ = -1;
  // When the request was written and when the line is free at the latest
  // (-1: not known).
  long long sentAtMs_ = -1;
  int endMs_ = 0;
  // Since the request was written, at least this long has passed; a
  // request written between two ticks may be followed by a tick at once.
  int elapsedMs_ = 0;
  bool betweenTicks_ = false;
};

}  // namespace common::link
