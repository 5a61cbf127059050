/*
 * Passes one folder between file dialogs through a profile string, written from the last chosen
 * path and checked against the disk when read back.
 */
#include "platform/FileDialogFolder.h"

#include <QDir>
#include <QFileInfo>

#include "platform/Profile.h"

namespace platform {

const char* const kLastFileFolderSection = "General";
const char* const kLastFileFolderKey = "LastFileFolder";

QString FileDialogFolder(const Profile* profile) {
  if (profile) {
    const QString kept =
        profile->GetProfileString(QLatin1String(kLastFileFolderSection), QLatin1String(kLastFileFolderKey));
    // A folder that is gone falls through to home, but its entry stays and counts again if the
    // folder returns.
    if (!kept.isEmpty() && QFileInfo(kept).isDir()) return kept;
  }
  return QDir::homePath();
}

void KeepFileDialogFolder(Profile& profile, const QString& chosenPath) {
  if (chosenPath.isEmpty()) return;
  // The last path component is cut as text: "/a/b/c.txt" keeps "/a/b", and "/a/b" keeps "/a" even
  // if b is a folder.
  profile.WriteProfileString(QLatin1String(kLastFileFolderSection), QLatin1String(kLastFileFolderKey),
                             QFileInfo(chosenPath).absolutePath());
}

QString ProposedFile(const QString& folder, const QString& fileName) {
  if (fileName.isEmpty()) return QString();
  // A slash anywhere counts, so "sub/a.txt" comes back still relative, not joined to the folder.
  if (fileName.contains(QLatin1Char('/')) || QDir::isAbsolutePath(fileName)) return fileName;
  return QDir(folder).filePath(fileName);
}

}  // namespace platform
