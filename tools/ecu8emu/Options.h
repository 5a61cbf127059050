#pragma once
// The options of the stand-in's parameter pages and flash datalog.
#include <optional>
#include <string>

#include "tools/ecu8emu/EcuPageStore.h"

namespace ecu8emu {

struct PageOptions {
  std::optional<EcuPageStore::CommitCode> commit;
  std::string pagesFile;
  PageFault fault = PageFault::None;
  int faultPage = EcuPageStore::kAnyPage;
  int flashRecords = 200;
  int flashSilentAfter = -1;  // kHalfTheRecords: after half of flashRecords
  static constexpr int kHalfTheRecords = -2;
  int flashWrongRecord = -1;  // the record answered with the one after it
  int flashEndlessFrom = -1;  // wrong records without end from this one on
  bool flashLiveFrameFirst = false;
};

// Eight hex digits as the four commit bytes, first byte first.
std::optional<EcuPageStore::CommitCode> ParseCommitCode(const std::string& hex);

// --page-commit=HEX, --pages=FILE, --fault-page=N, --flash-records=N:
// true when `arg` is one of them; `ok` false for a bad value.
bool ParsePageOption(const std::string& arg, PageOptions& o, bool& ok);

// One mode of the --fail list: no-page-answer, late-answer, page-full,
// stray-after-go, changed-read-back, short-page, silent-mid-page,
// live-frame-first, stray-after-page, endless-mid-page (as silent-mid-page,
// and then the ECU gets stuck sending), endless-after-page (some 0.4 s after
// a read's answer or a read-back the ECU gets stuck sending),
// endless-after-go (a write request is answered with 'N', and right
// behind it the ECU gets stuck sending),
// silent-mid-records[:N] (default: after half the records), flash-wrong-record[:N] (record N, default 5, comes numbered
// N + 1), flash-live-frame-first (a live frame ahead of the flash
// datalog's header), wrong-records-endless[:N] (from record N, default 5,
// on, records of other indexes come without end at the line's pace).
bool ParsePageFailure(const std::string& mode, PageOptions& o);

}  // namespace ecu8emu
