#pragma once
// The check Open makes before a .log file replaces the recorded datalog:
// the file must be a datalog of the program, its header line and record
// lines of the shapes the program's writer gives them, nothing else but
// empty lines at its end. Each program gives its two shapes.
#include <QByteArray>
#include <QString>
#include <climits>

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

// Open of a .log file into `store` through `read` (which gives a Result
// with a QString `misfit`): false with the system's reason in `error` when
// the file cannot be read, false with the result's misfit (and `error`)
// set when it is no datalog of `format`; the store is then as it was.
template <class Store, class Result>
bool OpenLogFile(const QString& path, const common::files::NumberFileFormat& format, Store& store, QString* error,
                 Result* result, Result (*read)(const QByteArray&, Store&)) {
  LogFileText file = ReadLogFile(path, format);
  if (file.problem != LogFileProblem::None) {
    if (error) *error = file.reason;
    if (result) {
      *result = Result{};
      if (file.problem == LogFileProblem::NotADatalog) result->misfit = file.reason;
    }
    return false;
  }
  const Result r = read(file.text, store);
  if (result) *result = r;
  return true;
}

// The box text for a file at `path` that is no datalog: names the file
// and its first line that does not fit (`reason`).
QString NotADatalogText(const QString& path, const QString& reason);

}  // namespace common::datalog
