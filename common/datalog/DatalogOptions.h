#pragma once
// The entries of the datalogger setup's lists, alike in both programs, and
// the sample times behind the sample-time list.
#include <QStringList>
#include <array>

namespace common::datalog {

// "50 ms" .. "1 sec".
const QStringList& SampleTimeTable();
// "5,000" .. "50,000".
const QStringList& RecordMaxTable();
// "Realtime mornitor", "ECM memory".
const QStringList& DatalogModeTable();

// The sample time of each entry of the sample-time list, in the live poll's
// 10 ms units: a record every 50 ms .. 1 s.
inline constexpr std::array<int, 6> kSampleTimeIntervals = {5, 10, 20, 25, 50, 100};
// The index of the entry whose sample time is `monitorInterval` x 10 ms;
// 0 (50 ms) for an interval off the list.
int SampleTimeIndexOfInterval(int monitorInterval);
// The entry `index` in seconds: 0.05 .. 1.0; none for an index off the
// list.
bool SampleTimeSeconds(int index, float* seconds);

// The settings the ECU's datalog memory is erased and configured with:
// indexes into RecordMaxTable and SampleTimeTable.
struct MemorySettings {
  int recordMaxIndex = 0;
  int sampleTimeIndex = 0;
};
// What a read of the ECU's datalog memory brought: the records now in the
// store's samples from record 0 (0 when the read did not end complete:
// the store was left as it was) and the ECU's settings from its header
// (0 and 0 when no header came, -1 for an index off its list).
struct MemoryRead {
  int recordsRead = 0;
  int recordMaxIndex = 0;
  int sampleTimeIndex = 0;
};

}  // namespace common::datalog
