#pragma once
// What the datalog and firmware file targets share: generated lines that
// take a small input up to a store's capacity, the count of complete
// record lines of a datalog text, the hexadecimal form of firmware records
// and a scratch file for the readers that open one.
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QString>
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "common/firmware/FirmwareRecords.h"
#include "fuzz/FuzzSupport.h"

namespace fuzzsupport {

// Datalog record lines of `channels` TAB-separated samples, ended by CR
// LF: the first and the last sample of each line of its own, the others
// empty (read as 0), so that a text of a store's capacity stays quick to
// read. Lines(n) gives the first n of them, made when first asked for.
class RecordLineSource {
 public:
  explicit RecordLineSource(int channels) : channels_(channels) {}
  QByteArray Lines(int n) {
    n = std::max(n, 0);
    while (static_cast<int>(ends_.size()) <= n) {
      const int k = static_cast<int>(ends_.size()) - 1;
      char buf[16];
      text_.append(buf, static_cast<size_t>(std::to_chars(buf, buf + sizeof buf, k % 997 + 1).ptr - buf));
      text_.append(static_cast<size_t>(channels_ - 1), '\t');
      text_.append(buf, static_cast<size_t>(std::to_chars(buf, buf + sizeof buf, -k - 1).ptr - buf));
      text_.append("\r\n");
      ends_.push_back(text_.size());
    }
    return QByteArray(text_.data(), static_cast<qsizetype>(ends_[static_cast<size_t>(n)]));
  }

