#pragma once
// Whether a polled link's line is free for its next request: the request
// before it has left the PC and its answer has come whole, or can no
// longer come (no byte of it by the latest its first byte could come, or
// not whole by the latest the whole could come; common/link/Wire.h).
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
  // (atTick false) between two.
  void Sent(LinkActions& a, const wire::Exchange& exchange, int baud, bool atTick);
  // Bytes came while the line is busy: the answer has begun.
  void Heard() { heard_ = busy_; }
  // The answer came whole: the line is free. True when a request was
  // waiting: it goes out now.
  bool AnswerWhole(LinkActions& a);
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
  bool Busy() const { return busy_; }
  bool Waiting() const { return waiting_; }

 private:
  void Free(LinkActions& a);
  bool TakeWaiting();

  int timer_;
  bool busy_ = false;
  bool heard_ = false;
  bool waiting_ = false;
  // Since the request was written, at least this long has passed; a
  // request written between two ticks may be followed by a tick at once.
  int elapsedMs_ = 0;
  bool betweenTicks_ = false;
  int firstByteMs_ = 0;
  int wholeMs_ = 0;
  // The timer runs to the first byte's latest moment (else to the whole
  // answer's).
  bool timerToFirstByte_ = false;
};

}  // namespace common::link
