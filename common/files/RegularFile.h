#pragma once
// The programs open and save only regular files by the names a user gives.
// A named pipe blocks its reader until another program opens it for
// writing, a device may never end or may take what is written, and a save
// through a temporary file would put a regular file in place of either.
// Every open and save by such a name asks here first: what stands at a
// name is looked at without opening it, and a file is opened so that
// nothing can block, then looked at again through what was opened.
#include <QFile>
#include <QString>
#include <functional>

namespace common::files {

// What stands at `path` when it is there and is no regular file (a link
// is followed): "a named pipe", "a character device", "a block device",
// "a socket", "a folder". Empty for a regular file or when nothing is
// there.
QString NonRegularKind(const QString& path);

// What a box says of such a file of `kind`: "it is a named pipe, not a
// regular file".
QString NotRegularReason(const QString& kind);

// Opens `file` (at its fileName()) for reading without blocking on what is
// not a regular file, also on one put there after a look. False when it
// is not opened, with the reason in `*error`: NotRegularReason when it is
// no regular file, and then `*kind` what stands there (NonRegularKind);
// else `*kind` empty and the system's reason.
bool OpenRegularFileToRead(QFile& file, QString* kind, QString* error = nullptr);

// For tests: `step` runs inside every OpenRegularFileToRead between the
// look at the name and the open, with the name, so that a test can put
// another kind of file there in between; null runs nothing. The programs
// set none.
void SetBetweenLookAndOpenForTest(std::function<void(const QString& path)> step);

}  // namespace common::files
