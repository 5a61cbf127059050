/*
 * Turns the text of a firmware file into rows of 64-byte records and tells whether the rows an
 * update needs are there. ReadFirmwareTextLines clears the store and splits the text,
 * RecordLineReader decodes lines into successive rows, and JudgeRecords gives the verdict. The
 * supplied flags tell a row of zeros from the file apart from a row it never gave.
 */
#include "common/firmware/FirmwareRecords.h"

#include <QFile>
#include <algorithm>

#include "common/files/RegularFile.h"

namespace common::firmware {

namespace {
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}
}  // namespace

FirmwareRecords::FirmwareRecords() : rows_(kRows), supplied_(kRows, false) {}

void FirmwareRecords::Clear() {
  std::fill(rows_.begin(), rows_.end(), Record{});
  std::fill(supplied_.begin(), supplied_.end(), false);
}

bool FirmwareRecords::Store(int row, const Record& record) {
  if (row < 0 || row >= kRows) return false;
  rows_[static_cast<size_t>(row)] = record;
  supplied_[static_cast<size_t>(row)] = true;
  return true;
}

int FirmwareRecords::FirstMissing(int count) const {
  // A count beyond the store gives 6000, the first row that cannot exist, so callers testing for
  // >= 0 see it as missing.
  if (count > kRows) return kRows;
  for (int row = 0; row < count; ++row)
    if (!supplied_[static_cast<size_t>(row)]) return row;
  return -1;
}

bool ParseRecordText(QByteArrayView text, Record& out) {
  out.fill(0);
  const qsizetype digits = std::min<qsizetype>(text.size(), 2 * kRecordSize);
  for (qsizetype i = 0; i < digits; ++i) {
    const int d = HexDigit(text[i]);
    if (d < 0) return false;
    auto& byte = out[static_cast<size_t>(i / 2)];
    // The first digit moves up when the second comes: "3A" gives 0x03, then 0x3A. This relies on
    // the zero fill above.
    byte = static_cast<std::uint8_t>((byte << 4) | d);
  }
  return true;
}

bool RecordLineReader::Add(QByteArrayView text) {
  // The first problem sticks: nothing is stored after it, and Problem keeps the original cause.
  if (problem_ != FileProblem::None) return false;
  // Tested before the row limit, so empty lines after the last row are no error.
  if (text.isEmpty()) {
    ++next_;
    return true;
  }
  if (next_ >= FirmwareRecords::kRows) {
    problem_ = FileProblem::TooManyRecords;
    return false;
  }
  Record record;
  if (!ParseRecordText(text, record)) {
    problem_ = FileProblem::BrokenRecord;
    return false;
  }
  records_.Store(next_++, record);
  return true;
}

FileProblem ReadFirmwareTextLines(const QString& path, QList<QByteArray>& lines,
                                  FirmwareRecords& records, qsizetype maxBytes) {
  QFile file(path);
  // The records are cleared only after the file has opened, so a failed open leaves the previous
  // image usable.
  if (!common::files::OpenRegularFileToRead(file, nullptr)) return FileProblem::CannotOpen;
  records.Clear();
  if (file.size() > maxBytes) return FileProblem::TooManyRecords;
  // Read up to one byte past the limit (a file can grow, or tell no size),
  // asking for what the file holds rather than for the whole limit.
  QByteArray text;
  while (text.size() <= maxBytes) {
    const qint64 rest = std::max<qint64>(file.size() - text.size() + 1, 4096);
    // The text can grow to maxBytes + 1 at most, and that one extra byte is what shows the file is
    // too large.
    const QByteArray piece = file.read(std::min<qint64>(rest, maxBytes + 1 - text.size()));
    if (piece.isEmpty()) break;
    text += piece;
  }
  if (text.size() > maxBytes) return FileProblem::TooManyRecords;
  lines = text.split('\n');
  // The text after the last line end is a line only when it holds something.
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  for (QByteArray& line : lines)
    if (line.endsWith('\r')) line.chop(1);
  return FileProblem::None;
}

FileResult JudgeRecords(const RecordLineReader& reader, FirmwareRecords& records, int count) {
  FileResult result;
  if (reader.Problem() != FileProblem::None) {
    result.problem = reader.Problem();
    records.Clear();
  } else if ((result.missingRecord = records.FirstMissing(count)) >= 0) {
    result.problem = FileProblem::MissingRecords;
  }
  return result;
}

QString FileProblemText(const FileResult& result, const FileProblemTexts& texts) {
  switch (result.problem) {
    case FileProblem::None: return texts.none;
    case FileProblem::CannotOpen: return texts.cannotOpen;
    case FileProblem::NoHeader: return texts.noHeader;
    case FileProblem::BrokenRecord: return texts.brokenRecord;
    case FileProblem::TooManyRecords: return texts.tooManyRecords;
    case FileProblem::MissingRecords: return texts.missingRecords.arg(result.missingRecord);
  }
  return texts.none;
}

}  // namespace common::firmware
