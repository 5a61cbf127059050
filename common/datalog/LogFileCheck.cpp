/*
 * Decides whether a text or a file is a datalog and words the reason when it is not. LogMisfit
 * checks a text held whole, while IsLogFile walks a file through ReadCheckedTabDevice and stops at
 * the deciding line. When such a walk fails, MisfitAt rebuilds a short text from the header and
 * the failing line and has the shape check name the cause, so both ways word their reasons alike.
 */
#include "common/datalog/LogFileCheck.h"

#include <QFile>

#include <string_view>

#include "common/files/RegularFile.h"
#include "common/files/TextLines.h"


namespace common::datalog {

namespace {
const QString kDocument = QStringLiteral("datalog file");
}  // namespace

QString LogMisfit(QByteArrayView text, const common::files::NumberFileFormat& format) {
  common::files::NumberFileCheck check(format);
  int number = 0;
  int tooLong = 0;  // the first line longer than any of a datalog
  common::files::ForEachTextLine(std::string_view(text.data(), static_cast<size_t>(text.size())),
                                 [&](std::string_view line) {
                                   ++number;
                                   if (!check.Fits(line)) return false;
                                   // The check goes on after an overlong line, so that a refusal
                                   // or shape difference found later is reported in its place.
                                   if (!tooLong && static_cast<qsizetype>(line.size()) > kLongestLogLine)
                                     tooLong = number;
                                   return true;
                                 });
  check.Finish();
  if (check.Refusal()) return common::files::RefusalReason(*check.Refusal(), kDocument, format);
  if (check.Difference()) return common::files::DifferenceReason(*check.Difference(), kDocument);
  if (tooLong) return detail::TooLongAt(tooLong);
  return {};
}

bool IsLogFile(const QString& path, const common::files::NumberFileFormat& format, int capacity) {
  QFile file(path);
  if (!common::files::OpenRegularFileToRead(file, nullptr)) return false;
  // Header and samples are dropped, as only the verdict counts; a file with more records than
  // capacity still passes, since the walk stops there without failing.
  const LogDeviceRead read = ReadCheckedTabDevice(
      file, format, capacity, [](const char*, const char*, const char*) {}, [](int, int, std::int32_t) {});
  return read.complete && read.fits;
}

namespace detail {

QString MisfitAt(const common::files::NumberFileFormat& format, QByteArrayView header, int number,
                 int emptySince, QByteArrayView text) {
  using common::files::RefusalReason;
  QString why;
  if (number <= 1) {
    why = LogMisfit(text, format);
  } else {
    // The line checked after the header, and after an empty line when empty
    // lines came before it; the check's line numbers are then the file's.
    QByteArray lines = header.toByteArray() + '\n';
    if (emptySince) lines += '\n';
    lines += text;
    const auto fileLine = [&](int line) { return line == 2 && emptySince ? emptySince : number; };
    const auto check =
        common::files::CheckNumberTextShape(std::string_view(lines.constData(), static_cast<size_t>(lines.size())), format);
    if (check.refusal) {
      common::files::LineRefusal refusal = *check.refusal;
      refusal.line = fileLine(refusal.line);
      why = RefusalReason(refusal, kDocument, format);
    } else if (check.difference) {
      common::files::ShapeDifference difference = *check.difference;
      difference.line = fileLine(difference.line);
      why = common::files::DifferenceReason(difference, kDocument);
    }
  }
  // When the shape check finds nothing, the length is the cause left.
  return why.isEmpty() ? TooLongAt(number) : why;
}

QString TooLongAt(int number) {
  return QStringLiteral("line %1 is longer than any line of a %2").arg(number).arg(kDocument);
}

}  // namespace detail

QString NotADatalogText(const QString& path, const QString& reason) {
  return QStringLiteral("The file\n%1\nis not a datalog file of this program: %2.\n"
                        "The recorded datalog was left as it was.")
      .arg(path, reason);
}

}  // namespace common::datalog
