#pragma once
// The check Open makes before a .log file replaces the recorded datalog:
// the file must be a datalog of the program, its header line and record
// lines of the shapes the program's writer gives them, nothing else but
// empty lines at its end. Each program gives its two shapes. Open reads
// the file a piece at a time and walks it once, checking each line as it
// reads it into an empty recording, and stops at the first line that
// decides; the check of that line tells why a file is refused.
#include <QByteArray>
#include <QByteArrayView>
#include <QIODevice>
#include <QString>
#include <algorithm>
#include <climits>
#include <string_view>

#include "common/datalog/TabRecords.h"
#include "common/files/DocumentRead.h"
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
// datalog file has 2"), a line longer than kLongestLogLine among the
// reasons; empty when it is one.
QString LogMisfit(QByteArrayView text, const common::files::NumberFileFormat& format);

// Whether the file at `path` is a datalog of `format`: read no further
// than its first line that does not fit.
bool IsLogFile(const QString& path, const common::files::NumberFileFormat& format, int capacity);

// How the walk Open makes over a .log text ended.
struct CheckedTabRead : TabReadResult {
  // Every line fits the format. When one does not, the walk stopped at
  // it: what was stored is of no use, and LogMisfit tells why.
  bool fits = false;
};

// The longest line a .log file may hold (without its line end): far
// beyond any line a program writes, so that a file of no lines is refused
// before it fills memory.
constexpr qsizetype kLongestLogLine = 64 * 1024;

// The walk Open makes over the lines of a .log file of `format` (a
// LogFileFormat whose records are integers with no TAB after the last),
// one line at a time: each line is checked as LogMisfit checks it and
// read in the same pass. Line 1, the header, goes to header(lineBegin,
// firstTab, lineEnd); each record line up to `capacity` to
// store(channel, index, value), value by value as the line is checked.
// The walk has decided at the first line that does not fit, and at the
// first record line past the capacity (the records are then cut; what
// follows is not looked at).
template <typename Header, typename Store>
class CheckedTabWalk {
 public:
  CheckedTabWalk(const common::files::NumberFileFormat& format, int capacity, Header header, Store store)
      : format_(format), capacity_(capacity), channels_(format.shapeOfLine(1).values), header_(header),
        store_(store) {}

  // The next line, [p, end) without its LF; `ended`: an LF ended it.
  // False once the walk has decided: no more lines are wanted.
  bool Line(const char* p, const char* end, bool ended) {
    if (decided_) return false;
    ++line_;
    if (line_ == 1) {
      if (ended && end > p && end[-1] == '\r') --end;
      common::files::NumberFileCheck check(format_);
      if (!check.Fits(std::string_view(p, static_cast<size_t>(end - p))) || check.Difference() ||
          end - p > kLongestLogLine)
        return Fail();
      header_(p, std::find(p, end, '\t'), end);
      return true;
    }
    // An empty line: the file may end in empty lines, nothing else.
    const bool empty = p == end || (ended && end - p == 1 && *p == '\r');
    if (empty) {
      if (!emptySince_) emptySince_ = line_;
      return true;
    }
    if (emptySince_) return Fail();
    if (records_ == capacity_) {
      cut_ = true;
      decided_ = true;
      return false;
    }
    const char* stop = Record(p, end);
    return stop && !TooLong(p, stop, ended) ? true : Fail();
  }

  // A line that cannot fit before its end (it holds a foreign byte, or
  // it grew past the longest): its start, [p, end), is walked, and the
  // walk fails whatever it finds, unless the records were cut before it.
  void UnendedLine(const char* p, const char* end) {
    if (Line(p, end, false)) Fail();
  }

  // Every line has been handed on, or the walk decided.
  CheckedTabRead Result() const {
    CheckedTabRead read;
    read.records = records_;
    read.cut = cut_;
    read.fits = !fails_ && line_ > 0;
    return read;
  }
  // The line the walk is at (from 1; 0 before the first) and the first of
  // the empty lines before it (0: none).
  int LineNumber() const { return line_; }
  int EmptySince() const { return emptySince_; }

 private:
  bool Fail() {
    fails_ = true;
    decided_ = true;
    return false;
  }

  // Whether the line [p, stop) (`ended` by an LF at `stop`, its CR then
  // not counted) is longer than any line of a datalog.
  static bool TooLong(const char* p, const char* stop, bool ended) {
    return stop - p - (ended && stop > p && stop[-1] == '\r') > kLongestLogLine;
  }

