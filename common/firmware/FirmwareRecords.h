#pragma once
// The firmware image of an update as rows of 64-byte records, with a note
// of which rows the current file supplied, and the reading of one record's
// text (128 hexadecimal digits, two per byte, first byte first).
#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace common::firmware {

constexpr int kRecordSize = 64;
using Record = std::array<std::uint8_t, kRecordSize>;

// Why a firmware file was refused.
enum class FileProblem {
  None,
  CannotOpen,      // the file does not open (or is far too large to be an image)
  NoHeader,        // the header the program expects never came
  BrokenRecord,    // a record text holds a character that is no hexadecimal digit
  TooManyRecords,  // more records than the store has rows
  MissingRecords,  // a record the update sends is not in the file
};

class FirmwareRecords {
 public:
  static constexpr int kRows = 6000;

  FirmwareRecords();

  // Every row back to zero and unsupplied (before a file is read).
  void Clear();
  // Row `row` holds `record`, supplied by the current file; false (nothing
  // stored) for a row outside the store.
  bool Store(int row, const Record& record);
  const Record& At(int row) const { return rows_[static_cast<size_t>(row)]; }
  bool Supplied(int row) const { return supplied_[static_cast<size_t>(row)]; }
  // The first of rows 0..count-1 the current file did not supply; -1 when
  // it supplied all of them.
  int FirstMissing(int count) const;

 private:
  std::vector<Record> rows_;
  std::vector<bool> supplied_;
};

// A record's text into `out`: the first 128 characters as 64 pairs of
// hexadecimal digits; a text shorter than that leaves the bytes it lacks 0
// and a lone last digit gives its own value. False when one of the
// characters read is no hexadecimal digit (`out` is then unspecified).
bool ParseRecordText(QByteArrayView text, Record& out);

// Stores record texts line after line into the rows, from row 0 on: an
// empty line takes its row without supplying it.
class RecordLineReader {
 public:
  explicit RecordLineReader(FirmwareRecords& records) : records_(records) {}
  // The record text of the next row; false (with Problem set) when the
  // text is broken or the store has no row left for it.
  bool Add(QByteArrayView text);
  int NextRow() const { return next_; }
  FileProblem Problem() const { return problem_; }

 private:
  FirmwareRecords& records_;
  int next_ = 0;
  FileProblem problem_ = FileProblem::None;
};

// How the reading of a firmware file ended.
struct FileResult {
  FileProblem problem = FileProblem::None;
  int missingRecord = -1;  // the first record the file lacks (MissingRecords)
};

// A program's box texts for a refused file, one per problem; the text of
// MissingRecords takes the first missing record for its "%1".
struct FileProblemTexts {
  QString none;
  QString cannotOpen;
  QString noHeader;
  QString brokenRecord;
  QString tooManyRecords;
  QString missingRecords;
};
// The text `texts` give the problem of `result`.
QString FileProblemText(const FileResult& result, const FileProblemTexts& texts);

// The end of reading records through `reader`: the reader's problem, else
// MissingRecords with the first of rows 0..count-1 the file did not supply.
// A file refused for the reader's problem leaves the records cleared, so
// that nothing of it can be sent.
FileResult JudgeRecords(const RecordLineReader& reader, FirmwareRecords& records, int count);

// A firmware file of 6000 records is some 800 kB; a file far larger is
// no firmware image.
constexpr qsizetype kMaxFirmwareFileBytes = 4 * 1024 * 1024;

// The lines of a firmware file, line ends ("\n", "\r\n") removed:
// CannotOpen (nothing changed) when it does not open or is no regular
// file (a named pipe, a device: not read); otherwise `records`
// are cleared for the new file, and TooManyRecords when it holds more
// than `maxBytes`.
FileProblem ReadFirmwareTextLines(const QString& path, QList<QByteArray>& lines,
                                  FirmwareRecords& records,
                                  qsizetype maxBytes = kMaxFirmwareFileBytes);

// A firmware file read by `parse(lines, records)`, which gives a Result
// (a FileResult or more); a file that does not open or is too large ends
// with that problem before `parse` runs.
template <class Result, class Parse>
Result ReadFirmwareFileWith(const QString& path, FirmwareRecords& records, Parse parse) {
  QList<QByteArray> lines;
  Result result;
  result.problem = ReadFirmwareTextLines(path, lines, records);
  if (result.problem != FileProblem::None) return result;
  return parse(lines, records);
}

// Whether the file at `path`, read by `parse`, is a complete firmware file.
template <class Result, class Parse>
bool IsFirmwareFileWith(const QString& path, Parse parse) {
  FirmwareRecords records;
  return ReadFirmwareFileWith<Result>(path, records, parse).problem == FileProblem::None;
}

}  // namespace common::firmware
