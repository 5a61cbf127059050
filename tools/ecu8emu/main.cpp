// ecu8emu: the single-cylinder v8 ECU on a pseudo-terminal, for trying
// QueltEFI8 and for the end-to-end tests without hardware.
//
//   ecu8emu [--link=PATH] [--path-file=FILE] [--model=N] [--live-model=N]
//           [--set-b] [--serial=TEXT] [--firmware=TENTHS]
//           [--page-commit=HEX] [--pages=FILE] [--fault-page=N]
//           [--flash-records=N] [--flash=FILE] [--fail=MODE[,MODE...]]
//           [--baud=N] [--latency=MS] [--log] [--stdin]
//
// The first line on stdout is the device to open (PATH when --link names a
// symbolic link, else the pseudo-terminal's slave). Failure modes:
// silent-after:N, garbage[:N] (stray bytes after every N-th answer,
// default 3), bad-frames[:N] (every N-th live frame with a wrong first
// word, default 3), short-frames[:N] (every N-th live frame one word short,
// default 3), split-bytes (answers in pieces of 1..5 bytes), slow-bytes
// (answers one byte every 2 ms, slower than the live poll), ack-after:N
// (after N answers every request gets the bootloader's acknowledgement
// instead, as from an ECU left in its programming mode), cut-after:N
// (after N answers every answer stops halfway), endless-after:N (after N
// answers, 0: at once, the ECU gets stuck sending: it takes nothing in and
// sends stray bytes without a pause at the line's pace until it is
// unplugged or the stdin line "calm" stops it; the stdin line "endless"
// starts it at any time, see tools/emulink/EmulatorLink.h), and those of
// the pages and the flash datalog (see Options.h), on every page or on
// --fault-page only.
// --page-commit: the eight hex digits of the commit code that makes the
// ECU keep a written page; without it no written page is kept.
// --pages=FILE: the parameter pages as text (a line per page: its id and
// its 808 words), read at the start when the file exists and written again
// after every page committed ("commit", then "committed N" once the file
// is written, on stdout with --log).
// --flash-records=N: the records in the flash datalog (default 200).
// The bootloader fails on purpose with boot-silent-after-erase (erase
// started, then nothing), boot-refuse-record[:N] (record N, default 100, is
// refused) and boot-silent-mid-records[:N] (nothing more from record N on).
// --flash=FILE: the firmware the bootloader stored (a line of 128 hex
// digits per record), written when the last of the 5000 records is stored
// ("flashed" on stdout with --log).
// --baud=N paces the line at N baud both ways (10 bits a byte) and hands
// the program the answers as a USB serial adapter does, in bursts of 62
// bytes or what is held when its latency timer (--latency=MS, default 16)
// runs out; see tools/emulink/PacedWire.h.
// Unplugging and the stdin commands: see tools/emulink/EmulatorLink.h.
// With --log every request handled prints a line ("live-poll", "identity",
// "request", "block", "commit", "flash-erase", "flash-header",
// "flash-record"), and a stray byte sent of itself "stray".
#include <QByteArray>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "tools/ecu8emu/Ecu8Bootloader.h"
#include "tools/ecu8emu/Ecu8Peer.h"
#include "tools/ecu8emu/EcuPageStore.h"
#include "tools/ecu8emu/FlashLog.h"
#include "tools/ecu8emu/Options.h"
#include "tools/emulink/EmulatorLink.h"

namespace {

int EveryN(const std::string& mode, const char* name) {
  const std::string prefix = std::string(name) + ":";
  if (mode == name) return 3;
  if (mode.rfind(prefix, 0) == 0) return std::max(1, std::atoi(mode.c_str() + prefix.size()));
  return 0;
}

bool ParseFailures(const std::string& list, ecu8emu::FailureModes& f, emulink::LinkOptions& link,
                   ecu8emu::PageOptions& pages, ecu8emu::BootFailures& boot) {
  size_t pos = 0;
  while (pos <= list.size()) {
    const size_t end = list.find(',', pos);
    const std::string mode = list.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
    if (mode.rfind("silent-after:", 0) == 0) f.silentAfter = std::atoi(mode.c_str() + 13);
    else if (int n = EveryN(mode, "garbage")) f.garbageEvery = n;
    else if (int n = EveryN(mode, "bad-frames")) f.badFrameEvery = n;
    else if (int n = EveryN(mode, "short-frames")) f.shortFrameEvery = n;
    else if (mode == "split-bytes") link.split = true;
    else if (mode == "slow-bytes") link.byteMs = 2;
    else if (mode.rfind("ack-after:", 0) == 0) f.ackAfter = std::atoi(mode.c_str() + 10);
    else if (mode.rfind("cut-after:", 0) == 0) f.cutAfter = std::atoi(mode.c_str() + 10);
    else if (emulink::ParseLinkFailure(mode, link)) {}
    else if (ecu8emu::ParseBootFailure(mode, boot)) {}
    else if (!ecu8emu::ParsePageFailure(mode, pages)) return false;
    if (end == std::string::npos) break;
    pos = end + 1;
  }
  return true;
}

// Written to a new file renamed over the old one, so a reader never sees
// half of it.
void SavePages(const std::string& path, const ecu8emu::EcuPageStore& pages) {
  const std::string tmp = path + ".new";
  FILE* f = std::fopen(tmp.c_str(), "wb");
  if (!f) return;
  const QByteArray text = pages.ToText();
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
               "usage: ecu8emu [--link=PATH] [--path-file=FILE] [--model=N] [--live-model=N] [--set-b]\n"
               "               [--serial=TEXT] [--firmware=TENTHS]\n"
               "               [--page-commit=HEX] [--pages=FILE] [--fault-page=N] [--flash-records=N]\n"
               "               [--fail=silent-after:N,garbage[:N],bad-frames[:N],short-frames[:N],split-bytes,\n"
               "                       slow-bytes,ack-after:N,cut-after:N,endless-after:N,\n"
               "                       no-page-answer|late-answer|page-full|stray-after-go|changed-read-back|\n"
               "                       short-page|silent-mid-page|live-frame-first|stray-after-page|\n"
               "                       endless-mid-page|endless-after-page|endless-after-go,\n"
               "                       silent-mid-records[:N],flash-wrong-record[:N],flash-live-frame-first,\n"
               "                       wrong-records-endless[:N],\n"
               "                       boot-silent-after-erase,boot-refuse-record[:N],boot-silent-mid-records[:N]]\n"
               "               [--flash=FILE] [--baud=N] [--latency=MS] [--log] [--stdin]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  ecu8emu::EcuIdentity id;
  ecu8emu::FailureModes failures;
  emulink::LinkOptions link;
  ecu8emu::PageOptions pageOptions;
  ecu8emu::BootFailures bootFailures;
  std::string flashFile;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto value = [&](const char* name) { return emulink::OptionValue(argv[i], name); };
    bool ok = true;
    if (emulink::ParseLinkOption(a, link)) continue;
    if (ecu8emu::ParsePageOption(a, pageOptions, ok)) {
      if (!ok) return Usage();
      continue;
    }
    if (const char* v = value("--model")) id.model = std::atoi(v);
    else if (const char* v = value("--live-model")) id.liveModel = std::atoi(v);
    else if (a == "--set-b") id.setB = true;
    else if (const char* v = value("--serial")) id.serial = QByteArray(v).left(11);
    else if (const char* v = value("--firmware")) id.firmware = std::atoi(v);
    else if (const char* v = value("--fail")) {
      if (!ParseFailures(v, failures, link, pageOptions, bootFailures)) return Usage();
    }
    else if (const char* v = value("--flash")) flashFile = v;
    else return Usage();
  }

