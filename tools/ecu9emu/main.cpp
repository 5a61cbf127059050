// ecu9emu: the v9 ECU on a pseudo-terminal, for trying QueltECM9 and for
// the end-to-end tests without hardware.
//
//   ecu9emu [--link=PATH] [--path-file=FILE] [--model=N] [--bootloader]
//           [--serial=TEXT] [--firmware=A.B.C] [--hardware=A.B.C]
//           [--fail=MODE[,MODE...]] [--fault-page=N] [--fault-block=N]
//           [--pages=FILE] [--flash=FILE] [--datalog=N[,R,S]] [--fault-record=N]
//           [--baud=N] [--latency=MS] [--log] [--stdin]
//
// The first line on stdout is the device to open (PATH when --link names a
// symbolic link, else the pseudo-terminal's slave). Failure modes:
// silent-after:N, garbage-between-frames, bad-checksum[:N] (every N-th
// answer, default 2), split-bytes (answers in pieces of 1..5 bytes),
// ack-after:N (after N answers every request gets the bootloader's
// acknowledgement frame instead, as from an ECU left in its programming
// mode), cut-after:N (after N answers every answer stops halfway), and
// one of the page transfers' modes: no-start-answer (write start and read
// start go unanswered), wrong-echo (the echo of the fault block carries a
// changed word), drop-block (write: the fault block is not echoed; read: it
// is skipped), silent-mid-transfer (nothing more from the fault block on;
// block 29 is the commit), write-error (the commit is answered with write
// error), endless-mid-transfer (as silent-mid-transfer, and then the ECU
// gets stuck sending), endless-after-page (once the page is read or
// written whole the ECU gets stuck sending). They apply to every page, or
// to page --fault-page only, at block --fault-block (default 5).
// endless-after:N: after N answers (0: at once) the ECU gets stuck
// sending. An ECU stuck sending takes nothing in and sends stray bytes
// without a pause at the line's pace until it is unplugged or the stdin
// line "calm" stops it; the stdin line "endless" starts it at any time
// (see tools/emulink/EmulatorLink.h).
// The bootloader (the prepare and erase requests, then 4778 records of 64
// bytes, each acknowledged) fails on purpose with boot-silent-after-erase
// (erase started, then nothing), boot-refuse-record[:N] (record N, default
// 100, is refused), boot-silent-mid-records[:N] (nothing more from record
// N on) and garbage-before-identity (a stray byte ahead of the first
// identity). --flash=FILE: the firmware as text (a line of 128 hex digits
// per record), written when the last record is stored ("flashed" on
// stdout with --log).
// The ECU's own datalog memory: --datalog=N fills it with N records of a
// ride (default none), logged with record-maximum index R and sample-time
// index S (default 0, 0); an erase empties it and takes the settings it
// brings ("datalog erased R S" on stdout with --log). Its failure modes:
// datalog-silent-after-header (the header is answered, no record request),
// datalog-silent-mid-records (no record from --fault-record on),
// datalog-wrong-index (record --fault-record carries the next index),
// datalog-garbage (three stray bytes before every answer of the memory, which
// the program passes over), datalog-no-header (the header request goes
// unanswered), datalog-repeat-record (record --fault-record carries the
// next index and comes again and again, about five times a second, until
// the PC sends anything);
// --fault-record defaults to 5.
// --pages=FILE: the parameter pages as text (18 lines of 812 words), read
// at the start when the file exists and written again after every page
// committed to flash ("committed N" on stdout with --log).
// --baud=N paces the line at N baud both ways (10 bits a byte) and hands
// the program the answers as a USB serial adapter does, in bursts of 62
// bytes or what is held when its latency timer (--latency=MS, default 16)
// runs out; see tools/emulink/PacedWire.h.
// Unplugging: SIGUSR1 closes the pseudo-terminal (the open port sees its
// device go) and removes the link; SIGUSR2 opens a new one and points the
// link at it ("plugged PATH" on stdout). SIGINT or SIGTERM end the program.
// With --stdin, the lines "unplug", "plug" and "quit" on stdin do the same,
// and the end of stdin ends the program; on a paced line "latency MS" sets
// the adapter's latency timer from then on; "endless" and "calm" start and
// stop an ECU stuck sending. With --log every
// request handled prints a line ("link-request", "live-request", "raw").
#include <QByteArray>
#include <QString>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include <chrono>
#include <cstring>

