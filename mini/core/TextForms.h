#pragma once
// The small text helpers of the mini program: status pane texts, the
// number readers of the cells and files, the digit texts of the receive
// path and the identity texts.
#include <QString>
#include <cstdint>

#include "common/forms/FieldRules.h"

namespace mini {

// A status pane text: the text followed by `blanks` blanks, so that a short
// text clears the rest of the pane.
QString StatusPaneText(const QString& text, int blanks);

// The link texts of status pane 2.
extern const char* const kEcuDisconnectText;   // start-up and watchdog
extern const char* const kEcmConnectText;      // the link is up
extern const char* const kEcmDisconnectText;   // the polls went unanswered

// A cell text in hundredths: the integer part followed by the first two
// decimals ("12.345" -> 1234, "-0.5" -> -50, ".5" -> 50, "7" -> 700,
// "12." -> 1200, "12.5." -> 1250), white space around the number
// ignored; a second point or any other character ends the number.
inline int ParseCellText(const QString& text) { return common::forms::ParseHundredths(text); }

// A byte as binary digits without leading zeros ("0" for 0).
QString ByteToBinary(std::uint8_t b);
// Prefixes "0" until the text has 8 characters.
QString PadBinary8(const QString& text);
// Binary digits (any character other than "0" counts as 1), the last one
// of weight 1; at most the last 16 digits count.
int BinaryToInt(const QString& text);

// The serial-number character of an identity byte: "0".."9" and "A".."Z",
// an empty text for any other byte.
QString ByteToSerialChar(std::uint8_t b);
// Firmware version in tenths as a text: 0 "0", 5 "0.5", 88 "8.8", 123 "12.3".
QString FormatFirmwareVersion(int tenths);

}  // namespace mini
