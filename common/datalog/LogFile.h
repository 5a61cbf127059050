#pragma once
// A program's .log file in the forms the datalogger uses: Save As, Open and
// the question whether a file is one. The program gives the format of its
// header and record lines, its writer and its reader of Open; the store
// and the read result are its own.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

#include "common/datalog/LogFileCheck.h"
#include "common/files/NumberFileCheck.h"
#include "common/files/SafeFile.h"

namespace common::datalog {

template <class Store, class Result>
struct LogFile {
  common::files::NumberFileFormat format;  // a LogFileFormat
  // The file text of the store's records.
  QByteArray (*write)(const Store& store);
  // Open's reading of a .log text through ReadCheckedLogText: a Result
  // (with a QString `misfit`) when the whole text is of the format, no
  // value and the store as it was when not.
  std::optional<Result> (*readChecked)(QByteArrayView text, Store& store);

  // The text to `path` through a temporary file, so an existing file is
  // replaced only by a complete new one; false with the reason in `error`.
  bool Save(const QString& path, const Store& store, QString* error) const {
    return common::files::SaveFileSafely(path, write(store), error);
  }

  // Whether the file at `path` is a datalog of the format.
  bool IsFile(const QString& path) const { return IsLogFile(path, format); }

  // The file at `path` into `store`, when it is a datalog of the format:
  // false with the system's reason in `error` when it cannot be read,
  // false with the result's misfit (and `error`) set when it is no
  // datalog of the format; the store is then as it was.
  bool Open(const QString& path, Store& store, QString* error, Result* result = nullptr) const {
    QByteArray text;
    QString reason;
    if (!common::files::ReadWholeFile(path, &text, &reason)) {
      if (error) *error = reason;
      if (result) *result = Result{};
      return false;
    }
    const std::optional<Result> r = readChecked(text, store);
    if (!r) {
      // The cold path: the check alone walks the text again for the reason.
      reason = LogMisfit(text, format);
      if (error) *error = reason;
      if (result) {
        *result = Result{};
        result->misfit = reason;
      }
      return false;
    }
    if (result) *result = *r;
    return true;
  }
};

}  // namespace common::datalog