#include "tools/ecu9emu/Ecu9Bootloader.h"
#include "tools/ecu9emu/Ecu9Peer.h"
#include "tools/ecu9emu/EcuDatalogMemory.h"
#include "tools/emulink/EmulatorLink.h"

namespace {

struct Options {
  std::string pagesFile, flashFile;
  ecu9emu::BootFailures boot;
  ecu9emu::EcuPageFault pageFault = ecu9emu::EcuPageFault::None;
  int faultPage = ecu9emu::EcuPageStore::kAnyPage;
  int faultBlock = 5;
  ecu9emu::DatalogFault datalogFault = ecu9emu::DatalogFault::None;
  int faultRecord = 5;
  int datalogRecords = 0, datalogRecordMax = 0, datalogSampleTime = 0;
};

bool ParseVersion(const char* text, std::array<std::uint8_t, 3>& v) {
  unsigned a, b, c;
  if (std::sscanf(text, "%u.%u.%u", &a, &b, &c) != 3 || a > 255 || b > 255 || c > 255) return false;
  v = {static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b), static_cast<std::uint8_t>(c)};
  return true;
}

bool ParseDatalogFailure(const std::string& mode, Options& o) {
  using ecu9emu::DatalogFault;
  if (mode == "datalog-silent-after-header") o.datalogFault = DatalogFault::SilentAfterHeader;
  else if (mode == "datalog-silent-mid-records") o.datalogFault = DatalogFault::SilentMidRecords;
  else if (mode == "datalog-wrong-index") o.datalogFault = DatalogFault::WrongRecordIndex;
  else if (mode == "datalog-garbage") o.datalogFault = DatalogFault::GarbageBeforeReply;
  else if (mode == "datalog-no-header") o.datalogFault = DatalogFault::NoHeader;
  else if (mode == "datalog-repeat-record") o.datalogFault = DatalogFault::RepeatRecord;
  else return false;
  return true;
}

// N[,R,S]
bool ParseDatalog(const char* text, Options& o) {
  int n = 0, r = 0, s = 0;
  const int got = std::sscanf(text, "%d,%d,%d", &n, &r, &s);
  if ((got != 1 && got != 3) || n < 0 || n > 0xFFFE || r < 0 || r > 255 || s < 0 || s > 255)
    return false;
  o.datalogRecords = n;
  o.datalogRecordMax = r;
  o.datalogSampleTime = s;
  return true;
}

