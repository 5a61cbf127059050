#include "platform/widgets/Dialogs.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHeaderView>
#include <QTreeView>
#include <QMessageBox>
#include <QSpacerItem>

#include "platform/FileDialogFolder.h"
#include "platform/widgets/FileKindsByName.h"

namespace platform {
namespace {
// A test's handler, else the default one, of each kind. Callers take a
// copy: a handler may replace itself while it runs.
template <class Handler>
struct Hook {
  Handler test;
  Handler fallback;
  const Handler& Active() const { return test ? test : fallback; }
};
Hook<BoxHandler>& BoxHook() {
  static Hook<BoxHandler> h;
  return h;
}
Hook<ModalHandler>& ModalHook() {
  static Hook<ModalHandler> h;
  return h;
}
Hook<FileRequestHandler>& FileHook() {
  static Hook<FileRequestHandler> h;
  return h;
}
FileRequestHandler ByKindAndCaption(FileHandler handler) {
  if (!handler) return nullptr;
  return [handler = std::move(handler)](const FileRequest& r) { return handler(r.save, r.caption); };
}
Profile*& FolderProfile() {
  static Profile* profile = nullptr;
  return profile;
}

// The dialog's detail list shows its size, kind and date columns whole; the
// name column takes what is left of a dialog wide enough for all four.
void ShowDetailsWhole(QFileDialog& dialog) {
  dialog.resize(dialog.sizeHint().expandedTo(QSize(820, 460)));
  if (auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
    QHeaderView* header = details->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < header->count(); ++column)
      header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
  }
}

FileDialogHandler& FileDialogHook() {
  static FileDialogHandler h;
  return h;
}

QString ChooseFile(QWidget* parent, const FileRequest& request, const QString& filter,
                   const QString& defaultSuffix) {
  const FileDialogHandler run = FileDialogHook();
  if (!run) {
    if (const FileRequestHandler hook = FileHook().Active()) return hook(request);
  }
  // A proposed file is selected only once the dialog names kinds by their
  // names (Qt's own provider would read it): the dialog starts in its folder.
  const QFileInfo start(request.file.isEmpty() ? request.folder : request.file);
  const bool selects = !start.isDir();
  FileKindsByName kinds;
  QFileDialog dialog(parent, request.caption, selects ? start.path() : start.filePath(), filter);
  // Only Qt's own dialog takes a provider, and every entry of a folder it
  // shows passes through it.
  dialog.setOption(QFileDialog::DontUseNativeDialog, true);
  dialog.setIconProvider(&kinds);
  if (selects) dialog.selectFile(start.fileName());
  dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  // The program asks its own replace question.
  dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
  dialog.setDefaultSuffix(defaultSuffix);
  ShowDetailsWhole(dialog);
  int result = 0;
  if (run) {
    dialog.setModal(true);
    dialog.show();
    result = run(dialog);
    dialog.hide();
  } else {
    result = dialog.exec();
  }
  if (result != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
  return dialog.selectedFiles().first();
}

QString RunFileDialog(QWidget* parent, bool save, const QString& caption, const QString& filter,
                      const QString& defaultSuffix, const QString& fileName) {
  const QString folder = FileDialogFolder(FolderProfile());
  const QString chosen =
      ChooseFile(parent, FileRequest{save, caption, folder, ProposedFile(folder, fileName)}, filter, defaultSuffix);
  if (!chosen.isEmpty() && FolderProfile()) KeepFileDialogFolder(*FolderProfile(), chosen);
  return chosen;
}
}  // namespace

void SetFileHandlerForTest(FileHandler handler) { FileHook().test = ByKindAndCaption(std::move(handler)); }
void SetFileHandlerForTest(FileRequestHandler handler) { FileHook().test = std::move(handler); }
void SetFileHandlerForTest(std::nullptr_t) { FileHook().test = nullptr; }
void SetFileDialogHandlerForTest(FileDialogHandler handler) { FileDialogHook() = std::move(handler); }
void SetFileDialogProfile(Profile* profile) { FolderProfile() = profile; }

QString GetOpenFileName(QWidget* parent, const QString& caption, const QString& filter,
                        const QString& defaultSuffix, const QString& fileName) {
  return RunFileDialog(parent, false, caption, filter, defaultSuffix, fileName);
}

QString GetSaveFileName(QWidget* parent, const QString& caption, const QString& filter,
                        const QString& defaultSuffix, const QString& fileName) {
  return RunFileDialog(parent, true, caption, filter, defaultSuffix, fileName);
}

void SetBoxHandlerForTest(BoxHandler handler) { BoxHook().test = std::move(handler); }
void SetModalHandlerForTest(ModalHandler handler) { ModalHook().test = std::move(handler); }
void SetDefaultHandlersForTest(BoxHandler box, ModalHandler modal, FileHandler file) {
  BoxHook().fallback = std::move(box);
  ModalHook().fallback = std::move(modal);
  FileHook().fallback = ByKindAndCaption(std::move(file));
}

namespace {
// Room in a title bar beside its text: the window's icon and its
// minimise, maximise and close buttons, with the bar's padding.
constexpr int kTitleButtonsRoom = 120;

// The width a window manager's title bar needs for `title` whole: the text
// in the bold title font, and its buttons.
int TitleBarWidth(const QString& title) {
  QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
  font.setBold(true);
  return QFontMetrics(font).horizontalAdvance(title) + kTitleButtonsRoom;
}
}  // namespace

std::unique_ptr<QMessageBox> MakeMessageBox(QWidget* parent, const BoxRequest& request) {
  auto made = std::make_unique<QMessageBox>(parent);
  QMessageBox& box = *made;
  box.setWindowTitle(request.title);
  box.setText(request.text);
  switch (request.icon) {
    case BoxIcon::Information: box.setIcon(QMessageBox::Information); break;
    case BoxIcon::Warning: box.setIcon(QMessageBox::Warning); break;
    case BoxIcon::Error: box.setIcon(QMessageBox::Critical); break;
    case BoxIcon::Question: box.setIcon(QMessageBox::Question); break;
    case BoxIcon::None: break;
  }
  switch (request.buttons) {
    case BoxButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case BoxButtons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case BoxButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case BoxButtons::YesNoCancel:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      break;
    case BoxButtons::RetryCancel:
      box.setStandardButtons(QMessageBox::Retry | QMessageBox::Cancel);
      break;
  }
  switch (request.defaultAnswer) {
    case IDOK: box.setDefaultButton(QMessageBox::Ok); break;
    case IDCANCEL: box.setDefaultButton(QMessageBox::Cancel); break;
    case IDRETRY: box.setDefaultButton(QMessageBox::Retry); break;
    case IDYES: box.setDefaultButton(QMessageBox::Yes); break;
    case IDNO: box.setDefaultButton(QMessageBox::No); break;
    default: break;
  }
  // The box sizes itself to its text when it is shown; a row as wide as
  // the title bar needs holds it wider where the text is short.
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
    const QMargins frame = box.contentsMargins() + grid->contentsMargins();
    const int width = TitleBarWidth(request.title) - frame.left() - frame.right();
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
  }
  return made;
}

int MessageBox(QWidget* parent, const QString& text, const QString& title, BoxButtons buttons,
               BoxIcon icon, int defaultAnswer) {
  const BoxRequest request{title, text, icon, buttons, defaultAnswer};
  if (const BoxHandler hook = BoxHook().Active()) return hook(request);
  const std::unique_ptr<QMessageBox> box = MakeMessageBox(parent, request);
  switch (box->exec()) {
    case QMessageBox::Ok: return IDOK;
    case QMessageBox::Yes: return IDYES;
    case QMessageBox::No: return IDNO;
    case QMessageBox::Retry: return IDRETRY;
    default: return IDCANCEL;
  }
}

int RunModal(QDialog& dialog) {
  if (const ModalHandler hook = ModalHook().Active()) {
    dialog.setModal(true);
    dialog.show();
    int r = hook(dialog);
    dialog.hide();
    return r;
  }
  return dialog.exec();
}

}  // namespace platform
