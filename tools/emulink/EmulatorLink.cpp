#include "tools/emulink/EmulatorLink.h"

#include "platform/Counts.h"
#include "tools/emulink/LinePace.h"
#include "tools/emulink/PacedWire.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <random>
#include <utility>
#include <stdlib.h>
#include <string_view>
#include <termios.h>
#include <unistd.h>

namespace emulink {

namespace {

volatile sig_atomic_t gUnplug = 0, gPlug = 0, gQuit = 0;

void OnSignal(int sig) {
  if (sig == SIGUSR1) gUnplug = 1;
  else if (sig == SIGUSR2) gPlug = 1;
  else gQuit = 1;
}

// The ECU's end of the line: a pseudo-terminal master, with a slave
// descriptor of our own that keeps the line up (no hang-up on the master)
// while the program has its port closed, and makes it raw from the start.
class Pty {
 public:
  ~Pty() { Close(); }
  bool Open() {
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0) return Fail();
    const char* name = ::ptsname(master_);
    if (!name) return Fail();
    slavePath_ = name;
    slave_ = ::open(name, O_RDWR | O_NOCTTY);
    if (slave_ < 0) return Fail();
    termios tio{};
    if (::tcgetattr(slave_, &tio) == 0) {
      ::cfmakeraw(&tio);
      ::tcsetattr(slave_, TCSANOW, &tio);
    }
    ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
    return true;
  }
  void Close() {
    if (slave_ >= 0) ::close(slave_);
    if (master_ >= 0) ::close(master_);
    slave_ = master_ = -1;
  }
  bool IsOpen() const { return master_ >= 0; }
  int Fd() const { return master_; }
  const std::string& SlavePath() const { return slavePath_; }

 private:
  bool Fail() {
    Close();
    return false;
  }
  int master_ = -1, slave_ = -1;
  std::string slavePath_;
};

// Points the link at the device in one step (a new link renamed over it).
bool PointLink(const std::string& link, const std::string& target) {
  const std::string tmp = link + ".new";
  ::unlink(tmp.c_str());
  if (::symlink(target.c_str(), tmp.c_str()) != 0) return false;
  return ::rename(tmp.c_str(), link.c_str()) == 0;
}

bool Plug(const char* name, Pty& pty, const LinkOptions& o) {
  if (!pty.Open()) {
    std::fprintf(stderr, "%s: cannot open a pseudo-terminal: %s\n", name, std::strerror(errno));
    return false;
  }
  if (!o.link.empty() && !PointLink(o.link, pty.SlavePath())) {
    std::fprintf(stderr, "%s: cannot link %s: %s\n", name, o.link.c_str(), std::strerror(errno));
    return false;
  }
  return true;
}

void Unplug(Pty& pty, const LinkOptions& o) {
  if (!o.link.empty()) ::unlink(o.link.c_str());
  pty.Close();
}

}  // namespace

const char* OptionValue(const char* arg, const char* name) {
  const size_t n = std::strlen(name);
  return std::strncmp(arg, name, n) == 0 && arg[n] == '=' ? arg + n + 1 : nullptr;
}

namespace {
// The --fail mode of the endless bytes: "endless-after:N".
constexpr std::string_view kEndlessAfter = "endless-after:";

// The rest of `text` after `prefix`, or nullptr when `text` does not begin
// with it.
const char* AfterPrefix(const std::string& text, std::string_view prefix) {
  return text.compare(0, prefix.size(), prefix) == 0 ? text.c_str() + prefix.size() : nullptr;
}

// A whole decimal number from `low` to `high`.
bool ParseNumber(const char* text, int low, int high, int& value) {
  char* end = nullptr;
  const long v = std::strtol(text, &end, 10);
  if (end == text || *end != '\0' || v < low || v > high) return false;
  value = static_cast<int>(v);
  return true;
}
}  // namespace

bool ParseLinkFailure(const std::string& mode, LinkOptions& o) {
  const char* count = AfterPrefix(mode, kEndlessAfter);
  return count && ParseNumber(count, 0, platform::kCountCeiling, o.endlessAfter);
}

namespace {
// Stray bytes without end at a line's pace once started: each turn of the
// loop gets those whose time has come since the start.
class EndlessBytes {
 public:
  using Clock = std::chrono::steady_clock;
  explicit EndlessBytes(int baud) : bytesPerSecond_((baud > 0 ? baud : 19200) / 10) {}
  bool Running() const { return running_; }
  bool Start(Clock::time_point now) {
    if (running_) return false;
    running_ = true;
    since_ = now;
    sent_ = 0;
    return true;
  }
  bool Stop() { return std::exchange(running_, false); }
  QByteArray Due(Clock::time_point now) {
    if (!running_) return {};
    const long long due = std::chrono::duration_cast<std::chrono::microseconds>(now - since_).count() *
                          bytesPerSecond_ / 1000000;
    // A loop that fell behind does not catch up in one burst.
    const long long n = std::min<long long>(due - sent_, kMostAtOnce);
    sent_ = std::max(sent_ + n, due - kMostAtOnce);
    return n > 0 ? QByteArray(static_cast<qsizetype>(n), kStrayByte) : QByteArray();
  }