bool ParseFailures(const std::string& list, ecu9emu::FailureModes& f, Options& o,
                   emulink::LinkOptions& link) {
  size_t pos = 0;
  while (pos <= list.size()) {
    const size_t end = list.find(',', pos);
    const std::string mode = list.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
    if (mode.rfind("silent-after:", 0) == 0) f.silentAfter = std::atoi(mode.c_str() + 13);
    else if (mode == "garbage-between-frames") f.garbageBetweenFrames = true;
    else if (mode == "bad-checksum") f.badChecksumEvery = 2;
    else if (mode.rfind("bad-checksum:", 0) == 0) f.badChecksumEvery = std::atoi(mode.c_str() + 13);
    else if (mode == "split-bytes") link.split = true;
    else if (mode.rfind("ack-after:", 0) == 0) f.ackAfter = std::atoi(mode.c_str() + 10);
    else if (mode.rfind("cut-after:", 0) == 0) f.cutAfter = std::atoi(mode.c_str() + 10);
    else if (mode == "no-start-answer") o.pageFault = ecu9emu::EcuPageFault::NoAnswerToStart;
    else if (mode == "wrong-echo") o.pageFault = ecu9emu::EcuPageFault::WrongEcho;
    else if (mode == "drop-block") o.pageFault = ecu9emu::EcuPageFault::DropBlock;
    else if (mode == "silent-mid-transfer") o.pageFault = ecu9emu::EcuPageFault::SilentMidTransfer;
    else if (mode == "write-error") o.pageFault = ecu9emu::EcuPageFault::WriteError;
    else if (mode == "endless-mid-transfer") o.pageFault = ecu9emu::EcuPageFault::EndlessMidTransfer;
    else if (mode == "endless-after-page") o.pageFault = ecu9emu::EcuPageFault::EndlessAfterPage;
    else if (emulink::ParseLinkFailure(mode, link)) {}
    else if (ecu9emu::ParseBootFailure(mode, o.boot)) {}
    else if (!ParseDatalogFailure(mode, o)) return false;
    if (end == std::string::npos) break;
    pos = end + 1;
  }
  return true;
}

// Written to a new file renamed over the old one, so a reader never sees
// half of it.
void SavePages(const std::string& path, const ecu9emu::EcuPageStore& pages) {
  const std::string tmp = path + ".new";
  FILE* f = std::fopen(tmp.c_str(), "wb");
  if (!f) return;
  const QByteArray text = ecu9emu::PagesToText(pages);
  const bool ok = std::fwrite(text.constData(), 1, static_cast<size_t>(text.size()), f) ==
                  static_cast<size_t>(text.size());
  if (std::fclose(f) == 0 && ok) ::rename(tmp.c_str(), path.c_str());
}

