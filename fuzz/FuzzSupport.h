#pragma once
// What the fuzz targets share: a reader over the fuzzer's bytes, the script
// of events a fed machine gets from them, timers that only record, a serial
// control without a device, and the check that stops the run.
//
// A machine target reads its input as a script of events. After a few
// set-up bytes (the target's own), each event starts with one byte:
//   0x00..0xBF  the next (b % 64) + 1 input bytes arrive at the port;
//   0xC0..0xEF  a running timer fires (the (b - 0xC0)-th of those running,
//               counted round; nothing when none runs);
//   0xF0..0xFF  an event of the target's own (b - 0xF0), such as the user
//               cancelling or the device going away.
// Timers fire only while they run, as the window's timers do.
#include <QByteArray>
#include <QCoreApplication>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <map>
#include <new>
#include <string_view>
#include <vector>

#include "platform/CommControl.h"

namespace fuzzsupport {

// Stops the run with a message when `ok` is false: the fuzzer reports the
// input as a crash.
#define FUZZ_CHECK(ok)                                                          \
  do {                                                                          \
    if (!(ok)) {                                                                \
      std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #ok); \
      std::abort();                                                             \
    }                                                                           \
  } while (0)

// Two texts are equal; when not, the first line that differs goes to
// stderr (for the report of a failed check).
// Makes `frame` again as a copy of `pristine`, in its own storage: a frame
// holds link flags, which only their engine may assign.
template <class Frame>
Frame& RemakeAs(Frame& frame, const Frame& pristine) {
  frame.~Frame();
  return *new (&frame) Frame(pristine);
}

inline bool SameText(std::string_view a, std::string_view b) {
  if (a == b) return true;
  size_t at = 0, line = 1;
  while (at < a.size() && at < b.size() && a[at] == b[at]) {
    if (a[at] == '\n') ++line;
    ++at;
  }
  auto lineAround = [at](std::string_view t) {
    const size_t from = t.rfind('\n', at == 0 ? 0 : at - 1);
    const size_t start = from == std::string_view::npos ? 0 : from + 1;
    return t.substr(start, t.find('\n', at) - start);
  };
  const std::string_view la = lineAround(a), lb = lineAround(b);
  std::fprintf(stderr, "texts differ at line %zu:\n  %.*s\n  %.*s\n", line, static_cast<int>(la.size()),
               la.data(), static_cast<int>(lb.size()), lb.data());
  return false;
}

// Whether this input is one of the share, one in `n`, that also pays for
// a target's costly checks (a whole store compared, a whole file written
// and read back): chosen by a hash of its bytes, so a replay of the input
// makes the same checks.
inline bool OneIn(const std::uint8_t* data, std::size_t size, std::uint32_t n) {
  std::uint32_t hash = 2166136261u;
  for (std::size_t i = 0; i < size; ++i) hash = (hash ^ data[i]) * 16777619u;
  return (hash ^ (hash >> 16)) % n == 0;
}

// Qt's string and port code wants an application object.
inline void EnsureApplication() {
  static int argc = 1;
  static char name[] = "fuzz";
  static char* argv[] = {name, nullptr};
  if (!QCoreApplication::instance()) new QCoreApplication(argc, argv);
}

class FuzzInput {
 public:
  FuzzInput(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  bool Empty() const { return pos_ >= size_; }
  std::size_t Left() const { return size_ - pos_; }
  // 0 once the input is used up.
  std::uint8_t Byte() { return Empty() ? 0 : data_[pos_++]; }
  std::uint16_t Word() { return static_cast<std::uint16_t>(Byte() | Byte() << 8); }
  std::int32_t Int32() {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(Byte()) << (8 * i);
    return static_cast<std::int32_t>(v);
  }
  // Up to n of the next bytes.
  std::vector<std::uint8_t> Bytes(std::size_t n) {
    n = n < Left() ? n : Left();
    std::vector<std::uint8_t> out(data_ + pos_, data_ + pos_ + n);
    pos_ += n;
    return out;
  }
  std::string_view Rest() {
    std::string_view out(reinterpret_cast<const char*>(data_ + pos_), Left());
    pos_ = size_;
    return out;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

// Timers by id with their periods, as a window keeps them.
class FuzzTimers {
 public:
  void Set(int id, int ms) { running_[id] = ms; }
  void Kill(int id) { running_.erase(id); }
  bool Running(int id) const { return running_.count(id) != 0; }
  bool AnyRunning() const { return !running_.empty(); }
  // The n-th running timer counted round, or -1 when none runs.
  int Pick(int n) const {
    if (running_.empty()) return -1;
    auto it = running_.begin();
    std::advance(it, n % static_cast<int>(running_.size()));
    return it->first;
  }

 private:
  std::map<int, int> running_;
};

// One event of the script.
struct Event {
  enum Kind { Bytes, Timer, Own, End } kind = End;
  std::vector<std::uint8_t> bytes;  // Bytes
  int timer = -1;                   // Timer: the id, -1 when none ran
  int own = 0;                      // Own: 0..15
};

inline Event NextEvent(FuzzInput& in, const FuzzTimers& timers) {
  Event e;
  if (in.Empty()) return e;
  const std::uint8_t b = in.Byte();
  if (b < 0xC0) {
    e.kind = Event::Bytes;
    e.bytes = in.Bytes(static_cast<std::size_t>(b % 64) + 1);
  } else if (b < 0xF0) {
    e.kind = Event::Timer;
    e.timer = timers.Pick(b - 0xC0);
  } else {
    e.kind = Event::Own;
    e.own = b - 0xF0;
  }
  return e;
}

// A serial control whose port `openPort` opens (0: none does) and whose
// peer is the fuzzer. Every written byte is kept.
class FuzzComm : public platform::CommControl {
 public:
  int openPort = 1;
  QByteArray written;

  void Deliver(const std::vector<std::uint8_t>& bytes) {
    if (!open_) return;  // nothing arrives at a closed port
    rx_.append(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
    NotifyReceived();
  }
  // The device of the open port goes away: the control closes the port.
  void Remove() {
    if (!open_) return;
    open_ = false;
    rx_.clear();
    NotifyRemoved();
  }

 protected:
  bool DoOpen(int port) override {
    if (port != openPort) return false;
    open_ = true;
    return true;
  }
  void DoClose() override {
    open_ = false;
    rx_.clear();
  }
  bool DoIsOpen() const override { return open_; }
  int DoBytesAvailable() const override { return static_cast<int>(rx_.size()); }
  QByteArray DoRead(int n) override {
    QByteArray out = rx_.left(n);
    rx_.remove(0, n);
    return out;
  }
  bool DoWrite(const QByteArray& bytes) override {
    if (written.size() < 1 << 20) written += bytes;
    return true;
  }

 private:
  bool open_ = false;
  QByteArray rx_;
};

// 40 axis values from the input: a start and a step (saturating at the
// 32-bit range), then one entry set anywhere to put the axis out of order:
// index `at` takes the value as it is (at 0..count-1), or a value near the
// top (at 64..) or the bottom (at 128..) of the 32-bit range.
inline void FillAxis(FuzzInput& in, std::int32_t* axis, int count = 40) {
  const std::int64_t first = in.Int32();
  const std::int64_t step = static_cast<std::int16_t>(in.Word());
  for (int k = 0; k < count; ++k) {
    const std::int64_t v = first + k * step;
    axis[k] = static_cast<std::int32_t>(v < INT32_MIN ? INT32_MIN : v > INT32_MAX ? INT32_MAX : v);
  }
  const std::uint8_t at = in.Byte();
  const std::int32_t value = in.Int32();
  const std::int32_t near = value & 0xFFFF;
  if (at < count)
    axis[at] = value;
  else if (at >= 64 && at < 64 + count)
    axis[at - 64] = INT32_MAX - near;
  else if (at >= 128 && at < 128 + count)
    axis[at - 128] = INT32_MIN + near;
}

// The counts (any small value, negative ones included) and the axes of a
// table from the input.
template <class Table>
void FillCountsAndAxes(FuzzInput& in, Table& t) {
  t.ColumnCount = static_cast<std::int8_t>(in.Byte());
  t.RowCount = static_cast<std::int8_t>(in.Byte());
  FillAxis(in, t.ColumnAxis);
  FillAxis(in, t.RowAxis);
}

// The bytes of an object, to compare a whole structure before and after.
template <class T>
std::vector<std::uint8_t> BytesOf(const T& object) {
  const auto* p = reinterpret_cast<const std::uint8_t*>(&object);
  return std::vector<std::uint8_t>(p, p + sizeof(T));
}

// The byte ranges of an object a reader must leave alone: those a probe
// left at `fill` (start, length).
using Ranges = std::vector<std::pair<size_t, size_t>>;
inline Ranges UntouchedRanges(const std::vector<std::uint8_t>& probe, std::uint8_t fill) {
  Ranges out;
  for (size_t i = 0; i < probe.size();) {
    if (probe[i] != fill) {
      ++i;
      continue;
    }
    size_t j = i;
    while (j < probe.size() && probe[j] == fill) ++j;
    out.emplace_back(i, j - i);
    i = j;
  }
  return out;
}
// Every byte of those ranges of `object` still holds `fill`.
// memcmp rather than a loop over the bytes: the fuzzer traces every
// comparison the target makes itself.
template <class T>
bool RangesHold(const T& object, const Ranges& ranges, std::uint8_t fill) {
  static std::vector<std::uint8_t> filled;
  if (filled.size() != sizeof(T) || filled[0] != fill) filled.assign(sizeof(T), fill);
  const auto* p = reinterpret_cast<const std::uint8_t*>(&object);
  for (auto [start, length] : ranges)
    if (std::memcmp(p + start, filled.data() + start, length) != 0) return false;
  return true;
}

// Two objects hold the same bytes (for structures without a comparison of
// their own; copies are made by assignment, which copies every byte).
template <class T>
bool SameBytes(const T& a, const T& b) {
  return std::memcmp(static_cast<const void*>(&a), static_cast<const void*>(&b), sizeof(T)) == 0;
}

}  // namespace fuzzsupport
