/*
 * Converts table values, link bytes and model codes to text, and cell text back to hundredths. The
 * hundredths pair only forwards to the shared form rules; the rest answer unsupported input with
 * an empty or fallback text.
 */
#include "v9/core/TextForms.h"

#include "common/forms/FieldRules.h"
#include "platform/NumberText.h"

namespace v9 {

std::int32_t ParseCellValue(const QString& text) { return common::forms::ParseHundredths(text); }

QString FormatHundredths(std::int32_t v) { return common::forms::FormatHundredths(v); }

QString ByteToSerialChar(std::uint8_t b) {
  if ((b >= '0' && b <= '9') || (b >= 'A' && b <= 'Z')) return QString(QChar(b));
  return QString();
}

QString CharToText(QChar ch) {
  // A QString built from character 0 would have length 1, not be empty.
  if (ch.unicode() == 0) return QString();
  return QString(ch);
}

QString ModelName(int code) {
  // Edition texts of our own: a family name and an edition number per code.
  if (code >= 1 && code <= 20) return QStringLiteral("ECM v9 Single %1").arg(code);
  // Twin editions count from 1 again: code 50 gives "Twin 1", code 60 "Twin 11".
  if (code >= 50 && code <= 60) return QStringLiteral("ECM v9 Twin %1").arg(code - 49);
  if (code == 100) return QStringLiteral("ECM v9 Race Single");
  if (code == 101) return QStringLiteral("ECM v9 Race Twin");
  return QStringLiteral("No Model Found.");
}

}  // namespace v9