// The firmware the bootloader stored, written as SavePages writes.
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
               "usage: ecu9emu [--link=PATH] [--path-file=FILE] [--model=N] [--bootloader]\n"
               "               [--serial=TEXT] [--firmware=A.B.C] [--hardware=A.B.C]\n"
               "               [--fail=silent-after:N,garbage-between-frames,bad-checksum[:N],split-bytes,\n"
               "                       ack-after:N,cut-after:N,endless-after:N,\n"
               "                       no-start-answer|wrong-echo|drop-block|silent-mid-transfer|write-error|\n"
               "                       endless-mid-transfer|endless-after-page,\n"
               "                       boot-silent-after-erase,boot-refuse-record[:N],boot-silent-mid-records[:N],\n"
               "                       garbage-before-identity,\n"
               "                       datalog-silent-after-header|datalog-silent-mid-records|\n"
               "                       datalog-wrong-index|datalog-garbage|datalog-no-header|\n"
               "                       datalog-repeat-record]\n"
               "               [--fault-page=N] [--fault-block=N] [--pages=FILE] [--flash=FILE]\n"
               "               [--datalog=N[,R,S]] [--fault-record=N] [--baud=N] [--latency=MS] [--log] [--stdin]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  ecu9emu::EcuIdentity id;
  ecu9emu::FailureModes failures;
  Options o;
  emulink::LinkOptions link;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto value = [&](const char* name) { return emulink::OptionValue(argv[i], name); };
    if (emulink::ParseLinkOption(a, link)) continue;
    if (const char* v = value("--model")) id.model = std::atoi(v);
    else if (a == "--bootloader") id.bootloader = true;
    else if (const char* v = value("--serial")) id.serial = QByteArray(v).left(11);
    else if (const char* v = value("--firmware")) { if (!ParseVersion(v, id.firmware)) return Usage(); }
    else if (const char* v = value("--hardware")) { if (!ParseVersion(v, id.hardware)) return Usage(); }
    else if (const char* v = value("--fail")) { if (!ParseFailures(v, failures, o, link)) return Usage(); }
    else if (const char* v = value("--fault-page")) o.faultPage = std::atoi(v);
    else if (const char* v = value("--fault-block")) o.faultBlock = std::atoi(v);
    else if (const char* v = value("--pages")) o.pagesFile = v;
    else if (const char* v = value("--flash")) o.flashFile = v;
    else if (const char* v = value("--datalog")) { if (!ParseDatalog(v, o)) return Usage(); }
    else if (const char* v = value("--fault-record")) o.faultRecord = std::atoi(v);
    else return Usage();
  }

  ecu9emu::Ecu9Peer peer(id, failures);
  if (link.log) peer.onRequest = [](const char* what) { std::printf("%s\n", what); };
  peer.Pages().SetFault(o.pageFault, o.faultPage, o.faultBlock);
  ecu9emu::EcuDatalogMemory datalog;
  datalog.Fill(o.datalogRecords);
  datalog.SetSettings(o.datalogRecordMax, o.datalogSampleTime);
  datalog.SetFault(o.datalogFault, o.faultRecord);
  if (link.log)
    datalog.onErase = [&datalog] {
      std::printf("datalog erased %d %d\n", datalog.RecordMaxIndex(), datalog.SampleTimeIndex());
    };
  ecu9emu::AttachDatalogMemory(peer, datalog);
  if (!o.pagesFile.empty()) {
    if (FILE* f = std::fopen(o.pagesFile.c_str(), "rb")) {
      QByteArray text;
      char buf[65536];
      size_t got;
      while ((got = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, static_cast<qsizetype>(got));
      std::fclose(f);
      if (!ecu9emu::PagesFromText(text, peer.Pages())) {
        std::fprintf(stderr, "ecu9emu: %s does not hold 18 pages of 812 words\n", o.pagesFile.c_str());
        return 1;
      }
    }
  }
  int commits = 0;
  ecu9emu::Ecu9Bootloader boot(o.boot);
  boot.Attach(peer);
  boot.onEvent = [&](const char* what) {
    if (std::strcmp(what, "flashed") == 0 && !o.flashFile.empty()) SaveFlash(o.flashFile, boot.FlashText());
    if (link.log) std::printf("%s\n", what);
  };
  // Records that stopped coming for a second: the bootloader waits for a
  // new start before it takes the next bytes.
  constexpr auto kRecordGap = std::chrono::milliseconds(1000);
  auto lastReceived = std::chrono::steady_clock::now();
  constexpr auto kRepeatGap = std::chrono::milliseconds(200);
  std::chrono::steady_clock::time_point lastRepeat{};
  emulink::EcuLogic ecu;
  ecu.feed = [&](const QByteArray& bytes) {
    const auto now = std::chrono::steady_clock::now();
    if (boot.CurrentState() == ecu9emu::Ecu9Bootloader::State::Receiving && now - lastReceived > kRecordGap) {
      boot.Abandon();
      if (link.log) std::printf("abandoned %d\n", boot.Stored());
    }
    lastReceived = now;
    datalog.StopRepeat();
    return peer.Feed(bytes);
  };
  ecu.afterFeed = [&] {
    // A page committed to flash: the pages file first, then the answer.
    if (peer.Pages().CommitCount() == commits) return;
    commits = peer.Pages().CommitCount();
    if (!o.pagesFile.empty()) SavePages(o.pagesFile, peer.Pages());
    if (link.log) std::printf("committed %d\n", commits);
  };
  ecu.unasked = [&] {
    // A repeated record about five times a second, on a paced line too,
    // where the loop turns far more often.
    const auto now = std::chrono::steady_clock::now();
    if (now - lastRepeat < kRepeatGap) return QByteArray();
    QByteArray again = datalog.Unasked();
    if (!again.isEmpty()) lastRepeat = now;
    return again;
  };
  ecu.stuckSending = [&] { return peer.Pages().TakeStuckSending(); };
  return emulink::RunLink("ecu9emu", link, ecu);
}
