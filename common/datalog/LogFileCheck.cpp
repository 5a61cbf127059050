#include "common/datalog/LogFileCheck.h"

#include <string_view>

#include "common/files/SafeFile.h"

namespace common::datalog {

namespace {
const QString kDocument = QStringLiteral("datalog file");
}  // namespace

QString LogMisfit(QByteArrayView text, const common::files::NumberFileFormat& format) {
  const auto check =
      common::files::CheckNumberTextShape(std::string_view(text.data(), static_cast<size_t>(text.size())), format);
  if (check.refusal) return common::files::RefusalReason(*check.refusal, kDocument, format);
  if (check.difference) return common::files::DifferenceReason(*check.difference, kDocument);
  return {};
}

LogFileText ReadLogFile(const QString& path, const common::files::NumberFileFormat& format) {
  LogFileText file;
  if (!common::files::ReadWholeFile(path, &file.text, &file.reason)) {
    file.problem = LogFileProblem::CannotRead;
    return file;
  }
  file.reason = LogMisfit(file.text, format);
  if (!file.reason.isEmpty()) {
    file.problem = LogFileProblem::NotADatalog;
    file.text.clear();
  }
  return file;
}

bool IsLogFile(const QString& path, const common::files::NumberFileFormat& format) {
  return ReadLogFile(path, format).problem == LogFileProblem::None;
}

QString NotADatalogText(const QString& path, const QString& reason) {
  return QStringLiteral("The file\n%1\nis not a datalog file of this program: %2.\n"
                        "The recorded datalog was left as it was.")
      .arg(path, reason);
}

}  // namespace common::datalog
