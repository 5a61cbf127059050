/*
 * Puts up the dialogs and message boxes behind the datalogger's commands and hands the user's
 * choice back. The DatalogCommands template calls these functions and acts on the results: a false
 * from a question or an empty path ends the command before it changes anything. No state is kept
 * here; titles and questions come in with each call.
 */
#include "common/datalog/widgets/DatalogCommands.h"

#include "common/files/widgets/DocumentCommands.h"
#include "platform/widgets/Dialogs.h"

namespace common::datalog {

namespace {

const QString kFilter = QStringLiteral("File datalogger(*.log)");
const QString kSuffix = QStringLiteral("log");

// A count with its thousands set apart: 80000 reads "80,000".
QString Thousands(int count) {
  QString digits = QString::number(count);
  // Works from the right, so an inserted comma never shifts a position still to come: 1234567
  // becomes 1234,567 at 4, then 1,234,567 at 1. Stopping at 0 keeps a comma off the front of 100.
  for (qsizetype at = digits.size() - 3; at > 0; at -= 3) digits.insert(at, QLatin1Char(','));
  return digits;
}

}  // namespace

QString OpenDatalogTitle(const DatalogTexts& texts) { return texts.program + QStringLiteral(" < Open datalog >"); }

QString SaveDatalogTitle(const DatalogTexts& texts) { return texts.program + QStringLiteral(" < Save datalog >"); }

bool ConfirmMemoryErase(QWidget* parent) {
  // Only IDYES counts as consent; on any other result EraseMemory returns before its erase runs.
  return platform::MessageBox(
             parent, QStringLiteral("Are you sure to erase datalogger flash memory...., and restart mem data..."),
             QStringLiteral("Datalogger < Erase flash memory>"), platform::BoxButtons::YesNo,
             platform::BoxIcon::Question, platform::IDNO) == platform::IDYES;
}

void TellDatalogNotOpened(QWidget* parent, const DatalogTexts& texts, const QString& path, const QString& error) {
  // Both values go in through one arg call: with two chained calls, a %2 inside the path would be
  // taken for the place of the error.
  platform::MessageBox(parent,
                       QStringLiteral("The datalog could not be opened:\n%1\n%2\n"
                                      "The records shown were left as they were.")
                           .arg(path, error),
                       OpenDatalogTitle(texts), platform::BoxButtons::Ok, platform::BoxIcon::Error);
}

void TellNoDatalog(QWidget* parent, const DatalogTexts& texts, const QString& path, const QString& misfit) {
  platform::MessageBox(parent, NotADatalogText(path, misfit), OpenDatalogTitle(texts), platform::BoxButtons::Ok,
                       platform::BoxIcon::Warning);
}

void TellDatalogCut(QWidget* parent, const DatalogTexts& texts, int capacity) {
  const QString count = Thousands(capacity);
  TellDatalogNotice(parent, texts,
                    QStringLiteral("The file holds more than %1 records; the first %1 were loaded.").arg(count));
}

void TellDatalogNotice(QWidget* parent, const DatalogTexts& texts, const QString& text) {
  // Open passes on whatever the program's notice returns, so an empty text means there is nothing
  // to tell.
  if (text.isEmpty()) return;
  platform::MessageBox(parent, text, OpenDatalogTitle(texts), platform::BoxButtons::Ok, platform::BoxIcon::Warning);
}

QString AskDatalogToOpen(QWidget* parent) {
  return platform::GetOpenFileName(parent, QStringLiteral("Open"), kFilter, kSuffix);
}

void SaveDatalogAs(QWidget* parent, const DatalogTexts& texts, const common::files::NumberFileFormat& format,
                   const std::function<bool(const QString& path, QString* error)>& write) {
  // The `write` that SaveAs passes holds the store by reference, so it must not be kept beyond
  // this call.
  common::files::DocumentKind kind;
  kind.filter = kFilter;
  kind.suffix = kSuffix;
  kind.name = QStringLiteral("datalog");
  kind.saveTitle = SaveDatalogTitle(texts);
  kind.format = format;
  common::files::SaveDocumentAs(parent, kind, write);
}

bool ConfirmDatalogClear(QWidget* parent, const DatalogTexts& texts) {
  if (texts.clearQuestion.isEmpty()) return true;
  return platform::MessageBox(parent, texts.clearQuestion, texts.clearTitle, platform::BoxButtons::YesNo,
                              platform::BoxIcon::Question) == platform::IDYES;
}

}  // namespace common::datalog
