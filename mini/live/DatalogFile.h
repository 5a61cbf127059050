#pragma once
// QueltEFI8's .log file: a header line "count<TAB>time step", each with two
// decimals, then one line per record with the 15 channel samples separated
// by TABs; every line ends in CR LF.
#include <QByteArray>
#include <QString>

#include "mini/core/LiveValues.h"

namespace mini {

// The text of the store's records 0 .. count - 1 (the count kept inside
// the store).
QByteArray WriteDatalogText(const DatalogStore& store);

struct DatalogReadResult {
  int records = 0;           // complete record lines, the new count
  bool cutAtCapacity = false;  // lines beyond the store's 80,000 records were dropped
};
// Reads file text into the store: the header's step (kept when it is not a
// positive number), the records from index 0 and the count; the header's
// count is not used. Samples past the new count keep their values.
DatalogReadResult ReadDatalogText(const QByteArray& text, DatalogStore& store);

// The file forms; false with the reason in `error`. A failed open leaves
// the store as it was; a failed save leaves an existing file as it was.
bool SaveDatalogFile(const QString& path, const DatalogStore& store, QString* error);
bool OpenDatalogFile(const QString& path, DatalogStore& store, QString* error,
                     DatalogReadResult* result = nullptr);

}  // namespace mini
