#include "common/files/NumberFileCheck.h"

#include "common/files/TextLines.h"

namespace common::files {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A byte that no text file of numbers holds: the control bytes other than
// TAB and CR (LF never reaches a line), and DEL.
bool IsForeignByte(unsigned char c) { return (c < 0x20 && c != '\t' && c != '\r') || c == 0x7F; }

// How much of a value the box quotes.
constexpr qsizetype kQuotedChars = 24;

}  // namespace

bool StartsWithNumber(std::string_view text, LineNumbers numbers) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\r')) ++i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  if (i < text.size() && IsDigit(text[i])) return true;
  return numbers == LineNumbers::Decimals && i + 1 < text.size() && text[i] == '.' && IsDigit(text[i + 1]);
}

bool NumberFileCheck::Fits(std::string_view line) {
  if (refusal_) return false;
  const int number = ++index_;
  if (number > format_.lines) {
    if (line.empty()) return true;
    refusal_ = LineRefusal{number, LineFault::LineTooMany, {}};
    return false;
  }
  for (const char c : line) {
    if (IsForeignByte(static_cast<unsigned char>(c))) {
      refusal_ = LineRefusal{number, LineFault::ForeignByte, std::string(1, c)};
      return false;
    }
  }
  const LineNumbers numbers =
      format_.numbersOfLine ? format_.numbersOfLine(number - 1) : LineNumbers::Integers;
  size_t start = 0;
  while (start < line.size()) {
    size_t end = line.find('\t', start);
    if (end == std::string_view::npos) end = line.size();
    const std::string_view value = line.substr(start, end - start);
    if (!StartsWithNumber(value, numbers)) {
      refusal_ = LineRefusal{number, LineFault::NotANumber, std::string(value)};
      return false;
    }
    start = end + 1;  // past the TAB; at the line's end after its last TAB, no value follows
  }
  return true;
}

std::optional<LineRefusal> CheckNumberText(std::string_view text, const NumberFileFormat& format) {
  NumberFileCheck check(format);
  ForEachTextLine(text, [&check](std::string_view line) { return check.Fits(line); });
  return check.Refusal();
}

QString RefusalText(const LineRefusal& refusal, const QString& path, const QString& documentName,
                    const NumberFileFormat& format) {
  QString why;
  switch (refusal.fault) {
    case LineFault::ForeignByte: {
      const auto byte = static_cast<unsigned char>(refusal.text.empty() ? 0 : refusal.text[0]);
      why = QStringLiteral("line %1 holds the control byte 0x%2, which a %3 never holds")
                .arg(refusal.line)
                .arg(byte, 2, 16, QLatin1Char('0'))
                .arg(documentName);
      break;
    }
    case LineFault::LineTooMany:
      why = QStringLiteral("line %1 comes after the last line of a %2 (%3 lines)")
                .arg(refusal.line)
                .arg(documentName)
                .arg(format.lines);
      break;
    case LineFault::NotANumber: {
      QString value = QString::fromLatin1(refusal.text.data(), static_cast<qsizetype>(refusal.text.size()));
      if (value.size() > kQuotedChars) value = value.left(kQuotedChars) + QStringLiteral("...");
      why = QStringLiteral("line %1 holds \"%2\" where a number belongs").arg(refusal.line).arg(value);
      break;
    }
  }
  return QStringLiteral("The file\n%1\nis not a %2: %3.\n"
                        "No value has been changed. Open a %2 saved with Save As.")
      .arg(path, documentName, why);
}

}  // namespace common::files
