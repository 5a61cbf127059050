#pragma once
// A USB serial adapter as the serial control's latency requests meet it
// (platform/SerialLatency.h), installed while the object lives. One that
// honours the ask for low latency runs a latency timer of 1 ms from then
// on and reports it; once the flags go back, its own latency again. One
// that refuses keeps its latency and reports none, as a pseudo-terminal
// does. In front of an ECU emulator on a paced line the emulator's adapter
// takes each new latency ("latency MS" on its stdin). Every request is
// kept, with whether the port's descriptor was still open.
#include <fcntl.h>

#include <QByteArray>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/SerialLatency.h"
#include "tools/emulink/EmulatorProcess.h"

namespace testsupport {

class LowLatencyAdapter {
 public:
  enum class Ask { Honoured, Refused };
  // The port's flags before any request (the low-latency bit clear).
  static constexpr int kFlags = 0x10000040;

  struct Set {
    int flags;
    bool portOpen;
  };

  // `timerSet` is told every latency the adapter takes.
  LowLatencyAdapter(int latencyMs, Ask ask, std::function<void(int ms)> timerSet = {})
      : latencyMs_(latencyMs), ask_(ask), timerSet_(std::move(timerSet)) {
    platform::SetSerialLatencyCallsForTest(
        {[this](const platform::OpenSerialPort&) { return std::optional<int>(flags_); },
         [this](const platform::OpenSerialPort& port, int flags) { return Take(port, flags); },
         [this](const platform::OpenSerialPort&) { return ask_ == Ask::Honoured ? TimerMs() : 0; }});
  }
  // The adapter of `emu`'s paced line.
  LowLatencyAdapter(emulink::EmulatorProcess& emu, int latencyMs, Ask ask)
      : LowLatencyAdapter(latencyMs, ask, [&emu](int ms) {
          emu.Send(QByteArray("latency " + QByteArray::number(ms)).constData());
        }) {}
  ~LowLatencyAdapter() { platform::SetSerialLatencyCallsForTest({}); }
  LowLatencyAdapter(const LowLatencyAdapter&) = delete;
  LowLatencyAdapter& operator=(const LowLatencyAdapter&) = delete;

  bool Honours() const { return ask_ == Ask::Honoured; }
  bool Low() const { return (flags_ & platform::kLowLatencyFlag) != 0; }
  // The latency timer the adapter runs now, and its own.
  int TimerMs() const { return Low() ? 1 : latencyMs_; }
  int OwnLatencyMs() const { return latencyMs_; }
  // The sets from the `from`th on, in order: "ask" (low latency asked
  // for), "back" (kFlags put back with the port still open), "back after
  // the close" or the flags asked for.
  std::string History(std::size_t from = 0) const {
    std::string text;
    for (std::size_t i = from; i < sets.size(); ++i) {
      const Set& s = sets[i];
      if (!text.empty()) text += ", ";
      if (s.flags == (kFlags | platform::kLowLatencyFlag) && s.portOpen) text += "ask";
      else if (s.flags == kFlags) text += s.portOpen ? "back" : "back after the close";
      else text += QByteArray::number(s.flags, 16).toStdString();
    }
    return text;
  }

  // Every set asked for, in order.
  std::vector<Set> sets;

 private:
  bool Take(const platform::OpenSerialPort& port, int flags) {
    sets.push_back({flags, ::fcntl(port.fd, F_GETFD) >= 0});
    if (ask_ == Ask::Refused) return false;
    const bool was = Low();
    flags_ = flags;
    if (Low() != was && timerSet_) timerSet_(TimerMs());
    return true;
  }

  int latencyMs_;
  Ask ask_;
  std::function<void(int)> timerSet_;
  int flags_ = kFlags;
};

}  // namespace testsupport
