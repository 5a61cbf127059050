#pragma once
// What a line of a text file of TAB-separated numbers may hold, so that a
// file of some other kind is refused before any of it is read into the
// program: only printable bytes and TAB (CR and LF end lines), no more
// lines than the format has, and in every value at least the start of a
// number.
#include <QString>
#include <optional>
#include <string>
#include <string_view>

namespace common::files {

// The numbers of one line.
enum class LineNumbers {
  Integers,  // blanks, an optional sign, then at least one digit
  Decimals,  // blanks, an optional sign, then a digit or "." and a digit
};

// The shape of a file: how many lines it has at most (a shorter file is
// of the format too) and which lines hold decimal numbers.
struct NumberFileFormat {
  int lines = 0;
  LineNumbers (*numbersOfLine)(int index) = nullptr;  // index from 0; null: all integers
};

// The format of `lines` lines whose lines IsDecimalLine(index) holds
// decimals, every other line integers.
template <bool (*IsDecimalLine)(int index)>
NumberFileFormat DecimalLinesFormat(int lines) {
  return {lines, [](int index) { return IsDecimalLine(index) ? LineNumbers::Decimals : LineNumbers::Integers; }};
}

enum class LineFault {
  ForeignByte,  // NUL or another control byte than TAB and CR
  LineTooMany,  // a line after the format's last that holds something
  NotANumber,   // a value with no number at its start
};

// The first line of a file that does not fit.
struct LineRefusal {
  int line = 0;  // counted from 1
  LineFault fault = LineFault::ForeignByte;
  std::string text;  // ForeignByte: the byte; NotANumber: the value
};

// Whether `text`, a value of a line, starts with a number of that kind.
// Text after the number does not matter.
bool StartsWithNumber(std::string_view text, LineNumbers numbers);

// Fed the lines of a file in order, their line ends removed. The values of
// a line are its texts between TABs; an empty line, and an empty text
// after the line's last TAB, hold no value. Empty lines after the format's
// last line carry nothing and are let through.
class NumberFileCheck {
 public:
  explicit NumberFileCheck(const NumberFileFormat& format) : format_(format) {}

  // False when this line, or one before it, does not fit.
  bool Fits(std::string_view line);
  const std::optional<LineRefusal>& Refusal() const { return refusal_; }

 private:
  NumberFileFormat format_;
  int index_ = 0;
  std::optional<LineRefusal> refusal_;
};

// The whole of a text (LF or CR LF line ends, the last one optional); no
// value when every line fits.
std::optional<LineRefusal> CheckNumberText(std::string_view text, const NumberFileFormat& format);

// The box text that refuses the file at `path`, a document called
// `documentName` ("parameter file"), for `refusal`.
QString RefusalText(const LineRefusal& refusal, const QString& path, const QString& documentName,
                    const NumberFileFormat& format);

}  // namespace common::files
