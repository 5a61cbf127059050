#pragma once
// The .log file of the PC datalog: a header line "count<TAB>sample time
// index", then one line per record with the 19 channel samples separated by
// TABs. Lines end in CR LF; numbers are plain C-locale integers.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

#include "common/datalog/DatalogOptions.h"
#include "common/datalog/LogFile.h"
#include "v9/core/FrameModel.h"

namespace v9 {

// The file text of the store's first DatalogRecordCount records (a count
// outside 0..capacity is kept inside it).
QByteArray WriteDatalogText(const DatalogStore& store);

// The last index of the sample-time list (50 ms .. 1 sec).
constexpr int kDatalogSampleTimeLast = static_cast<int>(common::datalog::kSampleTimeIntervals.size()) - 1;

// A sample-time index brought into the list: below it gives the first
// entry, above it the last.
int BoundSampleTimeIndex(int index);

struct DatalogReadResult {
  int recordsStored = 0;   // record lines stored, from index 0
  int headerCount = 0;     // the records the header counts (0 for a negative count)
  // The header counts the store full or more, and record lines past the
  // store's end were dropped: the store holds its first records.
  bool cutAtCapacity = false;
  // Not a datalog file of the program (Open then fails): the first line
  // that does not fit; the store was left as it was.
  QString misfit;
  // Fewer record lines than the header counts.
  bool Short() const { return recordsStored < headerCount; }
};

// Reads file text into the store, which it clears first: the header sets
// DatalogSampleTimeIndex (kept inside the sample-time list) and the count,
// the records go to indexes 0 onwards; DatalogRecordCount becomes the
// header's count, or the number of records read when the file is short,
// and DatalogWriteIndex the same. Fields that are not numbers read as 0;
// lines without a TAB are passed over; nothing is stored beyond the store's
// capacity.
DatalogReadResult ReadDatalogText(const QByteArray& text, DatalogStore& store);

// A recording that holds nothing (no record, every sample 0), with the
// store's settings.
DatalogStore EmptyDatalog(const DatalogStore& store);
// A recording taken whole, from a file or the ECU's memory: no live
// recording, and recording stops with it.
void MarkOpened(DatalogStore& store);
// A new live recording in place of the store's, at `sampleTimeIndex`:
// nothing of the recording before stays; the settings do.
void StartLiveDatalog(DatalogStore& store, int sampleTimeIndex);

// The file forms (Save, IsFile, Open): a header of two integers, then
// records of 19, each line's values separated by TABs. Open reads only
// such a file; another fails with the result's misfit set.
// ReadText reads file text as Open does: only a datalog file
// of the program, read into an empty recording that replaces the store's
// when the whole text fits: the samples, count, write index and
// sample-time index as ReadDatalogText sets them, no live recording and
// recording stopped; the settings stay. No value, and the store as it
// was, when a line does not fit.
extern const common::datalog::LogFile<DatalogStore, DatalogReadResult> kDatalogFile;

}  // namespace v9
