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
  if (ch.unicode() == 0) return QString();
  return QString(ch);
}

QString ModelName(int code) {
  // Edition texts of our own: a family name and an edition number per code.
  if (code >= 1 && code <= 20) return QStringLiteral("ECM v9 Single %1").arg(code);
  if (code >= 50 && code <= 60) return QStringLiteral("ECM v9 Twin %1").arg(code - 49);
  if (code == 100) return QStringLiteral("ECM v9 Race Single");
  if (code == 101) return QStringLiteral("ECM v9 Race Twin");
  return QStringLiteral("No Model Found.");
}

int BinaryTextToInt(const QString& text) {
  static constexpr int kWeights[16] = {1,    2,    4,    8,     16,    32,    64,    128,
                                       256,  512,  1024, 2048,  4096,  8192,  16384, 32768};
  const qsizetype n = text.size();
  const qsizetype first = n > 16 ? n - 16 : 0;
  int value = 0;
  for (qsizetype i = first; i < n; ++i)
    if (text[i] != QLatin1Char('0')) value += kWeights[n - 1 - i];
  return value;
}

}  // namespace v9