 private:
  static constexpr char kStrayByte = 0x55;
  static constexpr long long kMostAtOnce = 4096;
  long long bytesPerSecond_;
  bool running_ = false;
  Clock::time_point since_{};
  long long sent_ = 0;
};
}  // namespace

bool ParseLinkOption(const std::string& arg, LinkOptions& o) {
  if (const char* v = OptionValue(arg.c_str(), "--baud")) return ParseNumber(v, 300, 1000000, o.baud);
  if (const char* v = OptionValue(arg.c_str(), "--latency")) return ParseNumber(v, 0, 255, o.latencyMs);
  if (const char* v = OptionValue(arg.c_str(), "--link")) o.link = v;
  else if (const char* v = OptionValue(arg.c_str(), "--path-file")) o.pathFile = v;
  else if (arg == "--log") o.log = true;
  else if (arg == "--stdin") o.stdinControl = true;
  else return false;
  return true;
}

namespace {

using Clock = std::chrono::steady_clock;

// A turn of the loop waits this long for the pseudo-terminal or stdin when
// nothing is due sooner.
constexpr auto kIdleTurn = std::chrono::milliseconds(200);
// The turn of a loop with bytes to pace out: split answers, endless bytes,
// or a stuck ECU's wait until what it sent has reached the PC.
constexpr auto kBusyTurn = std::chrono::milliseconds(2);
// A split answer goes out in pieces of 1 to this many bytes, their lengths
// drawn from a generator with a fixed seed, the same for every run.
constexpr int kMostSplitPiece = 5;
constexpr unsigned kSplitSeed = 7;
// The stdin line that sets the adapter's latency timer: "latency MS".
constexpr std::string_view kLatencyCommand = "latency ";
constexpr int kMostLatencyMs = 255;

// The loop RunLink runs, a step of a turn for each of its parts.
class LinkLoop {
 public:
  LinkLoop(const char* name, const LinkOptions& o, const EcuLogic& ecu)
      : name_(name), o_(o), ecu_(ecu), pace_(o.baud), stdinOpen_(o.stdinControl), endless_(o.baud) {
    if (o.baud > 0) wire_.emplace(o.baud, o.latencyMs);
  }

  int Run() {
    CatchSignals();
    if (!Plug(name_, pty_, o_)) return 1;
    ShowDevice();
    if (o_.endlessAfter == 0) StartEndless();
    while (!gQuit) {
      const Turn turn = BeginTurn();
      TakePlugSignals();
      if (!WaitForEvents(turn)) break;
      ReadFromPc();
      PassToEcu();
      StartEndlessWhenDelivered(Clock::now());
      TakeEcuBytes();
      SendAnswer();
      HandToPc();
      ReadStdin();
    }
    Unplug(pty_, o_);
    return 0;
  }

 private:
  // The moment a turn began and until when the answers are held back.
  struct Turn {
    Clock::time_point now, readyAt;
    bool held;
  };

  static PacedWire::Time WireNow() {
    return std::chrono::duration_cast<PacedWire::Time>(Clock::now().time_since_epoch());
  }

  static void CatchSignals() {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    struct sigaction sa {};
    sa.sa_handler = OnSignal;
    for (int s : {SIGUSR1, SIGUSR2, SIGINT, SIGTERM}) ::sigaction(s, &sa, nullptr);
    ::signal(SIGPIPE, SIG_IGN);
  }

  // The device to open, as the first stdout line and into the path file.
  void ShowDevice() const {
    const std::string shown = o_.link.empty() ? pty_.SlavePath() : o_.link;
    std::printf("%s\n", shown.c_str());
    if (o_.pathFile.empty()) return;
    if (FILE* f = std::fopen(o_.pathFile.c_str(), "w")) {
      std::fprintf(f, "%s\n", shown.c_str());
      std::fclose(f);
    }
  }

  Turn BeginTurn() const {
    const auto now = Clock::now();
    const auto readyAt = std::max(holdUntil_, nextByte_);
    return {now, readyAt, now < readyAt};
  }

  // An unplug empties the line and stops what a stuck ECU sends.
  void TakePlugSignals() {
    if (gUnplug) {
      gUnplug = 0;
      Unplug(pty_, o_);
      out_.clear();
      handed_.clear();
      if (wire_) wire_->Clear();
      pace_.Clear();
      endless_.Stop();
      stuckAfterMs_ = -1;
      std::printf("unplugged\n");
    }
    if (gPlug) {
      gPlug = 0;
      if (!pty_.IsOpen() && Plug(name_, pty_, o_)) std::printf("plugged %s\n", pty_.SlavePath().c_str());
    }
  }

