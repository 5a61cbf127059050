#include "platform/widgets/Dialogs.h"

#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>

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
Hook<FileHandler>& FileHook() {
  static Hook<FileHandler> h;
  return h;
}

QString RunFileDialog(QWidget* parent, bool save, const QString& caption, const QString& filter,
                      const QString& defaultSuffix) {
  if (const FileHandler hook = FileHook().Active()) return hook(save, caption);
  QFileDialog dialog(parent, caption, QString(), filter);
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  // The program asks its own replace question.
  dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
  dialog.setDefaultSuffix(defaultSuffix);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
  return dialog.selectedFiles().first();
}
}  // namespace

void SetFileHandlerForTest(FileHandler handler) { FileHook().test = std::move(handler); }

QString GetOpenFileName(QWidget* parent, const QString& caption, const QString& filter,
                        const QString& defaultSuffix) {
  return RunFileDialog(parent, false, caption, filter, defaultSuffix);
}

QString GetSaveFileName(QWidget* parent, const QString& caption, const QString& filter,
                        const QString& defaultSuffix) {
  return RunFileDialog(parent, true, caption, filter, defaultSuffix);
}

void SetBoxHandlerForTest(BoxHandler handler) { BoxHook().test = std::move(handler); }
void SetModalHandlerForTest(ModalHandler handler) { ModalHook().test = std::move(handler); }
void SetDefaultHandlersForTest(BoxHandler box, ModalHandler modal, FileHandler file) {
  BoxHook().fallback = std::move(box);
  ModalHook().fallback = std::move(modal);
  FileHook().fallback = std::move(file);
}

int MessageBox(QWidget* parent, const QString& text, const QString& title, BoxButtons buttons,
               BoxIcon icon, int defaultAnswer) {
  if (const BoxHandler hook = BoxHook().Active())
    return hook(BoxRequest{title, text, icon, buttons, defaultAnswer});

  QMessageBox box(parent);
  box.setWindowTitle(title);
  box.setText(text);
  switch (icon) {
    case BoxIcon::Information: box.setIcon(QMessageBox::Information); break;
    case BoxIcon::Warning: box.setIcon(QMessageBox::Warning); break;
    case BoxIcon::Error: box.setIcon(QMessageBox::Critical); break;
    case BoxIcon::Question: box.setIcon(QMessageBox::Question); break;
    case BoxIcon::None: break;
  }
  switch (buttons) {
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
  switch (defaultAnswer) {
    case IDOK: box.setDefaultButton(QMessageBox::Ok); break;
    case IDCANCEL: box.setDefaultButton(QMessageBox::Cancel); break;
    case IDRETRY: box.setDefaultButton(QMessageBox::Retry); break;
    case IDYES: box.setDefaultButton(QMessageBox::Yes); break;
    case IDNO: box.setDefaultButton(QMessageBox::No); break;
    default: break;
  }
  switch (box.exec()) {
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
