#include "common/files/SafeFile.h"

#include <QFile>
#include <QSaveFile>
#include <cerrno>

namespace common::files {

bool SaveFileSafely(const QString& path, QByteArrayView bytes, QString* error) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    if (error) *error = file.errorString();
    return false;
  }
  errno = 0;
  if (file.write(bytes.data(), bytes.size()) != bytes.size()) {
    // A write cut short (a full disk) leaves the file no error of its
    // own: the system's reason is in errno.
    const int cause = errno;
    if (error) *error = file.error() == QFileDevice::NoError && cause ? qt_error_string(cause) : file.errorString();
    file.cancelWriting();
    return false;
  }
  if (!file.commit()) {
    if (error) *error = file.errorString();
    return false;
  }
  return true;
}

bool ReadWholeFile(const QString& path, QByteArray* bytes, QString* error) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    if (error) *error = file.errorString();
    return false;
  }
  *bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) {
    if (error) *error = file.errorString();
    return false;
  }
  return true;
}

}  // namespace common::files