  // Waits for the pseudo-terminal or stdin, or until something is due;
  // false when the wait itself failed.
  bool WaitForEvents(const Turn& turn) {
    int n = 0;
    ptyIndex_ = inIndex_ = -1;
    if (pty_.IsOpen()) {
      ptyIndex_ = n;
      const bool writing = wire_ ? !handed_.isEmpty() : !out_.isEmpty() && !turn.held;
      fds_[n++] = pollfd{pty_.Fd(), static_cast<short>(POLLIN | (writing ? POLLOUT : 0)), 0};
    }
    if (stdinOpen_) {
      inIndex_ = n;
      fds_[n++] = pollfd{STDIN_FILENO, POLLIN, 0};
    }
    const std::chrono::nanoseconds timeout = TurnTimeout(turn);
    const timespec ts{static_cast<time_t>(timeout.count() / 1000000000),
                      static_cast<long>(timeout.count() % 1000000000)};
    const int ready = ::ppoll(fds_, static_cast<nfds_t>(n), &ts, nullptr);
    return ready >= 0 || errno == EINTR;
  }

  std::chrono::nanoseconds TurnTimeout(const Turn& turn) const {
    const bool busy = (o_.split && !out_.isEmpty()) || endless_.Running() || stuckAfterMs_ >= 0;
    std::chrono::nanoseconds timeout = busy ? kBusyTurn : kIdleTurn;
    if (turn.held) timeout = std::min<std::chrono::nanoseconds>(timeout, turn.readyAt - turn.now);
    if (wire_)
      if (const auto next = wire_->NextChange())
        timeout = std::min(timeout, std::max(std::chrono::nanoseconds(0), *next - WireNow()));
    return timeout;
  }

  bool Ready(int index, short events) const { return index >= 0 && (fds_[index].revents & events); }

  // What the PC wrote: onto the paced line, or straight to the logic.
  void ReadFromPc() {
    if (!Ready(ptyIndex_, POLLIN)) return;
    char buf[4096];
    const ssize_t got = ::read(pty_.Fd(), buf, sizeof buf);
    if (wire_) {
      if (got <= 0) return;
      // The PC wrote while an answer of the ECU's had still to reach it:
      // the request did not wait for a quiet line.
      if (o_.log && (!out_.isEmpty() || !handed_.isEmpty() || !wire_->ToPcQuiet())) std::printf("spoke over a reply\n");
      const PacedWire::Time at = WireNow();
      wire_->PcSends(QByteArray(buf, static_cast<int>(got)), at);
      pace_.Sent(LinePace::kToEcu, got, at);
    } else if (got > 0) {
      Feed(QByteArray(buf, static_cast<int>(got)));
    } else {
      AfterFeed();
    }
  }

  // The PC's bytes that have crossed the paced line, to the logic.
  void PassToEcu() {
    if (!wire_ || !pty_.IsOpen()) return;
    const PacedWire::Time at = WireNow();
    if (const QByteArray arrived = wire_->EcuReceives(at); !arrived.isEmpty()) {
      pace_.Arrived(LinePace::kToEcu, arrived.size(), at);
      Feed(arrived);
    }
  }

  // The PC's bytes to the answering logic; an ECU stuck sending takes
  // nothing in.
  void Feed(const QByteArray& bytes) {
    if (endless_.Running()) return;
    const QByteArray answer = ecu_.feed(bytes);
    out_ += answer;
    if (!answer.isEmpty() && o_.endlessAfter > 0 && ++answers_ == o_.endlessAfter) StartEndless();
    AfterFeed();
    if (const int ms = ecu_.stuckSending ? ecu_.stuckSending() : -1; ms >= 0) stuckAfterMs_ = ms;
  }

  void AfterFeed() {
    if (ecu_.afterFeed) ecu_.afterFeed();
    if (const int ms = ecu_.holdMs ? ecu_.holdMs() : 0; ms > 0)
      holdUntil_ = Clock::now() + std::chrono::milliseconds(ms);
  }

  void StartEndless() {
    if (endless_.Start(Clock::now()) && o_.log) std::printf("endless\n");
  }

  // The stream a stuck ECU starts once what it sent before has reached the
  // PC and `stuckAfterMs_` more have passed.
  void StartEndlessWhenDelivered(Clock::time_point now) {
    if (stuckAfterMs_ < 0) return;
    if (!out_.isEmpty() || !handed_.isEmpty() || (wire_ && !wire_->ToPcQuiet())) {
      delivered_ = false;
      return;
    }
    if (!std::exchange(delivered_, true)) deliveredAt_ = now;
    if (now - deliveredAt_ < std::chrono::milliseconds(stuckAfterMs_)) return;
    stuckAfterMs_ = -1;
    delivered_ = false;
    StartEndless();
  }

