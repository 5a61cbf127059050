#pragma once
// A program's .log file in the forms the datalogger uses: Save As, Open and
// the question whether a file is one. The program gives the format of its
// header and record lines, its capacity, its writer, the empty recording
// Open reads into and its reader of Open; the store and the read result
// are its own.
#include <QBuffer>
#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QIODevice>
#include <QString>
#include <optional>
#include <utility>

#include "common/datalog/LogFileCheck.h"
#include "common/files/NumberFileCheck.h"
#include "common/files/RegularFile.h"
#include "common/files/SafeFile.h"

namespace common::datalog {

template <class Store, class Result>
struct LogFile {
  common::files::NumberFileFormat format;  // a LogFileFormat
  int capacity;                            // the records a store holds
  // The file text of the store's records.
  QByteArray (*write)(const Store& store);
  // A recording that holds nothing, with the settings of `store` (what
  // the store shows and how, not what it recorded).
  Store (*empty)(const Store& store);
  // Open's reading of a .log file through ReadCheckedLog into `into`, an
  // empty recording.
  CheckedLog<Result> (*read)(QIODevice& device, Store& into);

  // The text to `path` through a temporary file, so an existing file is
  // replaced only by a complete new one; false with the reason in `error`.
  bool Save(const QString& path, const Store& store, QString* error) const {
    return common::files::SaveFileSafely(path, write(store), error);
  }

  // Whether the file at `path` is a datalog of the format.
  bool IsFile(const QString& path) const { return IsLogFile(path, format, capacity); }

  // The datalog of `device` in place of the store's recording, when it is
  // a datalog of the format: read into an empty recording, which then
  // replaces the store's; nothing of the recording before stays. False
  // with the device's reason in `error` when it fails before its end, and
  // with the result's misfit (and `error`) set when it is no datalog of
  // the format; the store is then as it was.
  bool Read(QIODevice& device, Store& store, QString* error, Result* result = nullptr) const {
    Store into = empty(store);
    CheckedLog<Result> log = read(device, into);
    if (!log.Taken()) {
      if (error) *error = log.read.complete ? log.read.misfit : device.errorString();
      if (result) {
        *result = Result{};
        result->misfit = log.read.misfit;
      }
      return false;
    }
    store = std::move(into);
    if (result) *result = std::move(log.result);
    return true;
  }

  // Read from a text held whole; the result when it was taken.
  std::optional<Result> ReadText(QByteArrayView text, Store& store) const {
    QByteArray bytes = text.toByteArray();
    QBuffer device(&bytes);
    device.open(QIODevice::ReadOnly);
    Result result;
    if (!Read(device, store, nullptr, &result)) return std::nullopt;
    return result;
  }

  // Read from the file at `path`; false with the system's reason in
  // `error` when it does not open, and as a misfit when it is no regular
  // file (a named pipe, a device), which is not read.
  bool Open(const QString& path, Store& store, QString* error, Result* result = nullptr) const {
    QFile file(path);
    QString kind;
    if (!common::files::OpenRegularFileToRead(file, &kind, error)) {
      if (result) {
        *result = Result{};
        if (!kind.isEmpty()) result->misfit = common::files::NotRegularReason(kind);
      }
      return false;
    }
    return Read(file, store, error, result);
  }
};

// Open's reader of a program's .log file `File` (its `read`): the
// program's reading of the records a walk finds, ReadInto{}(into, walk),
// run with Open's walk of `device`; then `opened(into)` marks the
// recording as an opened file's (no live recording, whatever else the
// program keeps of that).
template <class Store, class Result, const LogFile<Store, Result>& File, class ReadInto, void (*Opened)(Store&)>
CheckedLog<Result> ReadOpenedLog(QIODevice& device, Store& into) {
  auto read = ReadCheckedLog(device, File.format, File.capacity, [&into](auto walk) { return ReadInto{}(into, walk); });
  Opened(into);
  return read;
}

}  // namespace common::datalog