  // The record line from `p` to its LF or `end`, checked and stored
  // value by value: where it stopped, null when it does not fit. One value
  // a turn: blanks (a CR among them), a sign, at least one digit, then any
  // bytes but foreign ones up to its TAB or the line end.
  const char* Record(const char* p, const char* end) {
    // Locals, which the stored samples cannot overwrite.
    const int index = records_;
    const int channels = channels_;
    int channel = 0;
    for (;;) {
      while (p < end && (*p == ' ' || *p == '\r')) ++p;
      bool negative = false;
      if (p < end && (*p == '+' || *p == '-')) negative = *p++ == '-';
      if (p == end || *p < '0' || *p > '9') return nullptr;
      const std::int32_t value = detail::ReadDigits(p, end, negative);
      for (; p < end && *p != '\t' && *p != '\n'; ++p)
        if (common::files::IsForeignByte(static_cast<unsigned char>(*p))) return nullptr;
      if (channel == channels) return nullptr;
      store_(channel, index, value);
      ++channel;
      if (p == end || *p == '\n') break;
      ++p;  // past the TAB; a TAB at the line's end leaves no number after it
    }
    if (channel != channels) return nullptr;
    records_ = index + 1;
    return p;
  }

  common::files::NumberFileFormat format_;
  int capacity_;
  int channels_;
  Header header_;
  Store store_;
  int line_ = 0;
  int records_ = 0;
  int emptySince_ = 0;
  bool cut_ = false;
  bool fails_ = false;
  bool decided_ = false;
};

// How the reading of a .log file from a device ended.
struct LogDeviceRead : CheckedTabRead {
  bool complete = true;  // false: the device failed before the walk decided
  // When the walk failed: why the file is no datalog of the format.
  QString misfit;
};

namespace detail {
// Why a file is no datalog of `format`, from the line the walk failed at:
// line `number`, `text` (its start when it never ended), after the
// header line `header` and, from line `emptySince` on, empty lines.
QString MisfitAt(const common::files::NumberFileFormat& format, QByteArrayView header, int number,
                 int emptySince, QByteArrayView text);
// Why a file whose line `number` grew past kLongestLogLine is none.
QString TooLongAt(int number);
}  // namespace detail

// The walk over the lines of `device` (open for reading), read a piece at
// a time (common::files::ReadDeviceLines) and no further than the walk
// needs: the reading stops at the line that decides. A line still unended
// is decided at once when it holds a byte no datalog holds, and when it
// grows past kLongestLogLine.
template <typename Header, typename Store>
LogDeviceRead ReadCheckedTabDevice(QIODevice& device, const common::files::NumberFileFormat& format,
                                   int capacity, Header header, Store store) {
  QByteArray headerLine;
  auto keepHeader = [&](const char* b, const char* t, const char* e) {
    headerLine = QByteArray(b, e - b);
    header(b, t, e);
  };
  CheckedTabWalk<decltype(keepHeader), Store> walk(format, capacity, keepHeader, store);
  LogDeviceRead read;
  QByteArray decidedLine;
  bool tooLong = false;
  // The lines come without their LF (or CR LF), so the walk counts none.
  read.complete = common::files::ReadDeviceLines(
      device,
      [&](std::string_view line) {
        if (walk.Line(line.data(), line.data() + line.size(), false)) return true;
        // An empty line keeps its LF, so that the check of the text still
        // counts it as a line.
        decidedLine = line.empty() ? QByteArray("\n") : QByteArray(line.data(), static_cast<qsizetype>(line.size()));
        return false;
      },
      [&](std::string_view start) {
        const bool foreign = std::any_of(start.cbegin(), start.cend(), [](char c) {
          return common::files::IsForeignByte(static_cast<unsigned char>(c));
        });
        if (!foreign && static_cast<qsizetype>(start.size()) <= kLongestLogLine + 1)  // + 1: a CR may wait for its LF
          return true;
        decidedLine = QByteArray(start.data(), static_cast<qsizetype>(start.size()));
        tooLong = !foreign;
        walk.UnendedLine(decidedLine.constData(), decidedLine.constData() + decidedLine.size());
        return false;
      });
  static_cast<CheckedTabRead&>(read) = walk.Result();
  if (!read.fits && read.complete)
    read.misfit = tooLong ? detail::TooLongAt(walk.LineNumber())
                          : detail::MisfitAt(format, headerLine, walk.LineNumber(), walk.EmptySince(), decidedLine);
  return read;
}

// How a program's reader of a .log file ended: its result, and how the
// reading went.
template <typename Result>
struct CheckedLog {
  Result result;
  LogDeviceRead read;
  // The file was read and is a datalog of the format.
  bool Taken() const { return read.complete && read.fits; }
};

// A program's reader of a .log file, read(walk), run with Open's walk of
// `device`: walk(header, store) is ReadCheckedTabDevice over it.
template <typename Read>
auto ReadCheckedLog(QIODevice& device, const common::files::NumberFileFormat& format, int capacity, Read&& read) {
  LogDeviceRead outcome;
  auto result = read([&](auto header, auto store) {
    outcome = ReadCheckedTabDevice(device, format, capacity, header, store);
    return static_cast<const TabReadResult&>(outcome);
  });
  return CheckedLog<decltype(result)>{std::move(result), std::move(outcome)};
}

// The box text for a file at `path` that is no datalog: names the file
// and its first line that does not fit (`reason`).
QString NotADatalogText(const QString& path, const QString& reason);

}  // namespace common::datalog
