#pragma once
// The text forms of table values and the small text helpers that pages,
// grids, dialogs and the file code share. One implementation of each; the
// number texts of computed values are those of platform/NumberText.
#include <QString>
#include <cstdint>

#include "platform/NumberText.h"

namespace v9 {

using platform::FormatTableInt;

// A cell or edit text as hundredths, the number it spells (see
// common::forms::ParseHundredths): the digits after the point cut to two,
// a second point or any other character ending the number, held at the
// 32-bit limits ("12" -> 1200, "1.5 " -> 150, "12.345" -> 1234, ".5" ->
// 50, "12.5." -> 1250, "abc" -> 0).
std::int32_t ParseCellValue(const QString& text);

// Hundredths as a text with exactly two decimals (5 -> "0.05", -500 -> "-5.00").
QString FormatHundredths(std::int32_t hundredths);

// The one-character text of b for '0'..'9' and 'A'..'Z', else empty.
QString ByteToSerialChar(std::uint8_t b);

// The one-character text of ch; the character 0 gives an empty text.
QString CharToText(QChar ch);

// The ECU edition text of a model code of the link reply; codes 1..20,
// 50..60, 100 and 101 have a text, every other code "No Model Found.".
QString ModelName(int modelCode);

// Table counts kept inside 1..max before they index anything.
inline int ClampCount(int n, int max) { return n < 1 ? 1 : (n > max ? max : n); }

}  // namespace v9
