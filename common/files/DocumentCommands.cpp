/*
 * Runs the Save As and Open commands from the path dialog to the closing message box, leaving the
 * document itself to the callbacks. Saving goes from the chosen path through the replace question
 * to write. Opening hands the open file to read, and the outcome then decides whether shown runs
 * and which box appears. No state is kept between calls.
 */
#include "common/files/DocumentCommands.h"

#include <QFile>

#include "platform/widgets/Dialogs.h"

namespace common::files {
namespace {

void TellFailure(QWidget* parent, const DocumentKind& kind, const QString& text) {
  platform::MessageBox(parent, text, kind.boxTitle, platform::BoxButtons::Ok, platform::BoxIcon::Error);
}

}  // namespace

void SaveDocumentAs(QWidget* parent, const DocumentKind& kind,
                    const std::function<bool(const QString& path, QString* error)>& write) {
  const QString path = platform::GetSaveFileName(parent, QStringLiteral("Save As"), kind.filter, kind.suffix);
  if (path.isEmpty()) return;
  if (QFile::exists(path)) {
    const int answer = platform::MessageBox(
        parent, QStringLiteral("File is already exists, Do you want replace it?"), kind.boxTitle,
        platform::BoxButtons::YesNo, platform::BoxIcon::Question);
    if (answer != platform::IDYES) return;
  }
  QString error;
  // The box promises that an existing file is unchanged, so write must keep the old file on
  // failure and put the reason in error.
  if (!write(path, &error))
    TellFailure(parent, kind,
                QStringLiteral("The %1 could not be saved:\n%2\n%3\n"
                               "An existing file of that name was left unchanged.")
                    .arg(kind.name, path, error));
}

void OpenDocument(QWidget* parent, const DocumentKind& kind,
                  const std::function<ReadOutcome(QIODevice& device)>& read, const std::function<void()>& shown) {
  const QString path = platform::GetOpenFileName(parent, QStringLiteral("Open"), kind.filter, kind.suffix);
  if (path.isEmpty()) return;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return;
  const ReadOutcome outcome = read(file);
  // Taken before close, because closing a QIODevice resets its error string.
  const QString error = file.errorString();
  file.close();
  if (outcome.refusal) {
    // Nothing of the file has been taken: the pages show what they showed.
    platform::MessageBox(parent, RefusalText(*outcome.refusal, path, kind.name, kind.format), kind.refusalTitle,
                         platform::BoxButtons::Ok, platform::BoxIcon::Warning);
    return;
  }
  // Runs before the failure box, so shown has already dealt with the partly read values when the
  // box says they were loaded.
  shown();
  if (!outcome.complete)
    TellFailure(parent, kind,
                QStringLiteral("The %1 could not be read to its end:\n%2\n%3\n"
                               "The values read before the error have been loaded.")
                    .arg(kind.name, path, error));
}

}  // namespace common::files