 private:
  int channels_;
  std::string text_;
  std::vector<size_t> ends_{0};
};

// The lines of a datalog text after its header (the first line holding a
// TAB) that hold at least `tabs` TABs: the records it completes.
inline int CompleteRecordLines(const QByteArray& text, int tabs) {
  // memchr rather than a loop over the characters: the fuzzer traces every
  // comparison the target makes itself, which would slow long texts down.
  int count = 0;
  bool header = true;
  const char* p = text.constData();
  const char* const end = p + text.size();
  while (p < end) {
    const void* nl = std::memchr(p, '\n', static_cast<size_t>(end - p));
    const char* lineEnd = nl ? static_cast<const char*>(nl) : end;
    int n = 0;
    for (const char* t = p; n < tabs && (t = static_cast<const char*>(std::memchr(t, '\t', static_cast<size_t>(lineEnd - t)))); ++t)
      ++n;
    if (n > 0) {
      if (header)
        header = false;
      else if (n >= tabs)
        ++count;
    }
    p = lineEnd == end ? end : lineEnd + 1;
  }
  return count;
}

// A datalog text from the input: as many generated record lines as `mode`
// and `word` ask for, then the input's text, so that its lines land around
// the store's end when there are many. Bits 7 and 1..3 all set and
// `mayBeLong` (long to read, so the target allows it for a small share of
// its inputs): around `capacity` lines; bits 5 and 6: up to 511; else
// none. The first generated line is the header.
inline QByteArray DatalogText(std::string_view input, std::uint8_t mode, std::uint16_t word,
                              int capacity, RecordLineSource& lines, bool mayBeLong) {
  int extra = 0;
  if ((mode & 0x8E) == 0x8E && mayBeLong)
    extra = capacity - 4 + word % 9;
  else if ((mode & 0x60) == 0x60)
    extra = word % 512;
  QByteArray text = lines.Lines(extra);
  text.append(input.data(), static_cast<qsizetype>(input.size()));
  return text;
}

// The 64 bytes of a record as 128 upper-case hexadecimal digits.
inline QByteArray RecordHex(const common::firmware::Record& r) {
  return QByteArray(reinterpret_cast<const char*>(r.data()), common::firmware::kRecordSize).toHex().toUpper();
}

inline bool IsHexDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// A record text whose first 128 characters are all hexadecimal digits.
inline bool IsRecordText(const QByteArray& text) {
  const QByteArray read = text.left(2 * common::firmware::kRecordSize);
  return std::all_of(read.begin(), read.end(), IsHexDigit);
}

// The record a valid record text stands for: its first 128 digits as
// pairs, a lone last digit its own byte, the rest zero.
inline common::firmware::Record ExpectedRecord(const QByteArray& text) {
  common::firmware::Record r{};
  const qsizetype n = std::min<qsizetype>(text.size(), 2 * common::firmware::kRecordSize);
  for (qsizetype i = 0; i < n; ++i) {
    const char c = text[i];
    const int d = c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;
    r[static_cast<size_t>(i / 2)] = static_cast<std::uint8_t>(r[static_cast<size_t>(i / 2)] << 4 | d);
  }
  return r;
}

// Record texts for generated firmware lines: line j holds its own bytes.
inline const QList<QByteArray>& GeneratedRecordTexts() {
  static const QList<QByteArray> texts = [] {
    QList<QByteArray> out;
    for (int j = 0; j < common::firmware::FirmwareRecords::kRows + 16; ++j) {
      common::firmware::Record r;
      for (int i = 0; i < common::firmware::kRecordSize; ++i) r[static_cast<size_t>(i)] = static_cast<std::uint8_t>(j * 7 + i);
      out << RecordHex(r);
    }
    return out;
  }();
  return texts;
}

// What reading `texts` as the record texts of rows 0, 1, ... must give
// when the update sends `count` records: an empty text passes its row
// over, a text past the last row is one record too many, a text with a
// character that is no digit among its first 128 is broken; reading stops
// at either. Otherwise the first of rows 0..count-1 without a text is
// missing.
struct ExpectedRecords {
  common::firmware::FileProblem problem = common::firmware::FileProblem::None;
  int missing = -1;
  std::vector<bool> supplied = std::vector<bool>(common::firmware::FirmwareRecords::kRows, false);
};
inline ExpectedRecords ExpectRecords(const QList<QByteArray>& texts, int count) {
  ExpectedRecords e;
  for (qsizetype row = 0; row < texts.size(); ++row) {
    if (texts[row].isEmpty()) continue;
    if (row >= common::firmware::FirmwareRecords::kRows) {
      e.problem = common::firmware::FileProblem::TooManyRecords;
      return e;
    }
    if (!IsRecordText(texts[row])) {
      e.problem = common::firmware::FileProblem::BrokenRecord;
      return e;
    }
    e.supplied[static_cast<size_t>(row)] = true;
  }
  for (int row = 0; row < count; ++row)
    if (!e.supplied[static_cast<size_t>(row)]) {
      e.problem = common::firmware::FileProblem::MissingRecords;
      e.missing = row;
      break;
    }
  return e;
}

// Rows hold the value `fill` and are marked supplied: what a store left
// from an earlier file looks like.
inline void FillRecords(common::firmware::FirmwareRecords& records, std::uint8_t fill) {
  common::firmware::Record r;
  r.fill(fill);
  for (int row = 0; row < common::firmware::FirmwareRecords::kRows; ++row) records.Store(row, r);
}

// A file of the process's own that the readers can open, in memory
// (/dev/shm) where the machine has that: rewritten for every input on a
// disk that builds keep busy, it would wait on the disk most of the time.
// It goes away when the run ends.
inline QString ScratchFile(const QByteArray& bytes) {
  struct Scratch {
    QString path = QDir(QFileInfo(QStringLiteral("/dev/shm")).isWritable() ? QStringLiteral("/dev/shm") : QDir::tempPath())
                       .filePath(QStringLiteral("quelt-fuzz-%1.bin").arg(QCoreApplication::applicationPid()));
    ~Scratch() { QFile::remove(path); }
  };
  static const Scratch scratch;
  const QString& path = scratch.path;
  QFile f(path);
  if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(bytes);
  return path;
}

// Firmware lines from the input's text and set-up bytes. Bits 6-7 of
// `mode` choose the generated lines after the text: none, up to 63, or
// from 8 below to 7 above `sent` (the records an update sends) or the rows
// of the store; those long files take time, so only with bits 0..2 set as
// well and `costly` (the target allows them for a small share of its
// inputs; none otherwise), which also fills every row of `records` before
// the read (otherwise they hold what the input before left). Bit 4 makes
// them empty lines. Bit 5 reads the text through a file no larger than
// 4 x `limit` bytes; `lines` is then what that read gave, and false when
// it refused the file (after checking that it did so rightly and left no
// record marked).
//
// `rows` is how many rows, from row 0, the target looks over after its
// read, so that a cheap input does not pay for all 6000: every row for
// the costly share; otherwise the rows this file's lines reach or the
// file before could have left something in, and 16 past them (a row
// written just past the last line). A reader that writes further on is
// found by the costly share, whose filled rows it would have to clear.
inline bool FirmwareLines(std::string_view input, int sent, std::uint8_t mode, std::uint8_t limit,
                          std::uint16_t word, common::firmware::FirmwareRecords& records,
                          QList<QByteArray>& lines, bool costly, int& rows) {
  static constexpr int kRows = common::firmware::FirmwareRecords::kRows;
  static constexpr int kPast = 16;
  static int linesBefore = 0;  // of the last file read
  const auto reach = [costly](int n) { return costly ? kRows : std::min(n + kPast, kRows); };

  const QByteArray text(input.data(), static_cast<qsizetype>(input.size()));
  const qsizetype maxBytes = mode & 0x20 ? 4 * limit : common::firmware::kMaxFirmwareFileBytes;
  if (costly) FillRecords(records, 0xEE);
  const common::firmware::FileProblem p = common::firmware::ReadFirmwareTextLines(ScratchFile(text), lines, records, maxBytes);
  for (int row = 0; row < reach(linesBefore); ++row) FUZZ_CHECK(!records.Supplied(row));
  if (text.size() > maxBytes) {
    FUZZ_CHECK(p == common::firmware::FileProblem::TooManyRecords);
    return false;
  }
  FUZZ_CHECK(p == common::firmware::FileProblem::None);
  const bool lastEnded = text.isEmpty() || text.endsWith('\n');
  FUZZ_CHECK(lines.size() == text.count('\n') + (lastEnded ? 0 : 1));
  for (const QByteArray& line : lines) FUZZ_CHECK(!line.contains('\n'));

  const int kind = mode >> 6;
  const int around = kind == 2 ? sent : common::firmware::FirmwareRecords::kRows;
  const int extra = kind == 0 ? 0 : kind == 1 ? word % 64 : (mode & 7) == 7 && costly ? around - 8 + word % 16 : 0;
  const QList<QByteArray>& generated = GeneratedRecordTexts();
  for (int j = 0; j < extra; ++j) lines << (mode & 0x10 ? QByteArray() : generated[j]);
  const int count = static_cast<int>(std::min<qsizetype>(lines.size(), kRows));
  rows = reach(std::max(count, linesBefore));
  linesBefore = count;
  return true;
}

}  // namespace fuzzsupport
