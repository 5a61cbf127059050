#pragma once
// Message boxes and modal runs go through here, so that tests can answer
// them without a window ever blocking.
#include <QString>
#include <functional>

#include "platform/Boxes.h"

class QDialog;
class QWidget;

namespace platform {

// Shows a message box and returns the button pressed. `defaultAnswer`
// (IDNO, ...) names the button Enter presses; 0 leaves it to the box.
int MessageBox(QWidget* parent, const QString& text, const QString& title,
               BoxButtons buttons = BoxButtons::Ok, BoxIcon icon = BoxIcon::None, int defaultAnswer = 0);

// Runs a dialog modally and returns its result code (QDialog::Accepted = 1).
int RunModal(QDialog& dialog);

// File dialogs. `filter` as Qt takes it ("Main Files (*.cfg)"); an empty
// result means the user cancelled.
QString GetOpenFileName(QWidget* parent, const QString& caption, const QString& filter,
                        const QString& defaultSuffix);
QString GetSaveFileName(QWidget* parent, const QString& caption, const QString& filter,
                        const QString& defaultSuffix);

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

// What answers while no test handler of the kind is installed (a test
// program's main sets these once, so that nothing ever waits for a user).
// Installing a test handler replaces the default until the handler is
// removed again (set to nullptr).
void SetDefaultHandlersForTest(BoxHandler box, ModalHandler modal, FileHandler file);

}  // namespace platform
