#pragma once
// The .log file of the PC datalog: a header line "count<TAB>sample time
// index", then one line per record with the 19 channel samples separated by
// TABs. Lines end in CR LF; numbers are plain C-locale integers.
#include <QByteArray>
#include <QString>

#include "v9/core/FrameModel.h"

namespace v9 {

// The file text of the store's first DatalogRecordCount records (a count
// outside 0..capacity is kept inside it).
QByteArray WriteDatalogText(const DatalogStore& store);

// The last index of the sample-time list (50 ms .. 1 sec).
constexpr int kDatalogSampleTimeLast = 5;

// A sample-time index brought into the list: below it gives the first
// entry, above it the last.
int BoundSampleTimeIndex(int index);

struct DatalogReadResult {
  int recordsStored = 0;   // record lines stored, from index 0
  int headerCount = 0;     // the records the header counts (within the capacity)
  bool cutAtCapacity = false;  // the header or the lines went past the store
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

// File forms. Saving goes through a temporary file, so an existing file is
// replaced only by a complete new one. Each returns false with a message in
// `error` when the file cannot be written or read; a failed read leaves the
// store untouched.
bool SaveDatalogFile(const QString& path, const DatalogStore& store, QString* error);
bool OpenDatalogFile(const QString& path, DatalogStore& store, QString* error,
                     DatalogReadResult* result = nullptr);

}  // namespace v9
