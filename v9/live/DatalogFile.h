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

struct DatalogReadResult {
  int recordsStored = 0;   // record lines stored, from index 0
  bool cutAtCapacity = false;  // the header or the lines went past the store
};

// Reads file text into the store: the header sets DatalogRecordCount and
// DatalogSampleTimeIndex, the records replace the samples at their indexes
// (later samples keep their values), DatalogWriteIndex becomes the count.
// Fields that are not numbers read as 0; lines without a TAB are passed
// over; nothing is stored beyond the store's capacity.
DatalogReadResult ReadDatalogText(const QByteArray& text, DatalogStore& store);

// File forms. Saving goes through a temporary file, so an existing file is
// replaced only by a complete new one. Each returns false with a message in
// `error` when the file cannot be written or read; a failed read leaves the
// store untouched.
bool SaveDatalogFile(const QString& path, const DatalogStore& store, QString* error);
bool OpenDatalogFile(const QString& path, DatalogStore& store, QString* error,
                     DatalogReadResult* result = nullptr);

}  // namespace v9
