/*
 * Converts bytes, digit texts and version numbers to and from display text, keeping no state; 5
 * becomes "101", pads to "00000101" and reads back as 5.
 */
#include "mini/core/TextForms.h"


namespace mini {

const char* const kEcuDisconnectText = "  USB Comm : Ecu module is disconnect";
const char* const kEcmConnectText = "  USB Comm : Ecm module is connect";
const char* const kEcmDisconnectText = "  USB Comm : Ecm module is disconnect";

QString StatusPaneText(const QString& text, int blanks) {
  return text + QString(blanks, QLatin1Char(' '));
}

QString ByteToBinary(std::uint8_t b) { return QString::number(b, 2); }

QString PadBinary8(const QString& text) {
  if (text.size() >= 8) return text;
  return QString(8 - text.size(), QLatin1Char('0')) + text;
}

int BinaryToInt(const QString& text) {
  int value = 0;
  const qsizetype n = text.size();
  // Here i counts from the right end, so it is also the bit's weight; stopping at 16 keeps the
  // result within 0..65535.
  for (qsizetype i = 0; i < n && i < 16; ++i)
    if (text[n - 1 - i] != QLatin1Char('0')) value += 1 << i;
  return value;
}

QString ByteToSerialChar(std::uint8_t b) {
  if ((b >= '0' && b <= '9') || (b >= 'A' && b <= 'Z')) return QString(QChar(b));
  return {};
}

QString FormatFirmwareVersion(int tenths) {
  if (tenths <= 0) return QStringLiteral("0");
  // A single digit has nothing to put before the point, so the zero is supplied here.
  if (tenths < 10) return QStringLiteral("0.") + QString::number(tenths);
  const QString digits = QString::number(tenths);
  return digits.left(digits.size() - 1) + QLatin1Char('.') + digits.right(1);
}

}  // namespace mini
