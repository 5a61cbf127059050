#pragma once
// Message boxes and modal runs go through here, so that tests can answer
// them without a window ever blocking.
#include <QString>
#include <cstddef>
#include <functional>
#include <memory>

#include "platform/Boxes.h"

class QDialog;
class QFileDialog;
class QMessageBox;
class QWidget;

namespace platform {

// Shows a message box and returns the button pressed. `defaultAnswer`
// (IDNO, ...) names the button Enter presses; 0 leaves it to the box.
int MessageBox(QWidget* parent, const QString& text, const QString& title,
               BoxButtons buttons = BoxButtons::Ok, BoxIcon icon = BoxIcon::None, int defaultAnswer = 0);

// The box MessageBox shows (unless a handler answers), set up and not yet
// shown: at least as wide as its title needs in a window manager's title
// bar with its buttons.
std::unique_ptr<QMessageBox> MakeMessageBox(QWidget* parent, const BoxRequest& request);

// Runs a dialog modally and returns its result code (QDialog::Accepted = 1).
int RunModal(QDialog& dialog);

// File dialogs. `filter` as Qt takes it ("Main Files (*.cfg)"); an empty
// result means the user cancelled. A dialog starts in the folder of the
// last file chosen in one (kept in the program's profile), else in the
// user's home folder; a bare `fileName` is proposed in that folder, a
// `fileName` with a folder where it stands.
QString GetOpenFileName(QWidget* parent, const QString& caption, const QString& filter,
                        const QString& defaultSuffix, const QString& fileName = QString());
QString GetSaveFileName(QWidget* parent, const QString& caption, const QString& filter,
                        const QString& defaultSuffix, const QString& fileName = QString());

// The profile the file dialogs keep the last file's folder in (the
// program's own; none: every dialog starts in the home folder and nothing
// is kept). The profile stays the caller's and must outlive its use here.
class Profile;
void SetFileDialogProfile(Profile* profile);

// Test hooks. While a box handler is installed, MessageBox calls it instead
// of showing a box; while a modal handler is installed, RunModal calls it
// (with the dialog shown and initialised) instead of the dialog's loop.
using BoxHandler = std::function<int(const BoxRequest&)>;
using ModalHandler = std::function<int(QDialog&)>;
void SetBoxHandlerForTest(BoxHandler handler);
void SetModalHandlerForTest(ModalHandler handler);
// Answers the file dialogs: called with true for "save", false for "open".
using FileHandler = std::function<QString(bool save, const QString& caption)>;
void SetFileHandlerForTest(FileHandler handler);
// A file dialog as a handler sees it: its kind, caption, the folder it
// starts in and the file it proposes there (empty: none).
struct FileRequest {
  bool save = false;
  QString caption;
  QString folder;
  QString file;
};
using FileRequestHandler = std::function<QString(const FileRequest&)>;
void SetFileHandlerForTest(FileRequestHandler handler);
void SetFileHandlerForTest(std::nullptr_t);
// While installed, every file dialog is the real one, set up and shown as
// for the user, and `handler` runs it instead of its own loop, returning
// its result code (QDialog::Accepted = 1: its selected file is chosen).
using FileDialogHandler = std::function<int(QFileDialog&)>;
void SetFileDialogHandlerForTest(FileDialogHandler handler);

// What answers while no test handler of the kind is installed (a test
// program's main sets these once, so that nothing ever waits for a user).
// Installing a test handler replaces the default until the handler is
// removed again (set to nullptr).
void SetDefaultHandlersForTest(BoxHandler box, ModalHandler modal, FileHandler file);

}  // namespace platform
