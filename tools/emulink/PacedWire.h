#pragma once
// A serial line at a baud rate between the PC and the ECU, with a USB
// serial adapter at the PC's end, as a fed machine: bytes go in with the
// moment they were sent, and come out at the moments the other end has
// them.
//
// Every byte takes 10 bit times (start, 8 data, stop) and the bytes of a
// direction follow each other. What the PC sends reaches the ECU a byte at
// a time, each once its last bit is in. What the ECU sends is held by the
// adapter and handed to the PC in bursts: as soon as 62 bytes are waiting,
// or when its latency timer runs out, counted from the first byte held. A
// latency of 0 hands every byte over as it arrives. An ECU may be slower
// than its line: then each of its bytes follows the one before no sooner
// than the ECU's own byte time.
#include <QByteArray>
#include <algorithm>
#include <chrono>
#include <deque>
#include <optional>

namespace emulink {

class PacedWire {
 public:
  using Time = std::chrono::nanoseconds;  // from any fixed moment
  static constexpr int kBitsPerByte = 10;
  static constexpr int kAdapterBurst = 62;

  PacedWire(int baudRate, int latencyMs);

  // The time one byte takes on the line.
  Time ByteTime() const { return byteTime_; }
  // The ECU puts a byte on the line every `perByte` at the fastest (never
  // faster than the line carries them).
  void SetEcuByteTime(Time perByte) { ecuByteTime_ = std::max(byteTime_, perByte); }

  // The adapter's latency timer becomes `latencyMs` (as a driver sets it
  // when the PC asks for low latency): what it holds now and after goes
  // once that long has run out since its first byte came.
  void SetLatency(int latencyMs) { latency_ = std::chrono::milliseconds(std::max(0, latencyMs)); }

  // The PC sent `bytes` at `now`; they go on the line after those before.
  void PcSends(const QByteArray& bytes, Time now);
  // The PC's bytes that have reached the ECU by `now`, taken off the line.
  QByteArray EcuReceives(Time now);

  // The ECU sent `bytes` at `now`.
  void EcuSends(const QByteArray& bytes, Time now);
  // What the adapter has handed to the PC by `now`.
  QByteArray PcReceives(Time now);

  // The next moment either receive gives more (none: nothing on its way).
  std::optional<Time> NextChange() const;
  // Nothing on its way in either direction.
  bool Quiet() const { return toEcu_.empty() && toPc_.empty() && held_.isEmpty(); }
  // Nothing of the ECU's on its way to the PC (on the line or held by the
  // adapter).
  bool ToPcQuiet() const { return toPc_.empty() && held_.isEmpty(); }
  // Drops whatever is on its way (the cable pulled).
  void Clear();

 private:
  struct OnLine {
    char byte;
    Time in;  // the moment its last bit is in at the far end
  };
  // Each byte's last bit is in a byte time after it began, and it begins
  // `spacing` after the one before began at the soonest.
  static void Append(std::deque<OnLine>& line, std::optional<Time>& lastIn, const QByteArray& bytes, Time now,
                     Time byteTime, Time spacing);
  std::optional<Time> NextHandOver() const;

  Time byteTime_;
  Time ecuByteTime_;
  Time latency_;
  std::deque<OnLine> toEcu_, toPc_;
  // The moment the last byte of each direction was in (none yet: nothing).
  std::optional<Time> lastToEcu_, lastToPc_;
  QByteArray held_;  // in the adapter
  Time firstHeld_{};
};

}  // namespace emulink
