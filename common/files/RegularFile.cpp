/*
 * Tells what kind of thing stands at a path and opens only regular files for reading. The open
 * looks at the name first, then opens it and examines the descriptor, because the name may point
 * elsewhere by then. Both looks turn the file mode into text with the same function, whose empty
 * result means a regular file.
 */
#include "common/files/RegularFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace common::files {
namespace {

// Built on first use and returned by reference, so the setter and the open share one step.
std::function<void(const QString&)>& BetweenLookAndOpen() {
  static std::function<void(const QString&)> step;
  return step;
}

QString KindOfMode(mode_t mode) {
  if (S_ISREG(mode)) return {};
  if (S_ISFIFO(mode)) return QStringLiteral("a named pipe");
  if (S_ISCHR(mode)) return QStringLiteral("a character device");
  if (S_ISBLK(mode)) return QStringLiteral("a block device");
  if (S_ISSOCK(mode)) return QStringLiteral("a socket");
  if (S_ISDIR(mode)) return QStringLiteral("a folder");
  return QStringLiteral("no regular file");
}

}  // namespace

QString NonRegularKind(const QString& path) {
  struct stat info {};
  // A failed stat, whatever its cause, also gives an empty kind, so empty does not prove that a
  // file exists.
  if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &info) != 0) return {};
  return KindOfMode(info.st_mode);
}

QString NotRegularReason(const QString& kind) {
  return QStringLiteral("it is %1, not a regular file").arg(kind);
}

bool OpenRegularFileToRead(QFile& file, QString* kind, QString* error) {
  if (kind) kind->clear();
  const auto refuse = [&](QString there) {
    // Built before the move below empties `there`.
    if (error) *error = NotRegularReason(there);
    if (kind) *kind = std::move(there);
    return false;
  };
  // A device is not opened at all: opening some has effects of its own.
  if (QString there = NonRegularKind(file.fileName()); !there.isEmpty()) return refuse(std::move(there));
  if (BetweenLookAndOpen()) BetweenLookAndOpen()(file.fileName());
  // Opened without waiting for a writer, in case a pipe took the file's
  // place since the look; what was opened is looked at again.
  const int fd = ::open(QFile::encodeName(file.fileName()).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    if (error) *error = qt_error_string(errno);
    return false;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    // Read before the close, which may overwrite errno.
    if (error) *error = qt_error_string(errno);
    ::close(fd);
    return false;
  }
  if (!S_ISREG(info.st_mode)) {
    ::close(fd);
    return refuse(KindOfMode(info.st_mode));
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  // From here `file` owns the descriptor and closes it, so no close follows.
  if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    if (error) *error = file.errorString();
    return false;
  }
  return true;
}

void SetBetweenLookAndOpenForTest(std::function<void(const QString& path)> step) {
  BetweenLookAndOpen() = std::move(step);
}

}  // namespace common::files
