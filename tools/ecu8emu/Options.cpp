/*
 * Turns command-line text into PageOptions, which the program applies to the page store and the
 * flash datalog once all arguments are read. An option that belongs elsewhere is told apart from
 * one with a bad value, so the caller can try its other parsers on the first and stop on the
 * second.
 */
#include "tools/ecu8emu/Options.h"

#include <cstdlib>

#include "tools/emulink/EmulatorLink.h"

namespace ecu8emu {

std::optional<EcuPageStore::CommitCode> ParseCommitCode(const std::string& hex) {
  if (hex.size() != 8) return std::nullopt;
  EcuPageStore::CommitCode code{};
  for (int i = 0; i < 4; ++i) {
    char* end = nullptr;
    const std::string pair = hex.substr(static_cast<size_t>(2 * i), 2);
    const long v = std::strtol(pair.c_str(), &end, 16);
    // strtol would take "+5" as 5 and use up both characters, so signs and a leading space are
    // refused by hand. The end check catches pairs such as "5G", where it stops after one digit.
    if (end != pair.c_str() + 2 || pair[0] == '-' || pair[0] == '+' || pair[0] == ' ') return std::nullopt;
    code[static_cast<size_t>(i)] = static_cast<std::uint8_t>(v);
  }
  return code;
}

bool ParsePageOption(const std::string& arg, PageOptions& o, bool& ok) {
  ok = true;
  const char* a = arg.c_str();
  if (const char* v = emulink::OptionValue(a, "--page-commit")) {
    o.commit = ParseCommitCode(v);
    ok = o.commit.has_value();
  } else if (const char* v = emulink::OptionValue(a, "--pages")) {
    o.pagesFile = v;
  } else if (const char* v = emulink::OptionValue(a, "--fault-page")) {
    o.faultPage = std::atoi(v);
  } else if (const char* v = emulink::OptionValue(a, "--flash-records")) {
    o.flashRecords = std::atoi(v);
    // The flash header sends the record count plus one in 16 bits: 65534 gives 65535, while one
    // more would wrap to 0.
    ok = o.flashRecords >= 0 && o.flashRecords <= 65534;
  } else {
    return false;
  }
  return true;
}

// The page faults share one field, so the last one given wins; the flash modes have their own
// fields and combine with it. The offsets 19 and 22 are the prefix lengths with the colon, so
// "silent-mid-records:20" yields 20. Without a number that mode stores a marker, as
// --flash-records may still follow.
bool ParsePageFailure(const std::string& mode, PageOptions& o) {
  if (mode == "no-page-answer") o.fault = PageFault::Silent;
  else if (mode == "late-answer") o.fault = PageFault::LateAnswer;
  else if (mode == "page-full") o.fault = PageFault::PageFull;
  else if (mode == "stray-after-go") o.fault = PageFault::StrayAfterGo;
  else if (mode == "changed-read-back") o.fault = PageFault::CorruptReadBack;
  else if (mode == "short-page") o.fault = PageFault::ShortPage;
  else if (mode == "silent-mid-page") o.fault = PageFault::SilentMidPage;
  else if (mode == "live-frame-first") o.fault = PageFault::LiveFrameFirst;
  else if (mode == "stray-after-page") o.fault = PageFault::StrayAfterPage;
  else if (mode == "endless-mid-page") o.fault = PageFault::EndlessMidPage;
  else if (mode == "endless-after-page") o.fault = PageFault::EndlessAfterPage;
  else if (mode == "endless-after-go") o.fault = PageFault::EndlessAfterGo;
  else if (mode == "silent-mid-records") o.flashSilentAfter = PageOptions::kHalfTheRecords;
  else if (mode.rfind("silent-mid-records:", 0) == 0) o.flashSilentAfter = std::atoi(mode.c_str() + 19);
  else if (mode == "flash-wrong-record") o.flashWrongRecord = 5;
  else if (mode.rfind("flash-wrong-record:", 0) == 0) o.flashWrongRecord = std::atoi(mode.c_str() + 19);
  else if (mode == "flash-live-frame-first") o.flashLiveFrameFirst = true;
  else if (mode == "wrong-records-endless") o.flashEndlessFrom = 5;
  else if (mode.rfind("wrong-records-endless:", 0) == 0) o.flashEndlessFrom = std::atoi(mode.c_str() + 22);
  else return false;
  return true;
}

}  // namespace ecu8emu
