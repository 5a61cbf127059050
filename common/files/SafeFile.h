#pragma once
// Whole-file saving and reading for the programs' documents (.cfg, .log).
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace common::files {

// Writes `bytes` to `path` in one write through a temporary file beside it,
// flushed to the disk and renamed over the old file only when complete, so
// an existing file is replaced only by a complete new one. False with the
// reason in `error` when it cannot be written.
bool SaveFileSafely(const QString& path, QByteArrayView bytes, QString* error);
// The whole file; false with the reason in `error` when it cannot be read.
bool ReadWholeFile(const QString& path, QByteArray* bytes, QString* error);

}  // namespace common::files
