/*
 * Holds the display texts of the datalogger lists and converts between a sample-time index, its 10
 * ms units and seconds; SampleTimeTable and kSampleTimeIntervals must keep the same order, since
 * one index serves both.
 */
#include "common/datalog/DatalogOptions.h"

#include <algorithm>

namespace common::datalog {

const QStringList& SampleTimeTable() {
  static const QStringList t = {"50 ms", "100 ms", "200 ms", "250 ms", "500 ms", "1 sec"};
  return t;
}

const QStringList& RecordMaxTable() {
  static const QStringList t = {"5,000", "10,000", "20,000", "30,000", "50,000"};
  return t;
}

const QStringList& DatalogModeTable() {
  static const QStringList t = {"Realtime mornitor", "ECM memory"};
  return t;
}

int SampleTimeIndexOfInterval(int monitorInterval) {
  // An interval of 25 is found at index 3, the entry 250 ms.
  const auto at = std::find(kSampleTimeIntervals.begin(), kSampleTimeIntervals.end(), monitorInterval);
  return at == kSampleTimeIntervals.end() ? 0 : static_cast<int>(at - kSampleTimeIntervals.begin());
}

bool SampleTimeSeconds(int index, float* seconds) {
  // A refused index leaves seconds unwritten.
  if (index < 0 || index >= static_cast<int>(kSampleTimeIntervals.size())) return false;
  // 5 / 100 rounds to the same float as 0.05 written out.
  *seconds = static_cast<float>(kSampleTimeIntervals[static_cast<size_t>(index)]) / 100.0f;
  return true;
}

}  // namespace common::datalog
