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

// A recording that holds nothing (no record, every sample 0), with the
// store's time step, graph layout and cursor.
DatalogStore EmptyDatalog(const DatalogStore& store);
// A recording taken whole, from a file or the ECU's memory: no live
// recording, its cursor on its first record.
void MarkOpened(DatalogStore& store);
// A new live recording in place of the store's: nothing of the recording
// before stays; it starts with two empty records, as a fresh store does,
// at `step` seconds a record (the live poll's), with the cursor at 0.
void StartLiveDatalog(DatalogStore& store, float step);

// The file forms (Save, IsFile, Open): a header of two decimals, then
// records of 15 integers, each line's values separated by TABs. Open
// reads only such a file; another fails with the result's misfit set.
// ReadText reads file text as Open does: only a datalog file
// of the program, read into an empty recording that replaces the store's
// when the whole text fits: the samples, time step and count as
// ReadDatalogText sets them in an empty store, the cursor at record 0,
// and no live recording. No value, and the store as it was, when a line
// does not fit.
extern const common::datalog::LogFile<DatalogStore, DatalogReadResult> kDatalogFile;

}  // namespace mini
