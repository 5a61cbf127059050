/*
 * Writes a parameter image as positional lines of numbers and reads such lines back into an image.
 * One constant table of sections drives the writer, the reader and the line shapes used for
 * checking, so a section's place in the image is stated once. Writing walks that table from front
 * to back; reading is handed a section and a line within it and reports when the section is
 * finished. The line counts, writer, shapes and reader each switch on the section's kind, so a
 * change to a kind's layout has to be made in all four.
 */
#include "mini/core/ParameterFile.h"

#include <cmath>
#include <cstdint>
#include <type_traits>

#include "common/files/NumberLines.h"
#include "platform/NumberText.h"

namespace mini {
namespace {

// The layouts a section can have. A table kind is named columns by rows, so its cell lines hold 25
// or 15 values.
enum class Kind { Table25x30, Table15x11, Curve, Vectors, Scalar };

using TableField = MapTable ParameterImage::*;
using CurveField = CurvePoint (ParameterImage::*)[ParameterImage::kCurvePoints];

// Where a section lives in the image and how it is laid out. The member pointers are applied to an
// image only while writing or reading; `curve` is set for Curve alone, and `table` stays null for
// Curve and Scalar.
struct SectionShape {
  Kind kind;
  TableField table = nullptr;
  CurveField curve = nullptr;
  int width = 0;             // values per vector
  int vectors = 0;           // vector lines of the section
  bool axisFirst = false;    // the column axis before the cell rows
};

constexpr SectionShape Big(TableField t) { return {Kind::Table25x30, t}; }
constexpr SectionShape Trim(TableField t) { return {Kind::Table15x11, t}; }
constexpr SectionShape Curve(CurveField c) { return {Kind::Curve, nullptr, c}; }
constexpr SectionShape Vec(TableField t, int width, int vectors, bool axisFirst) {
  return {Kind::Vectors, t, nullptr, width, vectors, axisFirst};
}

using P = ParameterImage;
// The order is the file format: moving an entry gives lines of existing files another meaning. It
// is not the declaration order of ParameterImage; TrimInjectionMapA, for one, comes before
// TrimIgnitionMapA here. The lines must add up to kParameterFileLines: 18 x 33 + 6 x 14 + 2 x 2 +
// 41 vector lines + 1 = 724. With an entry too few this would still compile, the last one being a
// Table25x30 with a null table.
constexpr SectionShape kSections[kParameterFileSections] = {
    Big(&P::IgnitionTpsMapA),
    Big(&P::IgnitionTpsMapB),
    Big(&P::Page2TableA),
    Big(&P::Page2TableB),
    Big(&P::InjectionTpsMapA),
    Big(&P::InjectionTpsMapB),
    Big(&P::InjectionKpaMapA),
    Big(&P::InjectionKpaMapB),
    Big(&P::Page7TableA),
    Big(&P::Page7TableB),
    Curve(&P::IgnPwCurve),
    Curve(&P::InjDegCurve),
    Vec(&P::EctCorrectionA, 25, 4, true),
    Vec(&P::EctCorrectionB, 25, 4, true),
    Vec(&P::IatCorrectionA, 25, 3, true),
    Vec(&P::IatCorrectionB, 25, 3, true),
    Vec(&P::HumidityCorrectionA, 25, 3, true),
    Vec(&P::HumidityCorrectionB, 25, 3, true),
    Vec(&P::BaroCorrectionA, 25, 3, true),
    Vec(&P::BaroCorrectionB, 25, 3, true),
    Vec(&P::IdleTpsTableA, 25, 2, true),
    Vec(&P::IdleTpsTableB, 25, 2, true),
    Big(&P::AfrAnalyzeMapA),
    Big(&P::AfrAnalyzeMapB),
    {Kind::Scalar},
    Vec(&P::OxygenSensorTable, 30, 2, false),
    Big(&P::Page8TableA),
    Big(&P::Page8TableB),
    Vec(&P::ColdStartTable, 10, 3, true),
    Vec(&P::IdleStartTable, 10, 3, true),
    Vec(&P::WidebandAfrTable, 10, 3, true),
    Trim(&P::TrimInjectionMapA),
    Trim(&P::TrimIgnitionMapA),
    Trim(&P::TrimInjectionMapB),
    Trim(&P::TrimIgnitionMapB),
    Trim(&P::AfrDatalogTableA),
    Trim(&P::AfrDatalogTableB),
    Big(&P::Page3TableA),
    Big(&P::Page3TableB),
    Big(&P::Page6TableA),
    Big(&P::Page6TableB),
};

// Two throttle voltages, 37 engine parameters and 3 extras; ScalarFields has to fill exactly this
// many slots.
constexpr int kScalarValues = 42;

// A table takes its rows and three more lines, two axes and the counts: 30 + 3 = 33, 11 + 3 = 14.
// These numbers must agree with the line on which ReadSectionLine reports a section complete.
constexpr int LinesOf(const SectionShape& s) {
  switch (s.kind) {
    case Kind::Table25x30: return 33;
    case Kind::Table15x11: return 14;
    case Kind::Curve: return 2;
    case Kind::Vectors: return s.vectors;
    case Kind::Scalar: return 1;
  }
  return 0;
}

// The scalar line's values in file order: the throttle calibration, then
// the engine parameters (the fan and lamp temperatures stand in a
// different order than they are declared in, the spare that travels only
// in this file comes before the start-mode tables).
template <class Image, class Int = std::conditional_t<std::is_const_v<Image>, const int, int>>
std::array<Int*, kScalarValues> ScalarFields(Image& p) {
  // The pointers lead into `p` and are const when `p` is, which lets the writer and the reader
  // share one order.
  std::array<Int*, kScalarValues> f{};
  int n = 0;
  f[n++] = &p.TpsVoltMin;
  f[n++] = &p.TpsVoltMax;
  for (int i = 0; i <= 10; ++i) f[n++] = &p.EngineParams[i];  // ... FanOnTemp
  // With the built-in defaults the line reads 90, 130, 11000 here: EngineParams[10], then [12],
  // then [11].
  f[n++] = &p.EngineParams[12];                                // LampOnTemp
  f[n++] = &p.EngineParams[11];                                // spare 3
  f[n++] = &p.EngineParamsExtra[0];                            // spare 4
  // Goes on at 13, as 11 and 12 are already placed: 24 values in slots 16 to 39.
  for (int i = 13; i < ParameterImage::kEngineParams; ++i) f[n++] = &p.EngineParams[i];
  f[n++] = &p.EngineParamsExtra[1];  // needle acceleration
  f[n++] = &p.EngineParamsExtra[2];
  return f;
}

// --- Writing.

void AppendInt(std::string& out, std::int32_t v) { platform::AppendInt(out, v); }

// Each value followed by a tab, then the line end.
void AppendTabbedRow(std::string& out, const std::int32_t* values, int n) {
  for (int i = 0; i < n; ++i) {
    AppendInt(out, values[i]);
    out += '\t';
  }
  out += "\r\n";
}

// The values joined by tabs, no tab at the end.
void AppendJoined(std::string& out, const std::int32_t* values, int n) {
  for (int i = 0; i < n; ++i) {
    if (i) out += '\t';
    AppendInt(out, values[i]);
  }
  out += "\r\n";
}

// The loops run over the file's fixed size, not the table's own counts, so a table with smaller
// counts still gives the same number of lines and values.
void AppendTable(std::string& out, const MapTable& t, int columns, int rows) {
  for (int r = 0; r < rows; ++r) AppendTabbedRow(out, t.Cells[r], columns);
  AppendJoined(out, t.ColumnAxis, columns);
  AppendJoined(out, t.RowAxis, rows);
  const std::int32_t counts[2] = {t.ColumnCount, t.RowCount};
  AppendJoined(out, counts, 2);
}

// --- Reading.

// The texts of the first n values of a line: value i < n-1 is the text
// before the (i+1)-th tab, value n-1 the text after the (n-1)-th tab up to
// the next tab or the end. Returns how many values the line has.
int SplitValues(std::string_view line, int n, std::string_view* out) {
  // For n = 3, both "1 TAB 2 TAB 3" and the same text with a closing tab give three values, but "1
  // TAB 2" gives one, since no tab follows the 2.
  std::size_t pos = 0;
  for (int i = 0; i < n; ++i) {
    const std::size_t tab = line.find('\t', pos);
    if (i < n - 1) {
      if (tab == std::string_view::npos) return i;
      out[i] = line.substr(pos, tab - pos);
      pos = tab + 1;
    } else {
      out[i] = line.substr(pos, tab == std::string_view::npos ? std::string_view::npos : tab - pos);
    }
  }
  return n;
}

// A string_view need not end in a zero character, so the text is copied into a string before the
// conversion.
int ToInt(std::string_view text) { return platform::CAtoi(std::string(text)); }
double ToDouble(std::string_view text) { return platform::CAtof(std::string(text).c_str()); }

// Stores the values a line has into values[0..n-1].
void ReadInts(std::string_view line, std::int32_t* values, int n) {
  // `n` may be at most kMax + 2; the longest line read through here has 30 values.
  std::string_view texts[MapTable::kMax + 2];
  const int got = SplitValues(line, n, texts);
  for (int i = 0; i < got; ++i) values[i] = ToInt(texts[i]);
}

// Reads one line of a table section of `columns` x `rows`; true when the
// section is complete.
bool ReadTableLine(MapTable& t, int columns, int rows, int line, std::string_view text) {
  if (line < rows) {
    ReadInts(text, t.Cells[line], columns);
  } else if (line == rows) {
    ReadInts(text, t.ColumnAxis, columns);
  } else if (line == rows + 1) {
    ReadInts(text, t.RowAxis, rows);
  } else {
    // Starts from the present counts, so a short line keeps what it does not reach; the clamp
    // below then applies to both.
    std::int32_t counts[2] = {t.ColumnCount, t.RowCount};
    ReadInts(text, counts, 2);
    t.ColumnCount = MapTable::ClampCount(counts[0]);
    t.RowCount = MapTable::ClampCount(counts[1]);
    return true;
  }
  return false;
}

}  // namespace

std::string FormatParameterFile(const ParameterImage& image) {
  std::string out;
  // Room up front, so that the many small appends need not keep regrowing the string.
  out.reserve(256 * 1024);
  for (const SectionShape& s : kSections) {
    switch (s.kind) {
      case Kind::Table25x30:
        AppendTable(out, image.*s.table, 25, 30);
        break;
      case Kind::Table15x11:
        AppendTable(out, image.*s.table, 15, 11);
        break;
      case Kind::Curve: {
        // The values go on the first line and the rpm on the second, the reverse of their order in
        // CurvePoint.
        const CurvePoint* c = image.*s.curve;
        for (int i = 0; i < ParameterImage::kCurvePoints; ++i) {
          common::files::AppendCurveNumber(out, c[i].value);
          out += '\t';
        }
        out += "\r\n";
        for (int i = 0; i < ParameterImage::kCurvePoints; ++i) {
          common::files::AppendCurveNumber(out, c[i].rpm);
          out += '\t';
        }
        out += "\r\n";
        break;
      }
      case Kind::Vectors: {
        const MapTable& t = image.*s.table;
        // EctCorrectionA, 4 vectors with the axis first, writes its column axis and Cells[0..2];
        // OxygenSensorTable, 2 vectors without it, writes Cells[0..1]. Row axis and counts are not
        // in these sections, so reading leaves them as they were.
        if (s.axisFirst) AppendTabbedRow(out, t.ColumnAxis, s.width);
        for (int r = 0; r < s.vectors - (s.axisFirst ? 1 : 0); ++r) AppendTabbedRow(out, t.Cells[r], s.width);
        break;
      }
      case Kind::Scalar: {
        std::int32_t values[kScalarValues];
        const auto fields = ScalarFields(image);
        for (int i = 0; i < kScalarValues; ++i) values[i] = *fields[i];
        AppendJoined(out, values, kScalarValues);
        break;
      }
    }
  }
  return out;
}

common::files::LineShape ParameterLineShape(int index) {
  using common::files::LineNumbers;
  // A table: its rows (each value ended by a TAB), the two axes and the
  // count line (values between TABs).
  const auto table = [](int line, int columns, int rows) -> common::files::LineShape {
    if (line < rows) return {columns, true};
    return {line == rows ? columns : line == rows + 1 ? rows : 2, false};
  };
  return common::files::ShapeInSections(index, kSections, LinesOf, [&table](const SectionShape& s, int line) {
    switch (s.kind) {
      case Kind::Table25x30: return table(line, 25, 30);
      case Kind::Table15x11: return table(line, 15, 11);
      case Kind::Curve: return common::files::LineShape{ParameterImage::kCurvePoints, true, LineNumbers::Decimals};
      case Kind::Vectors: return common::files::LineShape{s.width, true};
      case Kind::Scalar: return common::files::LineShape{kScalarValues, false};
    }
    return common::files::LineShape{};
  });
}

common::files::NumberFileFormat ParameterFileFormat() {
  common::files::NumberFileFormat format = common::files::ShapedLinesFormat<&ParameterLineShape>(kParameterFileLines);
  format.largestFile = kLargestParameterFile;
  return format;
}

// `line` counts from 0 within the section. Completion depends on the line number alone, never on
// the text, so a short or empty line still takes its place and the lines after it keep their
// meaning.
bool ParameterFileReader::ReadSectionLine(int section, int line, std::string_view text) {
  const SectionShape& s = kSections[section];
  bool complete = false;
  switch (s.kind) {
    case Kind::Table25x30:
      complete = ReadTableLine(image_.*s.table, 25, 30, line, text);
      break;
    case Kind::Table15x11:
      complete = ReadTableLine(image_.*s.table, 15, 11, line, text);
      break;
    case Kind::Curve: {
      std::string_view texts[ParameterImage::kCurvePoints];
      const int got = SplitValues(text, ParameterImage::kCurvePoints, texts);
      CurvePoint* c = image_.*s.curve;
      for (int i = 0; i < got; ++i) (line == 0 ? c[i].value : c[i].rpm) = ToDouble(texts[i]);
      complete = line == 1;
      break;
    }
    case Kind::Vectors: {
      MapTable& t = image_.*s.table;
      const int row = s.axisFirst ? line - 1 : line;
      ReadInts(text, row < 0 ? t.ColumnAxis : t.Cells[row], s.width);
      complete = line == s.vectors - 1;
      break;
    }
    case Kind::Scalar: {
      std::string_view texts[kScalarValues];
      const int got = SplitValues(text, kScalarValues, texts);
      const auto fields = ScalarFields(image_);
      for (int i = 0; i < got; ++i) *fields[i] = ToInt(texts[i]);
      complete = true;
      break;
    }
  }
  return complete;
}

}  // namespace mini
