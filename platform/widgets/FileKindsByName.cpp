/*
 * Answers a file view's questions about an entry's icon and kind from its QFileInfo and, for
 * files, a MIME lookup by name. Both methods test from the most specific case down, so the order
 * of the tests matters.
 */
#include "platform/widgets/FileKindsByName.h"

#include <QCoreApplication>

namespace platform {

QMimeType FileKindsByName::KindOfName(const QFileInfo& info) const {
  // Matched on the name only: the database never opens the file.
  const QList<QMimeType> named = kinds_.mimeTypesForFileName(info.fileName());
  return named.isEmpty() ? kinds_.mimeTypeForName(QStringLiteral("application/octet-stream")) : named.first();
}

QIcon FileKindsByName::icon(const QFileInfo& info) const {
  // A root is a directory as well, so it has to be tested first.
  if (info.isRoot()) return icon(Drive);
  if (info.isDir()) return icon(Folder);
  const QIcon file = icon(File);
  if (!info.isFile()) return file;
  const QMimeType kind = KindOfName(info);
  // Tries the kind's own icon, then its generic one, then the style's file icon.
  return QIcon::fromTheme(kind.iconName(), QIcon::fromTheme(kind.genericIconName(), file));
}

QString FileKindsByName::type(const QFileInfo& info) const {
  if (info.isRoot()) return QCoreApplication::translate("QAbstractFileIconProvider", "Drive");
  if (info.isDir()) return QCoreApplication::translate("QAbstractFileIconProvider", "Folder");
  if (info.isFile()) {
    const QMimeType kind = KindOfName(info);
    return kind.comment().isEmpty() ? kind.name() : kind.comment();
  }
  // isFile and isDir follow links, so only a link that leads to neither, such as a broken one,
  // gets this far.
  if (info.isSymLink()) return QCoreApplication::translate("QAbstractFileIconProvider", "Shortcut");
  return QCoreApplication::translate("QAbstractFileIconProvider", "Unknown");
}

}  // namespace platform
