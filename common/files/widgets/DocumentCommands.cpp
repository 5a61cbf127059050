#include "common/files/widgets/DocumentCommands.h"

#include <QFile>

#include "common/files/RegularFile.h"
#include "platform/widgets/Dialogs.h"

namespace common::files {
namespace {

void TellFailure(QWidget* parent, const QString& title, const QString& text) {
  platform::MessageBox(parent, text, title, platform::BoxButtons::Ok, platform::BoxIcon::Error);
}

}  // namespace

QString DifferenceQuestion(const ShapeDifference& difference, const QString& path, const DocumentKind& kind,
                           const QString& note) {
  const QString why = DifferenceReason(difference, kind.name);
  const QString what = note.isEmpty() ? QStringLiteral("does not have the shape of a %1: %2.").arg(kind.name, why)
                                      : QStringLiteral("is %1.\nIt does not have the shape of a %2: %3.")
                                            .arg(note, kind.name, why);
  return QStringLiteral("The file\n%1\n%2\nOpening it replaces %3 with the numbers it holds. Open it anyway?")
      .arg(path, what, kind.replaced);
}

void SaveDocumentAs(QWidget* parent, const DocumentKind& kind,
                    const std::function<bool(const QString& path, QString* error)>& write) {
  const QString path = platform::GetSaveFileName(parent, QStringLiteral("Save As"), kind.filter, kind.suffix);
  if (path.isEmpty()) return;
  const auto tellNotSaved = [&](const QString& error) {
    TellFailure(parent, kind.saveTitle,
                QStringLiteral("The %1 could not be saved:\n%2\n%3\n"
                               "An existing file of that name was left unchanged.")
                    .arg(kind.name, path, error));
  };
  // A pipe or a device of that name is no file to replace: nothing is asked.
  if (const QString reason = NotSavedReason(path); !reason.isEmpty()) {
    tellNotSaved(reason);
    return;
  }
  if (QFile::exists(path)) {
    const int answer = platform::MessageBox(
        parent, QStringLiteral("File is already exists, Do you want replace it?"), kind.saveTitle,
        platform::BoxButtons::YesNo, platform::BoxIcon::Question);
    if (answer != platform::IDYES) return;
  }
  QString error;
  if (!write(path, &error)) tellNotSaved(error);
}

void OpenDocument(QWidget* parent, const DocumentKind& kind,
                  const std::function<ReadOutcome(QIODevice& device)>& read, const std::function<void()>& shown) {
  const QString path = platform::GetOpenFileName(parent, QStringLiteral("Open"), kind.filter, kind.suffix);
  if (path.isEmpty()) return;
  QFile file(path);
  QString notRegular;
  if (!OpenRegularFileToRead(file, &notRegular)) {
    // A pipe or a device is never read: it could keep the program waiting.
    if (!notRegular.isEmpty())
      platform::MessageBox(parent, NotOfKindText(path, kind.name, NotRegularReason(notRegular)), kind.openTitle,
                           platform::BoxButtons::Ok, platform::BoxIcon::Warning);
    return;
  }
  const ReadOutcome outcome = read(file);
  const QString error = file.errorString();
  file.close();
  const auto note = [&] {
    for (const OtherKind& other : kind.others)
      if (other.is(path)) return other.note;
    return QString();
  };
  if (outcome.refusal) {
    // Nothing of the file has been taken: the pages show what they showed.
    // A file refused for its size is not read to tell what else it is.
    const bool tooLarge = outcome.refusal->fault == LineFault::TooLarge;
    platform::MessageBox(parent, RefusalText(*outcome.refusal, path, kind.name, kind.format, tooLarge ? QString() : note()),
                         kind.openTitle, platform::BoxButtons::Ok, platform::BoxIcon::Warning);
    return;
  }
  if (outcome.difference) {
    // Nothing has been taken yet: No leaves every value as it was.
    if (platform::MessageBox(parent, DifferenceQuestion(*outcome.difference, path, kind, note()),
                             kind.openTitle, platform::BoxButtons::YesNo, platform::BoxIcon::Question,
                             platform::IDNO) != platform::IDYES)
      return;
    outcome.take();
  }
  shown();
  // The values held are told once, over the pages that show them.
  if (outcome.held.Count() > 0)
    platform::MessageBox(parent, HeldValuesText(outcome.held, path, kind.name), kind.openTitle,
                         platform::BoxButtons::Ok, platform::BoxIcon::Warning);
  if (!outcome.complete)
    TellFailure(parent, kind.openTitle,
                QStringLiteral("The %1 could not be read to its end:\n%2\n%3\n"
                               "The values read before the error have been loaded.")
                    .arg(kind.name, path, error));
}

}  // namespace common::files
