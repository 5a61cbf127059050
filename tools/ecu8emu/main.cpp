// ecu8emu: the single-cylinder v8 ECU on a pseudo-terminal, for trying
// QueltEFI8 and for the end-to-end tests without hardware.
//
//   ecu8emu [--link=PATH] [--path-file=FILE] [--model=N] [--live-model=N]
//           [--set-b] [--serial=TEXT] [--firmware=TENTHS]
//           [--fail=MODE[,MODE...]] [--flash=FILE] [--log] [--stdin]
//
// The first line on stdout is the device to open (PATH when --link names a
// symbolic link, else the pseudo-terminal's slave). Failure modes:
// silent-after:N, garbage[:N] (stray bytes after every N-th answer,
// default 3), bad-frames[:N] (every N-th live frame with a wrong first
// word, default 3), short-frames[:N] (every N-th live frame one word short,
// default 3), split-bytes (answers in pieces of 1..5 bytes), and the
// bootloader's boot-silent-after-erase (erase started, then nothing),
// boot-refuse-record[:N] (record N, default 100, is refused) and
// boot-silent-mid-records[:N] (nothing more from record N on).
// --flash=FILE: the firmware the bootloader stored (a line of 128 hex
// digits per record), written when the last of the 5000 records is stored
// ("flashed" on stdout with --log).
// Unplugging: SIGUSR1 closes the pseudo-terminal (the open port sees its
// device go) and removes the link; SIGUSR2 opens a new one and points the
// link at it ("plugged PATH" on stdout). SIGINT or SIGTERM end the program.
// With --stdin, the lines "unplug", "plug" and "quit" on stdin do the same,
// and the end of stdin ends the program. With --log every request handled
// prints a line ("live-poll", "identity", "request", "block").
#include <QByteArray>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <termios.h>
#include <chrono>

#include "tools/ecu8emu/Ecu8Bootloader.h"
#include <unistd.h>

#include "tools/ecu8emu/Ecu8Peer.h"

