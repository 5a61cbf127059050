#pragma once
// The one judge of a polled link's state, whatever the port is doing: only
// a valid frame from the ECU keeps the link alive. Bytes that make no
// valid frame, requests that go out, a port that is closed or cannot be
// opened keep nothing alive.
//
// The link is lost when no valid frame came for the silence the program
// allows (the judge's window timer, which runs whether or not the port is
// open and is never stopped by a request or restarted by a stray byte), or
// when the countdown of requests without a valid frame runs out. While a
// dialog holds the port the judge waits; when the port comes back a link
// that was alive must show a valid frame within the silence from then on,
// whether or not the port opened again.
//
// The judge is fed like the engines it serves: it answers in the engine's
// LinkActions, and the engine carries out the program's own loss (its
// texts, its cleared values, its timers).
#include "common/link/LinkActions.h"

namespace common::link {

// What a program tells its judge.
struct LinkJudgeRules {
  // The window timer the judge runs on.
  int timer = 1;
  // The longest time without a valid frame, in milliseconds; three poll
  // periods when they are longer.
  int silenceMs = 2000;
  // The requests a valid frame allows before the link counts as lost.
  int requestsPerFrame = 20;
};

class LinkJudge {
 public:
  // `countdown` is the program's count of requests still allowed without
  // a valid frame.
  LinkJudge(const LinkJudgeRules& rules, int& countdown) : rules_(rules), countdown_(countdown) {}

  bool Alive() const { return alive_; }
  // The silence allowed at a poll period.
  int SilenceMs(int pollPeriodMs) const;

  // A valid frame came: the link is alive, the countdown starts again and
  // the silence is measured from now.
  void FrameArrived(LinkActions& a, int pollPeriodMs);
  // A request that expects an answer went out: one request less. True
  // when the countdown has run out (it stays at 0): the link is lost.
  bool RequestSent(LinkActions& a);
  // A request that the ECU does not answer went out on the open port: one
  // request less, but the countdown alone loses nothing, and an alive
  // link's silence is measured from now. True when the countdown has run
  // out (it stays at 0).
  bool RequestWithoutAnswer(LinkActions& a, int pollPeriodMs);
  // The judge's timer fired: true when that loses an alive link.
  bool TimerFired(LinkActions& a);
  // The port goes to a dialog: the judge waits.
  void Pause(LinkActions& a) const { a.Kill(rules_.timer); }
  // The port came back from a dialog, open or not: the countdown is
  // `countdown`, and an alive link's silence is measured from now.
  void Resume(int countdown, LinkActions& a, int pollPeriodMs);
  // The program stood still (it heard nothing meanwhile, and sent no
  // request): the silence was not the ECU's, and an alive link's silence
  // is measured from now.
  void StoodStill(LinkActions& a, int pollPeriodMs);

 private:
  // One request less; true when the countdown has run out (it stays at 0).
  bool CountDown();
  void Lose(LinkActions& a);

  LinkJudgeRules rules_;
  int& countdown_;
  bool alive_ = false;
};

}  // namespace common::link
