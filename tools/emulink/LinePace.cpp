/*
 * Times each run by byte counts per direction: Sent notes the count at which a run ends, and
 * Arrived closes it once that many are in.
 */
#include "tools/emulink/LinePace.h"

#include <algorithm>
#include <cstdio>

namespace emulink {

void LinePace::Sent(Direction d, qsizetype count, Time at) {
  if (count <= 0) return;
  Way& w = ways_[d];
  w.sent += count;
  w.runs.push_back({at, count, w.sent});
}

void LinePace::Arrived(Direction d, qsizetype count, Time at) {
  Way& w = ways_[d];
  w.arrived = std::min(w.sent, w.arrived + count);
  while (!w.runs.empty() && w.runs.front().endsAt <= w.arrived) {
    const Run& r = w.runs.front();
    // 10 bits a byte.
    const double lineNs = static_cast<double>(r.count) * 10.0 * 1e9 / std::max(1, baud_);
    // 10 bytes at 9600 baud need about 10.42 ms, so 12.5 ms gives 1.2.
    const double share = static_cast<double>((at - r.at).count()) / lineNs;
    quickest_ = runs_ == 0 ? share : std::min(quickest_, share);
    ++runs_;
    w.runs.pop_front();
  }
}

void LinePace::Clear() {
  for (Way& w : ways_) {
    w.runs.clear();
    // Dropped bytes count as arrived, or later runs would wait for them.
    w.arrived = w.sent;
  }
}

std::string LinePace::Report() const {
  char text[64];
  std::snprintf(text, sizeof text, "paced %d, quickest %.3f", runs_, Quickest());
  return text;
}

}  // namespace emulink
