#pragma once
// The check Open makes before a .log file replaces the recorded datalog:
// the file must be a datalog of the program, its header line and record
// lines of the shapes the program's writer gives them, nothing else but
// empty lines at its end. Each program gives its two shapes. Open walks
// the text once, checking each line as it reads it into a copy of the
// datalog; the check alone tells why a file is refused.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <algorithm>
#include <climits>
#include <optional>
#include <string_view>

#include "common/datalog/TabRecords.h"
#include "common/files/NumberFileCheck.h"

namespace common::datalog {

// The format of a datalog file: line 1 of HeaderShape(), every later line
// of RecordShape(), as many record lines as there are (a store cuts them
// at its capacity), and the header at least.
template <common::files::LineShape (*HeaderShape)(), common::files::LineShape (*RecordShape)()>
common::files::NumberFileFormat LogFileFormat() {
  constexpr auto shape = [](int index) { return index == 0 ? HeaderShape() : RecordShape(); };
  return {INT_MAX, [](int index) { return (index == 0 ? HeaderShape() : RecordShape()).numbers; }, shape, 1};
}

// Why `text` is no datalog of `format` ("line 1 holds 25 values where a
// datalog file has 2"); empty when it is one.
QString LogMisfit(QByteArrayView text, const common::files::NumberFileFormat& format);

// How reading a .log file before it replaces the datalog ended.
enum class LogFileProblem {
  None,         // `text` holds the file, a datalog of the format
  CannotRead,   // the file does not open or read; `reason` is the system's
  NotADatalog,  // `reason` tells the first line that does not fit
};

struct LogFileText {
  LogFileProblem problem = LogFileProblem::None;
  QByteArray text;
  QString reason;
};

// The whole file at `path`, checked against `format`.
LogFileText ReadLogFile(const QString& path, const common::files::NumberFileFormat& format);

// Whether the file at `path` is a datalog of `format`.
bool IsLogFile(const QString& path, const common::files::NumberFileFormat& format);

// How the walk Open makes over a .log text ended.
struct CheckedTabRead : TabReadResult {
  // Every line fits the format. When one does not, the walk stopped at
  // it: what was stored is of no use, and LogMisfit tells why.
  bool fits = false;
};

// The walk Open makes over a .log text of `format` (a LogFileFormat whose
// records are integers with no TAB after the last): each line is checked
// as LogMisfit checks it and read in the same pass. Line 1, the header,
// goes to header(lineBegin, firstTab, lineEnd); each record line up to
// `capacity` to store(channel, index, value), value by value as the line
// is checked, the records after it only counted as cut. Stops at the
// first line that does not fit.
template <typename Header, typename Store>
CheckedTabRead ReadCheckedTabRecords(QByteArrayView text, const common::files::NumberFileFormat& format,
                                     int capacity, Header header, Store store) {
  CheckedTabRead read;
  const char* p = text.data();
  const char* const end = p + text.size();
  // Line 1 is checked as any line; it is read once.
  {
    const char* lineEnd = std::find(p, end, '\n');
    const char* const next = lineEnd == end ? end : lineEnd + 1;
    if (lineEnd != end && lineEnd > p && lineEnd[-1] == '\r') --lineEnd;
    common::files::NumberFileCheck check(format);
    if (p == end || !check.Fits(std::string_view(p, static_cast<size_t>(lineEnd - p))) || check.Difference())
      return read;
    header(p, std::find(p, lineEnd, '\t'), lineEnd);
    p = next;
  }
  const int channels = format.shapeOfLine(1).values;
  int index = 0;
  while (p < end) {
    if (*p == '\n' || (*p == '\r' && p + 1 < end && p[1] == '\n')) {
      // An empty line: the file may end in empty lines, nothing else.
      while (p < end) {
        if (*p == '\r' && p + 1 < end && p[1] == '\n') ++p;
        if (*p++ != '\n') return read;
      }
      break;
    }
    const bool kept = index < capacity;
    // One value a turn: blanks (a CR among them), a sign, at least one
    // digit, then any bytes but foreign ones up to its TAB or the line end.
    int channel = 0;
    for (;;) {
      while (p < end && (*p == ' ' || *p == '\r')) ++p;
      bool negative = false;
      if (p < end && (*p == '+' || *p == '-')) negative = *p++ == '-';
      if (p == end || *p < '0' || *p > '9') return read;
      const std::int32_t value = detail::ReadDigits(p, end, negative);
      for (; p < end && *p != '\t' && *p != '\n'; ++p)
        if (common::files::IsForeignByte(static_cast<unsigned char>(*p))) return read;
      if (channel == channels) return read;
      if (kept) store(channel, index, value);
      ++channel;
      if (p == end || *p == '\n') break;
      ++p;  // past the TAB; a TAB at the line's end leaves no number after it
    }
    if (channel != channels) return read;
    if (kept)
      ++index;
    else
      read.cut = true;
    if (p < end) ++p;  // past the LF
  }
  read.records = index;
  read.fits = true;
  return read;
}

// A program's reader of a .log text, read(walk), run with Open's walk of
// `text`: walk(header, store) is ReadCheckedTabRecords over it. What
// read() returns when the whole text fits, no value when it does not.
template <typename Read>
auto ReadCheckedLogText(QByteArrayView text, const common::files::NumberFileFormat& format, int capacity,
                        Read&& read) {
  bool fits = false;
  auto result = read([&](auto header, auto store) {
    const CheckedTabRead r = ReadCheckedTabRecords(text, format, capacity, header, store);
    fits = r.fits;
    return static_cast<const TabReadResult&>(r);
  });
  return fits ? std::optional(std::move(result)) : std::nullopt;
}

// The box text for a file at `path` that is no datalog: names the file
// and its first line that does not fit (`reason`).
QString NotADatalogText(const QString& path, const QString& reason);

}  // namespace common::datalog
