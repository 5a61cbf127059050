#include "common/files/SafeFile.h"

#include <QFile>
#include <QSaveFile>
#include <cerrno>

#include "common/files/RegularFile.h"

namespace common::files {

QString NotSavedReason(const QString& path) {
  const QString kind = NonRegularKind(path);
  if (kind.isEmpty()) return {};
  QString reason = NotRegularReason(kind);
  reason[0] = reason[0].toUpper();
  return reason;
}

bool SaveFileSafely(const QString& path, QByteArrayView bytes, QString* error) {
  // A file put in its place would replace the pipe or the device.
  if (QString reason = NotSavedReason(path); !reason.isEmpty()) {
    if (error) *error = std::move(reason);
    return false;
  }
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
  if (!OpenRegularFileToRead(file, nullptr, error)) return false;
  *bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) {
    if (error) *error = file.errorString();
    return false;
  }
  return true;
}

}  // namespace common::files
