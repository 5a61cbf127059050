/*
 * Checks a TAB-separated number file line by line and words the result for the user. Lines must
 * reach Fits in file order, since index_ supplies their numbers; StartFits tests the beginning of
 * the next line without advancing it. Two results are kept apart: a refusal, which ends the check,
 * and a shape difference, which lets reading go on. Finish comes after the last line, when a file
 * that is too short can be told. The functions at the end turn either result into text.
 */
#include "common/files/NumberFileCheck.h"

#include "common/files/TextLines.h"

namespace common::files {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// How much of a value the box quotes.
constexpr qsizetype kQuotedChars = 24;

}  // namespace

// Only the beginning counts: after blanks and one optional sign a digit is enough, so "12abc"
// passes. With Decimals ".5" passes too, but a lone "." does not.
bool StartsWithNumber(std::string_view text, LineNumbers numbers) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\r')) ++i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  if (i < text.size() && IsDigit(text[i])) return true;
  return numbers == LineNumbers::Decimals && i + 1 < text.size() && text[i] == '.' && IsDigit(text[i + 1]);
}

LineShape ShapeOfLine(std::string_view line) {
  LineShape shape;
  if (line.empty()) return shape;
  shape.endsWithTab = line.back() == '\t';
  shape.values = 1;
  for (const char c : line)
    if (c == '\t') ++shape.values;
  // A TAB at the end closes the last value instead of opening another: 1, TAB, 2, TAB first counts
  // 3 and ends at 2.
  if (shape.endsWithTab) --shape.values;
  return shape;
}

// number counts from 1. When whole is false the line is still arriving, and its last value is
// tested for foreign bytes only. An empty line is never refused, not even past the last line of
// the format.
bool NumberFileCheck::Refuses(std::string_view text, int number, bool whole) {
  if (number > format_.lines) {
    if (text.empty()) return false;
    refusal_ = LineRefusal{number, LineFault::LineTooMany, {}};
    return true;
  }
  const LineNumbers numbers =
      format_.numbersOfLine ? format_.numbersOfLine(number - 1) : LineNumbers::Integers;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\t', start);
    const bool last = end == std::string_view::npos;
    if (last) end = text.size();
    const std::string_view value = text.substr(start, end - start);
    for (const char c : value) {
      if (IsForeignByte(static_cast<unsigned char>(c))) {
        refusal_ = LineRefusal{number, LineFault::ForeignByte, std::string(1, c)};
        return true;
      }
    }
    // The last value of a line's start may still grow into a number.
    if (last && !whole) return false;
    // An empty value between two TABs is refused here, since it holds no digit.
    if (!StartsWithNumber(value, numbers)) {
      refusal_ = LineRefusal{number, LineFault::NotANumber, std::string(value)};
      return true;
    }
    start = end + 1;  // past the TAB; at the line's end after its last TAB, no value follows
  }
  return false;
}

bool NumberFileCheck::StartFits(std::string_view start) {
  if (refusal_) return false;
  // A CR at the end may be the first byte of the line's CR LF.
  if (!start.empty() && start.back() == '\r') start.remove_suffix(1);
  // index_ counts complete lines, so the one arriving is the next. It is not raised here, because
  // the same line comes to Fits once it is whole.
  return !Refuses(start, index_ + 1, false);
}

bool NumberFileCheck::Fits(std::string_view line) {
  if (refusal_) return false;
  const int number = ++index_;
  if (Refuses(line, number, true)) return false;
  if (number > format_.lines) return true;
  if (format_.shapeOfLine && !difference_) {
    // Empty lines at the end of a file long enough carry nothing; followed
    // by a line, the first of them differs.
    if (line.empty() && number > format_.fewestLines) {
      if (!emptySince_) emptySince_ = number;
      return true;
    }
    const int at = emptySince_ ? emptySince_ : number;
    const LineShape want = format_.shapeOfLine(at - 1);
    const LineShape got = emptySince_ ? LineShape{} : ShapeOfLine(line);
    // The count of values goes first; the TAB at the end is compared only when the counts agree,
    // so a line yields one fault.
    if (got.values != want.values)
      difference_ = ShapeDifference{at, ShapeFault::Values, got.values, want.values};
    else if (got.endsWithTab != want.endsWithTab && got.values > 0)
      difference_ = ShapeDifference{at, want.endsWithTab ? ShapeFault::NoTabAtEnd : ShapeFault::TabAtEnd,
                                    got.values, want.values};
  }
  return true;
}

