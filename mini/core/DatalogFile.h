#pragma once
// QueltEFI8's .log file: a header line "count<TAB>time step", each with two
// decimals, then one line per record with the 15 channel samples separated
// by TABs; every line ends in CR LF.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

#include "common/datalog/LogFile.h"
#include "mini/core/LiveValues.h"

namespace mini {

// The text of the store's records 0 .. count - 1 (the count kept inside
// the store).
QByteArray WriteDatalogText(const DatalogStore& store);

struct DatalogReadResult {
  int records = 0;           // complete record lines, the new count
  bool cutAtCapacity = false;  // lines beyond the store's 80,000 records were dropped
  // Not a datalog file of the program (Open then fails): the first line
  // that does not fit; the store was left as it was.
  QString misfit;
};
// Reads file text into the store: the header's step (kept when it is not a
// positive number), the records from index 0 and the count; the header's
// count is not used. Samples past the new count keep their values.
DatalogReadResult ReadDatalogText(const QByteArray& text, DatalogStore& store);

// Reads file text as Open does: only a datalog file of the program
// (kDatalogFile), each line checked as it is read into a copy of the
// store's records, which replaces the store's samples, time step and
// count, as ReadDatalogText sets them, when the whole text fits. No value,
// and the store as it was, when a line does not fit.
std::optional<DatalogReadResult> ReadCheckedDatalogText(QByteArrayView text, DatalogStore& store);

// The file forms (Save, IsFile, Open): a header of two decimals, then
// records of 15 integers, each line's values separated by TABs. Open
// reads only such a file; another fails with the result's misfit set.
extern const common::datalog::LogFile<DatalogStore, DatalogReadResult> kDatalogFile;

}  // namespace mini
