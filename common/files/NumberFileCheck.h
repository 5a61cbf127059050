#pragma once
// What a line of a text file of TAB-separated numbers may hold, so that a
// file of some other kind is refused before any of it is read into the
// program: only printable bytes and TAB (CR and LF end lines), no more
// lines than the format has, and in every value at least the start of a
// number; and how large the file may be. A format that gives the shape of its lines (how many values
// each holds, whether a TAB ends it) also tells the first line of a file
// of numbers whose shape differs from it, and a file that is too short.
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

// What a writer puts on a line: so many values, each but the last
// followed by a TAB, and a TAB after the last one too when `endsWithTab`.
struct LineShape {
  int values = 0;
  bool endsWithTab = false;
  LineNumbers numbers = LineNumbers::Integers;
  bool operator==(const LineShape&) const = default;
};

// The shape a line has: its values (texts between TABs; an empty line and
// an empty text after the last TAB hold none) and whether a TAB ends it.
// `numbers` is left Integers.
LineShape ShapeOfLine(std::string_view line);

// The shape of a file: how many lines it has at most and which lines hold
// decimal numbers; with `shapeOfLine`, the shape of each line and the
// fewest lines a file of the exact shape has (a file with fewer, or one
// whose line differs, is still of the numbers but not of the shape).
struct NumberFileFormat {
  int lines = 0;
  LineNumbers (*numbersOfLine)(int index) = nullptr;  // index from 0; null: all integers
  LineShape (*shapeOfLine)(int index) = nullptr;      // index from 0; null: any shape
  int fewestLines = 0;
  // More bytes than any file of the format holds, with a wide margin over
  // the largest its writer makes: a larger file is refused before it is
  // read. 0: no limit.
  long long largestFile = 0;
};

// The format of at most `lines` lines whose line `index` has the shape
// ShapeOf(index), numbers included, and at least `fewestLines` of them
// (-1: `lines`).
template <LineShape (*ShapeOf)(int index)>
NumberFileFormat ShapedLinesFormat(int lines, int fewestLines = -1) {
  return {lines, [](int index) { return ShapeOf(index).numbers; }, ShapeOf, fewestLines < 0 ? lines : fewestLines};
}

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
  TooLarge,     // the file holds more bytes than the format's largestFile
};

// The first line of a file that does not fit.
struct LineRefusal {
  int line = 0;  // counted from 1
  LineFault fault = LineFault::ForeignByte;
  std::string text;  // ForeignByte: the byte; NotANumber: the value
  long long bytes = -1;  // TooLarge: the file's size; -1: more than the limit, size unknown
};

// How a file of numbers differs from the shape of its format, first of all.
enum class ShapeFault {
  Values,      // the line holds another number of values
  TabAtEnd,    // a TAB ends the line where the format has none
  NoTabAtEnd,  // no TAB ends the line where the format has one
  TooShort,    // the file ends before the format's fewest lines
};

struct ShapeDifference {
  int line = 0;  // counted from 1; TooShort: the first line missing
  ShapeFault fault = ShapeFault::Values;
  int values = 0;    // Values: what the line holds
  int expected = 0;  // Values: what the format has; TooShort: its fewest lines
};

// A byte that no text file of numbers holds: the control bytes other than
// TAB and CR (LF never reaches a line), and DEL.
inline bool IsForeignByte(unsigned char c) { return (c < 0x20 && c != '\t' && c != '\r') || c == 0x7F; }

// Whether `text`, a value of a line, starts with a number of that kind.
// Text after the number does not matter.
bool StartsWithNumber(std::string_view text, LineNumbers numbers);

// Fed the lines of a file in order, their line ends removed. The values of
// a line are its texts between TABs; an empty line, and an empty text
// after the line's last TAB, hold no value. Empty lines after the format's
// last line carry nothing and are let through, and so do empty lines at
// the end of a file that has its fewest lines. A line's first fault in
// the order of its bytes refuses it: a value is refused for a foreign byte
// in it before it is for holding no number.
class NumberFileCheck {
 public:
  explicit NumberFileCheck(const NumberFileFormat& format) : format_(format) {}

  // False when this line, or one before it, does not fit. A line whose
  // shape differs fits; the first such is kept.
  bool Fits(std::string_view line);
  // The start of the next line, its end not read yet: false when it
  // already decides that the line does not fit (a foreign byte, a value
  // followed by a TAB that holds no number, anything on a line after the
  // format's last), with the refusal Fits would give the whole line. The
  // line is still fed to Fits once it is complete.
  bool StartFits(std::string_view start);
  // Every line has been fed: a file too short for the shape differs.
  void Finish();
  const std::optional<LineRefusal>& Refusal() const { return refusal_; }
  const std::optional<ShapeDifference>& Difference() const { return difference_; }

 private:
  // Sets the refusal of line `number` when `text`, the line or (not
  // `whole`) its start, holds a fault; true then.
  bool Refuses(std::string_view text, int number, bool whole);

  NumberFileFormat format_;
  int index_ = 0;
  int emptySince_ = 0;  // the first of the empty lines just fed (0: none)
  std::optional<LineRefusal> refusal_;
  std::optional<ShapeDifference> difference_;
};

// The whole of a text (LF or CR LF line ends, the last one optional); no
// value when every line fits.
std::optional<LineRefusal> CheckNumberText(std::string_view text, const NumberFileFormat& format);

// Both outcomes of the check of a whole text.
struct NumberTextCheck {
  std::optional<LineRefusal> refusal;
  std::optional<ShapeDifference> difference;
  // The text is of the format and of its shape.
  bool Exact() const { return !refusal && !difference; }
};
NumberTextCheck CheckNumberTextShape(std::string_view text, const NumberFileFormat& format);

// The refusal of a file larger than the format's largestFile: `bytes` its
// size, -1 when it is not known.
LineRefusal TooLargeRefusal(long long bytes);

// The box text that refuses the file at `path`, a document called
// `documentName` ("parameter file"), for `refusal`. A `note` ("a datalog
// file; open it in the datalogger") says what the file is instead.
QString RefusalText(const LineRefusal& refusal, const QString& path, const QString& documentName,
                    const NumberFileFormat& format, const QString& note = {});
// The same box for a file that is not a `documentName` for the reason
// `why` ("it is a named pipe, not a regular file").
QString NotOfKindText(const QString& path, const QString& documentName, const QString& why);

// Why a file is refused, or differs: "line 3 holds \"abc\" where a number
// belongs", "it holds 314572800 bytes where a parameter file holds at most
// 4194304", "line 1 holds 2 values where a parameter file has 25".
QString RefusalReason(const LineRefusal& refusal, const QString& documentName, const NumberFileFormat& format);
QString DifferenceReason(const ShapeDifference& difference, const QString& documentName);

}  // namespace common::files
