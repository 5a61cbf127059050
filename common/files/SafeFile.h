#pragma once
// Whole-file saving and reading for the programs' documents (.cfg, .log).
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace common::files {

// Why nothing may be saved at `path` when a file of that name is there
// and is no regular file ("It is a named pipe, not a regular file");
// empty otherwise.
QString NotSavedReason(const QString& path);
// Writes `bytes` to `path` in one write through a temporary file beside it,
// flushed to the disk and renamed over the old file only when complete, so
// an existing file is replaced only by a complete new one; what is there
// and is no regular file (NotSavedReason) is left as it is. False with the
// reason in `error` when it cannot be written.
bool SaveFileSafely(const QString& path, QByteArrayView bytes, QString* error);
// The whole file; false with the reason in `error` when it cannot be read
// or is no regular file (OpenRegularFileToRead).
bool ReadWholeFile(const QString& path, QByteArray* bytes, QString* error);

}  // namespace common::files
