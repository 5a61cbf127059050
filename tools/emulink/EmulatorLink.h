#pragma once
// The pseudo-terminal side of an ECU emulator program: the line the
// program under test opens, the symbolic link that names it, unplugging
// and plugging by signal or by stdin line, and the loop that feeds what
// the PC sends to the emulator's answering logic and writes its answers
// back (whole, in pieces of 1..5 bytes 2 ms apart, or a byte at a time
// at a slow pace).
//
// With a baud rate the line takes a cable's time both ways (see
// PacedWire): what the PC sends reaches the answering logic a byte at a
// time at the line's rate, the answers go out at that rate behind each
// other, and the PC gets them as a USB serial adapter hands them over
// (62 bytes at once, or what it holds when its latency timer runs out).
// With --log, a write of the PC's that comes while an answer has still to
// reach it prints "spoke over a reply". The stdin line "pace" prints the
// line's account of its own time (LinePace::Report: "paced N, quickest
// R"), from the emulator's start or its last unplug.
//
// Signals: SIGUSR1 closes the pseudo-terminal (the open port sees its
// device go) and removes the link; SIGUSR2 opens a new one and points the
// link at it ("plugged PATH" on stdout); SIGINT or SIGTERM end the loop.
// With stdin control, the lines "unplug", "plug" and "quit" do the same,
// and the end of stdin ends the loop. On a paced line the line
// "latency MS" (0 to 255) sets the adapter's latency timer from then on,
// as its driver does when the PC asks for low latency or takes it back
// ("latency MS" on stdout once it holds).
//
// A line that never goes quiet (an ECU stuck sending, a stuck adapter):
// once started the ECU takes nothing in and answers nothing, and stray
// bytes (0x55) go to the PC without a pause at the line's pace (19200
// baud's on a line without one) until the line is unplugged or the stdin
// line "calm" stops them. It starts after `endlessAfter` answers
// (--fail=endless-after:N; 0: at once), when the emulator's logic says it
// got stuck (`stuckSending`), or at the stdin line "endless";
// with --log "endless" and "calm" are printed as it starts and stops.
#include <QByteArray>
#include <functional>
#include <string>

namespace emulink {

struct LinkOptions {
  std::string link;      // symbolic link to the device (empty: none)
  std::string pathFile;  // file that receives the device's name
  bool split = false;    // answers in pieces
  int byteMs = 0;        // > 0: answers go out one byte this many ms apart
  int baud = 0;          // > 0: the line's rate both ways
  int latencyMs = 16;    // with a baud rate: the adapter's latency timer
  bool log = false;
  bool stdinControl = false;
  int endlessAfter = -1;  // answers before the endless bytes (negative: never)
};

// Takes --link=, --path-file=, --baud=N (a rate of 300 to 1000000),
// --latency=MS (0 to 255), --log and --stdin; false for anything else,
// a bad value included.
bool ParseLinkOption(const std::string& arg, LinkOptions& o);
// One mode of a --fail list that belongs to the line: endless-after:N.
bool ParseLinkFailure(const std::string& mode, LinkOptions& o);

// The emulator's answering logic as the line sees it.
struct EcuLogic {
  // Every byte from the PC goes in; what comes back is sent back.
  std::function<QByteArray(const QByteArray&)> feed;
  // Runs after each feed (when given).
  std::function<void()> afterFeed;
  // Asked after a feed (when given): the answers waiting go out that many
  // milliseconds later.
  std::function<int()> holdMs;
  // Asked on every turn of the loop while no answer waits, at least every
  // 200 ms (when given): bytes the emulator sends of itself.
  std::function<QByteArray()> unasked;
  // Asked after every feed (when given): a count of milliseconds (0 or
  // more) starts the endless bytes that long after what the ECU sent
  // before has reached the PC (negative: not stuck).
  std::function<int()> stuckSending;
};

// Runs the emulator until it is told to quit: prints the device to open as
// the first stdout line (the link when there is one), then feeds the PC's
// bytes to `ecu` and sends back its answers. `name` prefixes error
// messages. Returns the exit code of the program.
int RunLink(const char* name, const LinkOptions& o, const EcuLogic& ecu);

// A value option "--name=value": the value, or nullptr when `arg` is not it.
const char* OptionValue(const char* arg, const char* name);

}  // namespace emulink