  // The bytes the ECU sends of itself: endless ones, or the logic's
  // unasked ones while no answer waits.
  void TakeEcuBytes() {
    if (pty_.IsOpen() && endless_.Running()) out_ += endless_.Due(Clock::now());
    else if (pty_.IsOpen() && out_.isEmpty() && ecu_.unasked) out_ = ecu_.unasked();
  }

  // The next piece of the answers, once they are no longer held: onto the
  // paced line, or to the pseudo-terminal.
  void SendAnswer() {
    if (!pty_.IsOpen() || out_.isEmpty() || Clock::now() < std::max(holdUntil_, nextByte_)) return;
    const int piece = o_.byteMs > 0 ? 1
                      : o_.split    ? 1 + static_cast<int>(rng_() % kMostSplitPiece)
                                    : static_cast<int>(out_.size());
    const qsizetype size = std::min<qsizetype>(piece, out_.size());
    ssize_t put = 0;
    if (wire_) {
      const PacedWire::Time at = WireNow();
      wire_->EcuSends(out_.left(size), at);
      pace_.Sent(LinePace::kToPc, size, at);
      put = size;
    } else {
      put = ::write(pty_.Fd(), out_.constData(), static_cast<size_t>(size));
    }
    if (put > 0) out_.remove(0, put);
    if (o_.byteMs > 0) nextByte_ = Clock::now() + std::chrono::milliseconds(o_.byteMs);
  }

  // What the adapter hands over, to the pseudo-terminal.
  void HandToPc() {
    if (!wire_ || !pty_.IsOpen()) return;
    handed_ += wire_->PcReceives(WireNow());
    if (handed_.isEmpty()) return;
    const ssize_t put = ::write(pty_.Fd(), handed_.constData(), static_cast<size_t>(handed_.size()));
    if (put > 0) {
      handed_.remove(0, put);
      pace_.Arrived(LinePace::kToPc, put, WireNow());
    }
  }

  // The stdin lines; the end of stdin ends the loop.
  void ReadStdin() {
    if (!Ready(inIndex_, POLLIN | POLLHUP)) return;
    char buf[256];
    const ssize_t got = ::read(STDIN_FILENO, buf, sizeof buf);
    if (got <= 0) {
      stdinOpen_ = false;
      gQuit = 1;
      return;
    }
    stdinLine_.append(buf, static_cast<size_t>(got));
    size_t nl;
    while ((nl = stdinLine_.find('\n')) != std::string::npos) {
      const std::string command = stdinLine_.substr(0, nl);
      stdinLine_.erase(0, nl + 1);
      Command(command);
    }
  }

  void Command(const std::string& command) {
    int latencyMs = 0;
    const char* latency = wire_ ? AfterPrefix(command, kLatencyCommand) : nullptr;
    if (command == "unplug") gUnplug = 1;
    else if (command == "plug") gPlug = 1;
    else if (command == "quit") gQuit = 1;
    else if (latency && ParseNumber(latency, 0, kMostLatencyMs, latencyMs)) {
      wire_->SetLatency(latencyMs);
      std::printf("latency %d\n", latencyMs);
    } else if (command == "pace") std::printf("%s\n", pace_.Report().c_str());
    else if (command == "endless") StartEndless();
    else if (command == "calm" && endless_.Stop() && o_.log) std::printf("calm\n");
  }

  const char* name_;
  const LinkOptions& o_;
  const EcuLogic& ecu_;
  Pty pty_;
  QByteArray out_;  // answers not yet written (on a paced line: not yet on it)
  std::optional<PacedWire> wire_;
  LinePace pace_;
  QByteArray handed_;  // what the adapter handed over, not yet written to the pseudo-terminal
  std::string stdinLine_;
  bool stdinOpen_;
  std::mt19937 rng_{kSplitSeed};
  Clock::time_point holdUntil_{};
  Clock::time_point nextByte_{};  // a slow line's next byte
  EndlessBytes endless_;
  int answers_ = 0;  // counted for endlessAfter: the stream starts once, at the N-th
  int stuckAfterMs_ = -1;
  Clock::time_point deliveredAt_{};  // when it was, once stuckAfterMs_ counts
  bool delivered_ = false;
  pollfd fds_[2] = {};
  int ptyIndex_ = -1, inIndex_ = -1;
};

}  // namespace

int RunLink(const char* name, const LinkOptions& o, const EcuLogic& ecu) { return LinkLoop(name, o, ecu).Run(); }

}  // namespace emulink
