#pragma once
// The icons and kinds a file dialog shows for its entries, found without
// ever opening a file: a folder, link or other entry by what its directory
// entry says, a file's kind by its name alone. Qt's own provider reads a
// file's first bytes to tell its kind, on the thread that paints, and some
// files that look plain (the kernel's message log in /proc) never answer
// a read: the dialog, and with it the program, would stop for good. The
// icons of folders and files are the style's, as in Qt's own dialog.
#include <QFileIconProvider>
#include <QMimeDatabase>

namespace platform {

class FileKindsByName : public QFileIconProvider {
 public:
  using QFileIconProvider::icon;
  QIcon icon(const QFileInfo& info) const override;
  QString type(const QFileInfo& info) const override;

 private:
  // The kind a file's name says (the generic binary kind for a name that
  // says none).
  QMimeType KindOfName(const QFileInfo& info) const;

  QMimeDatabase kinds_;
};

}  // namespace platform