namespace {

volatile sig_atomic_t gUnplug = 0, gPlug = 0, gQuit = 0;

void OnSignal(int sig) {
  if (sig == SIGUSR1) gUnplug = 1;
  else if (sig == SIGUSR2) gPlug = 1;
  else gQuit = 1;
}

struct Options {
  std::string link, pathFile, flashFile;
  ecu8emu::BootFailures boot;
  bool split = false;
  bool log = false;
  bool stdinControl = false;
};

// The ECU's end of the line: a pseudo-terminal master, with a slave
// descriptor of our own that keeps the line up while the program has its
// port closed.
class Line {
 public:
  ~Line() { Close(); }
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

int EveryN(const std::string& mode, const char* name) {
  const std::string prefix = std::string(name) + ":";
  if (mode == name) return 3;
  if (mode.rfind(prefix, 0) == 0) return std::max(1, std::atoi(mode.c_str() + prefix.size()));
  return 0;
}

bool ParseFailures(const std::string& list, ecu8emu::FailureModes& f, Options& o) {
  size_t pos = 0;
  while (pos <= list.size()) {
    const size_t end = list.find(',', pos);
    const std::string mode = list.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
    if (mode.rfind("silent-after:", 0) == 0) f.silentAfter = std::atoi(mode.c_str() + 13);
    else if (int n = EveryN(mode, "garbage")) f.garbageEvery = n;
    else if (int n = EveryN(mode, "bad-frames")) f.badFrameEvery = n;
    else if (int n = EveryN(mode, "short-frames")) f.shortFrameEvery = n;
    else if (mode == "split-bytes") o.split = true;
    else if (ecu8emu::ParseBootFailure(mode, o.boot)) {}
    else return false;
    if (end == std::string::npos) break;
    pos = end + 1;
  }
  return true;
}

// Points the link at the device in one step (a new link renamed over it).
bool PointLink(const std::string& link, const std::string& target) {
  const std::string tmp = link + ".new";
  ::unlink(tmp.c_str());
  if (::symlink(target.c_str(), tmp.c_str()) != 0) return false;
  return ::rename(tmp.c_str(), link.c_str()) == 0;
}

bool Plug(Line& line, const Options& o) {
  if (!line.Open()) {
    std::fprintf(stderr, "ecu8emu: cannot open a pseudo-terminal: %s\n", std::strerror(errno));
    return false;
  }
  if (!o.link.empty() && !PointLink(o.link, line.SlavePath())) {
    std::fprintf(stderr, "ecu8emu: cannot link %s: %s\n", o.link.c_str(), std::strerror(errno));
    return false;
  }
  return true;
}

void Unplug(Line& line, const Options& o) {
  if (!o.link.empty()) ::unlink(o.link.c_str());
  line.Close();
}

// The firmware the bootloader stored, written to a new file renamed over
// the old one.
void SaveFlash(const std::string& path, const QByteArray& text) {
  const std::string tmp = path + ".new";
  FILE* f = std::fopen(tmp.c_str(), "wb");
  if (!f) return;
  const bool ok = std::fwrite(text.constData(), 1, static_cast<size_t>(text.size()), f) ==
                  static_cast<size_t>(text.size());
  if (std::fclose(f) == 0 && ok) ::rename(tmp.c_str(), path.c_str());
}

int Usage() {
  std::fprintf(stderr,
               "usage: ecu8emu [--link=PATH] [--path-file=FILE] [--model=N] [--live-model=N] [--set-b]\n"
               "               [--serial=TEXT] [--firmware=TENTHS]\n"
               "               [--fail=silent-after:N,garbage[:N],bad-frames[:N],short-frames[:N],split-bytes,\n"
               "                       boot-silent-after-erase,boot-refuse-record[:N],boot-silent-mid-records[:N]]\n"
               "               [--flash=FILE] [--log] [--stdin]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  ecu8emu::EcuIdentity id;
  ecu8emu::FailureModes failures;
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto value = [&](const char* name) -> const char* {
      const std::string prefix = std::string(name) + "=";
      return a.rfind(prefix, 0) == 0 ? argv[i] + prefix.size() : nullptr;
    };
    if (const char* v = value("--link")) o.link = v;
    else if (const char* v = value("--path-file")) o.pathFile = v;
    else if (const char* v = value("--model")) id.model = std::atoi(v);
    else if (const char* v = value("--live-model")) id.liveModel = std::atoi(v);
    else if (a == "--set-b") id.setB = true;
    else if (const char* v = value("--serial")) id.serial = QByteArray(v).left(11);
    else if (const char* v = value("--firmware")) id.firmware = std::atoi(v);
    else if (const char* v = value("--fail")) { if (!ParseFailures(v, failures, o)) return Usage(); }
    else if (const char* v = value("--flash")) o.flashFile = v;
    else if (a == "--log") o.log = true;
    else if (a == "--stdin") o.stdinControl = true;
    else return Usage();
  }
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  struct sigaction sa {};
  sa.sa_handler = OnSignal;
  for (int s : {SIGUSR1, SIGUSR2, SIGINT, SIGTERM}) ::sigaction(s, &sa, nullptr);
  ::signal(SIGPIPE, SIG_IGN);

  ecu8emu::Ecu8Peer peer(id, failures);
  if (o.log) peer.onRequest = [](const char* what) { std::printf("%s\n", what); };
  ecu8emu::Ecu8Bootloader boot(o.boot);
  boot.Attach(peer);
  boot.onEvent = [&](const char* what) {
    if (std::strcmp(what, "flashed") == 0 && !o.flashFile.empty()) SaveFlash(o.flashFile, boot.FlashText());
    if (o.log) std::printf("%s\n", what);
  };
  // Records that stop coming for a second: the bootloader waits for a new start.
  constexpr auto kRecordGap = std::chrono::milliseconds(1000);
  auto lastReceived = std::chrono::steady_clock::now();

  Line line;
  if (!Plug(line, o)) return 1;
  const std::string shown = o.link.empty() ? line.SlavePath() : o.link;
  std::printf("%s\n", shown.c_str());
  if (!o.pathFile.empty()) {
    if (FILE* f = std::fopen(o.pathFile.c_str(), "w")) {
      std::fprintf(f, "%s\n", shown.c_str());
      std::fclose(f);
    }
  }

  QByteArray out;  // answers not yet written
  std::string stdinLine;
  bool stdinOpen = o.stdinControl;
  std::mt19937 rng(11);
  while (!gQuit) {
    if (gUnplug) {
      gUnplug = 0;
      Unplug(line, o);
      out.clear();
      std::printf("unplugged\n");
    }
    if (gPlug) {
      gPlug = 0;
      if (!line.IsOpen() && Plug(line, o)) std::printf("plugged %s\n", line.SlavePath().c_str());
    }

    pollfd fds[2];
    int n = 0;
    int lineIndex = -1, inIndex = -1;
    if (line.IsOpen()) {
      lineIndex = n;
      fds[n++] = pollfd{line.Fd(), static_cast<short>(POLLIN | (out.isEmpty() ? 0 : POLLOUT)), 0};
    }
    if (stdinOpen) {
      inIndex = n;
      fds[n++] = pollfd{STDIN_FILENO, POLLIN, 0};
    }
    // Split answers go out a few bytes per turn, 2 ms apart.
    const int timeout = (o.split && !out.isEmpty()) ? 2 : 200;
    const int ready = ::poll(fds, static_cast<nfds_t>(n), timeout);
    if (ready < 0 && errno != EINTR) break;

    if (lineIndex >= 0 && (fds[lineIndex].revents & POLLIN)) {
      char buf[4096];
      const ssize_t got = ::read(line.Fd(), buf, sizeof buf);
      if (got > 0) {
        out += peer.Feed(QByteArray(buf, static_cast<int>(got)));
        lastReceived = std::chrono::steady_clock::now();
      }
    }
    if (boot.Receiving() && std::chrono::steady_clock::now() - lastReceived > kRecordGap) {
      boot.Abandon();
      if (o.log) std::printf("abandoned %d\n", boot.Stored());
    }
    if (line.IsOpen() && !out.isEmpty()) {
      const int chunk = o.split ? 1 + static_cast<int>(rng() % 5) : static_cast<int>(out.size());
      const ssize_t put =
          ::write(line.Fd(), out.constData(), static_cast<size_t>(std::min<qsizetype>(chunk, out.size())));
      if (put > 0) out.remove(0, put);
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
          if (cmd == "unplug") gUnplug = 1;
          else if (cmd == "plug") gPlug = 1;
          else if (cmd == "quit") gQuit = 1;
        }
      }
    }
  }
  Unplug(line, o);
  return 0;
}