void NumberFileCheck::Finish() {
  if (refusal_ || difference_ || !format_.shapeOfLine || index_ >= format_.fewestLines) return;
  difference_ = ShapeDifference{index_ + 1, ShapeFault::TooShort, 0, format_.fewestLines};
}

std::optional<LineRefusal> CheckNumberText(std::string_view text, const NumberFileFormat& format) {
  return CheckNumberTextShape(text, format).refusal;
}

NumberTextCheck CheckNumberTextShape(std::string_view text, const NumberFileFormat& format) {
  NumberFileCheck check(format);
  ForEachTextLine(text, [&check](std::string_view line) { return check.Fits(line); });
  check.Finish();
  // A refusal hides a shape difference, even one found on an earlier line, so the caller gets at
  // most one of the two.
  return {check.Refusal(), check.Refusal() ? std::nullopt : check.Difference()};
}

QString DifferenceReason(const ShapeDifference& d, const QString& documentName) {
  switch (d.fault) {
    case ShapeFault::Values:
      return QStringLiteral("line %1 holds %2 %3 where a %4 has %5")
          .arg(d.line)
          .arg(d.values)
          .arg(d.values == 1 ? QStringLiteral("value") : QStringLiteral("values"), documentName)
          .arg(d.expected);
    case ShapeFault::TabAtEnd:
      return QStringLiteral("line %1 ends with a TAB where a %2 has none").arg(d.line).arg(documentName);
    case ShapeFault::NoTabAtEnd:
      return QStringLiteral("line %1 ends without the TAB a %2 ends it with").arg(d.line).arg(documentName);
    case ShapeFault::TooShort:
      if (d.line == 1)
        return d.expected == 1 ? QStringLiteral("the file is empty")
                               : QStringLiteral("the file is empty where a %1 has %2 lines").arg(documentName).arg(d.expected);
      return QStringLiteral("the file ends after line %1 where a %2 has %3 lines")
                               .arg(d.line - 1)
                               .arg(documentName)
                               .arg(d.expected);
  }
  return {};
}

LineRefusal TooLargeRefusal(long long bytes) { return LineRefusal{0, LineFault::TooLarge, {}, bytes}; }

QString RefusalText(const LineRefusal& refusal, const QString& path, const QString& documentName,
                    const NumberFileFormat& format, const QString& note) {
  const QString why = RefusalReason(refusal, documentName, format);
  if (!note.isEmpty())
    return QStringLiteral("The file\n%1\nis %2.\nIt is not a %3: %4.\nNo value has been changed.")
        .arg(path, note, documentName, why);
  return NotOfKindText(path, documentName, why);
}

QString NotOfKindText(const QString& path, const QString& documentName, const QString& why) {
  return QStringLiteral("The file\n%1\nis not a %2: %3.\n"
                        "No value has been changed. Open a %2 saved with Save As.")
      .arg(path, documentName, why);
}

QString RefusalReason(const LineRefusal& refusal, const QString& documentName, const NumberFileFormat& format) {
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
    case LineFault::TooLarge:
      why = refusal.bytes < 0 ? QStringLiteral("it holds more than the %1 bytes a %2 holds at most")
                                    .arg(format.largestFile)
                                    .arg(documentName)
                              : QStringLiteral("it holds %1 bytes where a %2 holds at most %3")
                                    .arg(refusal.bytes)
                                    .arg(documentName)
                                    .arg(format.largestFile);
      break;
    case LineFault::NotANumber: {
      // Latin-1 makes one character of each byte, so the cut counts bytes: a value of 30 is quoted
      // as its first 24 and three dots.
      QString value = QString::fromLatin1(refusal.text.data(), static_cast<qsizetype>(refusal.text.size()));
      if (value.size() > kQuotedChars) value = value.left(kQuotedChars) + QStringLiteral("...");
      // The value goes in last, so a "%1" inside it is not replaced by the line number.
      why = QStringLiteral("line %1 holds \"%2\" where a number belongs").arg(refusal.line).arg(value);
      break;
    }
  }
  return why;
}

}  // namespace common::files
