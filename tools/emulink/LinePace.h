#pragma once
// An emulator's own account of the time its paced line took, on its clock:
// every run of bytes that went on the line (what the PC wrote in one
// write, or one answer of the ECU's) against the moment the last of them
// was at the far end (fed to the answering logic, or written to the
// pseudo-terminal for the PC). A line at a baud rate carries a run of n
// bytes in no less than n * 10 bit times; a line that hands bytes over at
// once does it in next to none. The report says how many runs were timed
// and the quickest of them as a share of its line time.
#include <QByteArray>
#include <chrono>
#include <deque>
#include <string>

namespace emulink {

class LinePace {
 public:
  using Time = std::chrono::nanoseconds;  // from any fixed moment
  enum Direction { kToEcu, kToPc };

  explicit LinePace(int baudRate) : baud_(baudRate) {}

  // `count` bytes went on the line in `d` at `at`, behind those before.
  void Sent(Direction d, qsizetype count, Time at);
  // The next `count` bytes of `d` are at the far end at `at`.
  void Arrived(Direction d, qsizetype count, Time at);
  // What is on its way is dropped (the cable pulled): none of it is timed.
  void Clear();

  // The runs timed so far and the quickest as a share of its line time
  // (none timed: 0).
  int Runs() const { return runs_; }
  double Quickest() const { return runs_ > 0 ? quickest_ : 0.0; }
  // "paced N, quickest R", R with three decimals.
  std::string Report() const;

 private:
  struct Run {
    Time at;
    qsizetype count;
    qsizetype endsAt;  // the direction's byte count once the run is over
  };
  struct Way {
    std::deque<Run> runs;
    qsizetype sent = 0;
    qsizetype arrived = 0;
  };

  int baud_;
  Way ways_[2];
  int runs_ = 0;
  double quickest_ = 0.0;
};

}  // namespace emulink