  ecu8emu::Ecu8Peer peer(id, failures);
  ecu8emu::FlashLog* flashLog = nullptr;
  peer.onRequest = [&](const char* what) {
    // Endless records stop once the PC asks for something else.
    if (flashLog && std::strcmp(what, "flash-record") != 0) flashLog->EndStream();
    if (link.log) std::printf("%s\n", what);
  };
  ecu8emu::EcuPageStore pages(peer, pageOptions.commit);
  pages.SetFault(pageOptions.fault, pageOptions.faultPage);
  ecu8emu::FlashLog flash(peer, pageOptions.flashRecords);
  flashLog = &flash;
  flash.SetSilentAfter(pageOptions.flashSilentAfter == ecu8emu::PageOptions::kHalfTheRecords
                           ? pageOptions.flashRecords / 2
                           : pageOptions.flashSilentAfter);
  flash.SetWrongRecord(pageOptions.flashWrongRecord);
  flash.SetLiveFrameFirst(pageOptions.flashLiveFrameFirst);
  flash.SetEndlessWrongRecords(pageOptions.flashEndlessFrom, link.baud > 0 ? link.baud : 19200);
  const std::string& pagesFile = pageOptions.pagesFile;
  if (!pagesFile.empty()) {
    if (FILE* f = std::fopen(pagesFile.c_str(), "rb")) {
      QByteArray text;
      char buf[65536];
      size_t got;
      while ((got = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, static_cast<qsizetype>(got));
      std::fclose(f);
      if (!pages.FromText(text)) {
        std::fprintf(stderr, "ecu8emu: %s does not hold pages of 808 words\n", pagesFile.c_str());
        return 1;
      }
    }
  }
  ecu8emu::Ecu8Bootloader boot(bootFailures);
  boot.Attach(peer);
  boot.onEvent = [&](const char* what) {
    if (std::strcmp(what, "flashed") == 0 && !flashFile.empty()) SaveFlash(flashFile, boot.FlashText());
    if (link.log) std::printf("%s\n", what);
  };
  // Records or a page's block that stopped coming for a second: the
  // bootloader waits for a new start, the pages for a new request, before
  // they take the next bytes.
  constexpr auto kRecordGap = std::chrono::milliseconds(1000);
  auto lastReceived = std::chrono::steady_clock::now();
  int commits = 0;
  emulink::EcuLogic ecu;
  ecu.feed = [&](const QByteArray& bytes) {
    const auto now = std::chrono::steady_clock::now();
    if (now - lastReceived > kRecordGap) {
      if (boot.Receiving()) {
        boot.Abandon();
        if (link.log) std::printf("abandoned %d\n", boot.Stored());
      } else if (peer.AbandonBlock() && link.log) {
        std::printf("abandoned block\n");
      }
    }
    lastReceived = now;
    return peer.Feed(bytes);
  };
  ecu.afterFeed = [&] {
    if (pages.Commits() == commits) return;
    commits = pages.Commits();
    if (!pagesFile.empty()) SavePages(pagesFile, pages);
    if (link.log) std::printf("committed %d\n", commits);
  };
  ecu.holdMs = [&] { return peer.TakeHoldMs(); };
  ecu.unasked = [&] {
    const QByteArray stray = pages.Unasked();
    if (!stray.isEmpty() && link.log) std::printf("stray\n");
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return stray + flash.Unasked(std::chrono::duration<double, std::milli>(now).count());
  };
  ecu.stuckSending = [&] { return pages.TakeStuckSending(); };
  return emulink::RunLink("ecu8emu", link, ecu);
}
