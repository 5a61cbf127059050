#include "tools/emulink/EmulatorLink.h"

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
  if (mode.rfind("endless-after:", 0) != 0) return false;
  return ParseNumber(mode.c_str() + 14, 0, 1 << 30, o.endlessAfter);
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

int RunLink(const char* name, const LinkOptions& o, const std::function<QByteArray(const QByteArray&)>& feed,
            const std::function<void()>& afterFeed, const std::function<int()>& holdMs,
            const std::function<QByteArray()>& unasked, const std::function<int()>& stuckSending) {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  struct sigaction sa {};
  sa.sa_handler = OnSignal;
  for (int s : {SIGUSR1, SIGUSR2, SIGINT, SIGTERM}) ::sigaction(s, &sa, nullptr);
  ::signal(SIGPIPE, SIG_IGN);

  Pty pty;
  if (!Plug(name, pty, o)) return 1;
  const std::string shown = o.link.empty() ? pty.SlavePath() : o.link;
  std::printf("%s\n", shown.c_str());
  if (!o.pathFile.empty()) {
    if (FILE* f = std::fopen(o.pathFile.c_str(), "w")) {
      std::fprintf(f, "%s\n", shown.c_str());
      std::fclose(f);
    }
  }

  QByteArray out;  // answers not yet written (on a paced line: not yet on it)
  std::optional<PacedWire> wire;
  LinePace pace(o.baud);
  if (o.baud > 0) wire.emplace(o.baud, o.latencyMs);
  QByteArray handed;  // what the adapter handed over, not yet written to the pseudo-terminal
  std::string stdinLine;
  bool stdinOpen = o.stdinControl;
  std::mt19937 rng(7);
  using Clock = std::chrono::steady_clock;
  const auto wireNow = [] { return std::chrono::duration_cast<PacedWire::Time>(Clock::now().time_since_epoch()); };
  Clock::time_point holdUntil{};
  Clock::time_point nextByte{};  // a slow line's next byte
  const auto afterBytes = [&] {
    if (afterFeed) afterFeed();
    if (const int ms = holdMs ? holdMs() : 0; ms > 0) holdUntil = Clock::now() + std::chrono::milliseconds(ms);
  };
  EndlessBytes endless(o.baud);
  int answers = 0;  // counted for endlessAfter: the stream starts once, at the N-th
  int stuckAfterMs = -1;
  Clock::time_point deliveredAt{};  // when it was, once stuckAfterMs counts
  bool delivered = false;
  const auto startEndless = [&] {
    if (endless.Start(Clock::now()) && o.log) std::printf("endless\n");
  };
  if (o.endlessAfter == 0) startEndless();
  // The PC's bytes to the answering logic; an ECU stuck sending takes
  // nothing in.
  const auto feedBytes = [&](const QByteArray& bytes) {
    if (endless.Running()) return;
    const QByteArray answer = feed(bytes);
    out += answer;
    if (!answer.isEmpty() && o.endlessAfter > 0 && ++answers == o.endlessAfter) startEndless();
    afterBytes();
    if (const int ms = stuckSending ? stuckSending() : -1; ms >= 0) stuckAfterMs = ms;
  };
  // The stream a stuck ECU starts once what it sent before has reached the
  // PC and `stuckAfterMs` more have passed.
  const auto startWhenDelivered = [&](Clock::time_point now) {
    if (stuckAfterMs < 0) return;
    if (!out.isEmpty() || !handed.isEmpty() || (wire && !wire->ToPcQuiet())) {
      delivered = false;
      return;
    }
    if (!std::exchange(delivered, true)) deliveredAt = now;
    if (now - deliveredAt < std::chrono::milliseconds(stuckAfterMs)) return;
    stuckAfterMs = -1;
    delivered = false;
    startEndless();
  };
  while (!gQuit) {
    const auto now = Clock::now();
    const auto readyAt = std::max(holdUntil, nextByte);
    const bool held = now < readyAt;
    if (gUnplug) {
      gUnplug = 0;
      Unplug(pty, o);
      out.clear();
      handed.clear();
      if (wire) wire->Clear();
      pace.Clear();
      endless.Stop();
      stuckAfterMs = -1;
      std::printf("unplugged\n");
    }
    if (gPlug) {
      gPlug = 0;
      if (!pty.IsOpen() && Plug(name, pty, o)) std::printf("plugged %s\n", pty.SlavePath().c_str());
    }

    pollfd fds[2];
    int n = 0;
    int ptyIndex = -1, inIndex = -1;
    if (pty.IsOpen()) {
      ptyIndex = n;
      const bool writing = wire ? !handed.isEmpty() : !out.isEmpty() && !held;
      fds[n++] = pollfd{pty.Fd(), static_cast<short>(POLLIN | (writing ? POLLOUT : 0)), 0};
    }
    if (stdinOpen) {
      inIndex = n;
      fds[n++] = pollfd{STDIN_FILENO, POLLIN, 0};
    }
    // Split answers go out a few bytes per turn, 2 ms apart.
    std::chrono::nanoseconds timeout =
        std::chrono::milliseconds((o.split && !out.isEmpty()) || endless.Running() || stuckAfterMs >= 0 ? 2 : 200);
    if (held) timeout = std::min<std::chrono::nanoseconds>(timeout, readyAt - now);
    if (wire)
      if (const auto next = wire->NextChange())
        timeout = std::min(timeout, std::max(std::chrono::nanoseconds(0), *next - wireNow()));
    const timespec ts{static_cast<time_t>(timeout.count() / 1000000000),
                      static_cast<long>(timeout.count() % 1000000000)};
    const int ready = ::ppoll(fds, static_cast<nfds_t>(n), &ts, nullptr);
    if (ready < 0 && errno != EINTR) break;

    if (ptyIndex >= 0 && (fds[ptyIndex].revents & POLLIN)) {
      char buf[4096];
      const ssize_t got = ::read(pty.Fd(), buf, sizeof buf);
      if (wire) {
        if (got > 0) {
          // The PC wrote while an answer of the ECU's had still to reach
          // it: the request did not wait for a quiet line.
          if (o.log && (!out.isEmpty() || !handed.isEmpty() || !wire->ToPcQuiet())) std::printf("spoke over a reply\n");
          const PacedWire::Time at = wireNow();
          wire->PcSends(QByteArray(buf, static_cast<int>(got)), at);
          pace.Sent(LinePace::kToEcu, got, at);
        }
      } else if (got > 0) {
        feedBytes(QByteArray(buf, static_cast<int>(got)));
      } else {
        afterBytes();
      }
    }
    if (wire && pty.IsOpen()) {
      const PacedWire::Time at = wireNow();
      if (const QByteArray arrived = wire->EcuReceives(at); !arrived.isEmpty()) {
        pace.Arrived(LinePace::kToEcu, arrived.size(), at);
        feedBytes(arrived);
      }
    }
    startWhenDelivered(Clock::now());
    if (pty.IsOpen() && endless.Running()) out += endless.Due(Clock::now());
    else if (pty.IsOpen() && out.isEmpty() && unasked) out = unasked();
    if (pty.IsOpen() && !out.isEmpty() && Clock::now() >= std::max(holdUntil, nextByte)) {
      const int chunk = o.byteMs > 0 ? 1
                        : o.split    ? 1 + static_cast<int>(rng() % 5)
                                     : static_cast<int>(out.size());
      const qsizetype size = std::min<qsizetype>(chunk, out.size());
      ssize_t put = 0;
      if (wire) {
        const PacedWire::Time at = wireNow();
        wire->EcuSends(out.left(size), at);
        pace.Sent(LinePace::kToPc, size, at);
        put = size;
      } else {
        put = ::write(pty.Fd(), out.constData(), static_cast<size_t>(size));
      }
      if (put > 0) out.remove(0, put);
      if (o.byteMs > 0) nextByte = Clock::now() + std::chrono::milliseconds(o.byteMs);
    }
    if (wire && pty.IsOpen()) {
      handed += wire->PcReceives(wireNow());
      if (!handed.isEmpty()) {
        const ssize_t put = ::write(pty.Fd(), handed.constData(), static_cast<size_t>(handed.size()));
        if (put > 0) {
          handed.remove(0, put);
          pace.Arrived(LinePace::kToPc, put, wireNow());
        }
      }
    }
    if (inIndex >= 0 && (fds[inIndex].revents & (POLLIN | POLLHUP))) {
      char buf[256];
      const ssize_t got = ::read(STDIN_FILENO, buf, sizeof buf);
      if (got <= 0) {
        stdinOpen = false;
        gQuit = 1;
      } else {
        stdinLine.append(buf, static_cast<size_t>(got));
        size_t nl;
        while ((nl = stdinLine.find('\n')) != std::string::npos) {
          const std::string cmd = stdinLine.substr(0, nl);
          stdinLine.erase(0, nl + 1);
          int latencyMs = 0;
          if (cmd == "unplug") gUnplug = 1;
          else if (cmd == "plug") gPlug = 1;
          else if (cmd == "quit") gQuit = 1;
          else if (wire && cmd.rfind("latency ", 0) == 0 && ParseNumber(cmd.c_str() + 8, 0, 255, latencyMs)) {
            wire->SetLatency(latencyMs);
            std::printf("latency %d\n", latencyMs);
          }
          else if (cmd == "pace") std::printf("%s\n", pace.Report().c_str());
          else if (cmd == "endless") startEndless();
          else if (cmd == "calm" && endless.Stop() && o.log) std::printf("calm\n");
        }
      }
    }
  }
  Unplug(pty, o);
  return 0;
}

}  // namespace emulink
