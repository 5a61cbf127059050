/*
 * Turns the parameter fields into a text file of numbers and back. One table of sections drives
 * everything: a section's shape gives its line count and the form of each line, and a line
 * description binds that form to the slots in the image. Writing and reading both go through these
 * descriptions, and the shape check uses the same forms, so a change to the table changes all
 * three together. The order of the table is the file format.
 */
#include "v9/core/ParameterFile.h"

#include <QString>
#include <cassert>
#include <cmath>

#include "common/files/NumberLines.h"
#include "platform/NumberText.h"
#include "v9/core/TextForms.h"

namespace v9 {
namespace {

// The scalars are reached through 32-bit pointers, and the frame's switches among them are
// declared as plain ints.
static_assert(sizeof(int) == sizeof(std::int32_t), "the frame's ints are 32-bit");

// The shapes of the sections.
enum class Shape { Full, Small, Correction, Start, Oxygen, Curve, Scalars };

// One section: its shape, the field it holds and, for a correction table,
// the number of cell rows.
struct SectionDef {
  // A section names its storage in one of three ways: a table member, a spare index or a curve
  // member. The scalar section names none, because its slots are listed in ScalarSlots.
  Shape shape;
  MapTable ParameterImage::*table = nullptr;
  int spare = -1;  // SpareMapTables index when table is null
  CurveArea ParameterImage::*curve = nullptr;
  int cellRows = 0;
  bool fixedCounts = false;  // the count line sets 15 x 11 whatever it holds
};

using P = ParameterImage;

constexpr SectionDef Table(Shape shape, MapTable P::*t, int rows = 0) {
  return {shape, t, -1, nullptr, rows};
}
constexpr SectionDef Spare(Shape shape, int index, int rows = 0) {
  return {shape, nullptr, index, nullptr, rows};
}
constexpr SectionDef Curve(CurveArea P::*c) { return {Shape::Curve, nullptr, -1, c}; }
// Small sections take their row count from the shape, so the row field stays 0 here.
constexpr SectionDef Fixed15x11(MapTable P::*t) { return {Shape::Small, t, -1, nullptr, 0, true}; }

// The file's order of sections.
constexpr SectionDef kSections[kParameterFileSections] = {
    Table(Shape::Full, &P::IgnitionTpsMapA),          // 1
    Table(Shape::Full, &P::IgnitionTpsMapB),          // 2
    Spare(Shape::Full, 2),                            // 3
    Spare(Shape::Full, 3),                            // 4
    Table(Shape::Full, &P::InjectionTpsMapA),         // 5
    Table(Shape::Full, &P::InjectionTpsMapB),         // 6
    Table(Shape::Full, &P::InjectionKpaMapA),         // 7
    Table(Shape::Full, &P::InjectionKpaMapB),         // 8
    Spare(Shape::Full, 6),                            // 9
    Spare(Shape::Full, 7),                            // 10
    Curve(&P::IgnPwCurve),                            // 11
    Curve(&P::SpareCurve),                            // 12
    Table(Shape::Correction, &P::EctCorrectionA, 3),  // 13
    Table(Shape::Correction, &P::EctCorrectionB, 3),  // 14
    Table(Shape::Correction, &P::IatCorrectionA, 2),  // 15
    Table(Shape::Correction, &P::IatCorrectionB, 2),  // 16
    Spare(Shape::Correction, 12, 2),                  // 17
    Spare(Shape::Correction, 13, 2),                  // 18
    Spare(Shape::Correction, 14, 2),                  // 19
    Spare(Shape::Correction, 15, 2),                  // 20
    Spare(Shape::Correction, 16, 1),                  // 21
    Spare(Shape::Correction, 17, 1),                  // 22
    Table(Shape::Full, &P::AfrAnalyzeMapA),           // 23
    Table(Shape::Full, &P::AfrAnalyzeMapB),           // 24
    {Shape::Scalars},                                 // 25
    Table(Shape::Oxygen, &P::OxygenSensorTable),      // 26
    Spare(Shape::Full, 4),                            // 27
    Spare(Shape::Full, 5),                            // 28
    Table(Shape::Start, &P::ColdStartTable),          // 29
    Table(Shape::Start, &P::IdleStartTable),          // 30
    Table(Shape::Start, &P::WidebandAfrTable),        // 31
    Table(Shape::Small, &P::TrimInjectionMapA),       // 32
    Table(Shape::Small, &P::TrimIgnitionMapA),        // 33
    Table(Shape::Small, &P::TrimInjectionMapB),       // 34
    Table(Shape::Small, &P::TrimIgnitionMapB),        // 35
    Spare(Shape::Small, 0),                           // 36
    Spare(Shape::Small, 1),                           // 37
    Spare(Shape::Full, 8),                            // 38
    Spare(Shape::Full, 9),                            // 39
    Spare(Shape::Full, 10),                           // 40
    Spare(Shape::Full, 11),                           // 41
    Fixed15x11(&P::QuickShifterMapA),                 // 42
    Fixed15x11(&P::QuickShifterMapB),                 // 43
    Fixed15x11(&P::InjectionTimingMap),               // 44
    Table(Shape::Full, &P::SubThrottleMap),           // 45
    Curve(&P::SpeedCorrCurve),                        // 46
};

// A full table has 30 cell rows, the column axis, the row axis and the counts: 33 lines. A small
// one has 11 + 3 = 14. A correction table has its axis line plus its cell rows, so 3 rows make 4
// lines; these tables, like the start and oxygen ones, have no count line.
constexpr int LinesOf(const SectionDef& s) {
  switch (s.shape) {
    case Shape::Full:
      return 33;
    case Shape::Small:
      return 14;
    case Shape::Correction:
      return 1 + s.cellRows;
    case Shape::Start:
      return 3;
    case Shape::Oxygen:
      return 2;
    case Shape::Curve:
      return 2;
    case Shape::Scalars:
      return 1;
  }
  return 0;
}

// The sum is 19 full tables (627), 9 small (126), 10 correction (30), 3 start (9), the oxygen
// table (2), 3 curves (6) and the scalars (1), 801 in all. Adding or reshaping a section stops the
// build until the line constant agrees.
constexpr int TotalLines() {
  int n = 0;
  for (const SectionDef& s : kSections) n += LinesOf(s);
  return n;
}
static_assert(TotalLines() == kParameterFileLines, "the sections make 801 lines");

// How one line is written and read.
enum class Form {
  Row,        // n integers, each followed by TAB
  OxygenRow,  // a row line whose every value must end at a TAB when read
  Axis,       // n integers separated by TAB
  Count,      // column count TAB row count
  Curve,      // n curve numbers, each followed by TAB
  Scalars,    // the 68 scalars separated by TAB
};

constexpr int kScalarCount = 68;

// Only the members belonging to the form are set. The pointers lead into the caller's fields and
// own nothing, so a description must not outlive those fields.
struct Line {
  Form form = Form::Row;
  int n = 0;
  std::int32_t* ints = nullptr;              // Row, OxygenRow, Axis: slots 0..n-1
  MapTable* table = nullptr;                 // Count
  bool fixedCounts = false;                  // Count
  CurvePoint* points = nullptr;              // Curve
  bool curveX = false;                       // Curve: the x members, else the values
  std::int32_t* scalars[kScalarCount] = {};  // Scalars
};

MapTable& TableOf(ParameterImage& image, const SectionDef& s) {
  // Valid only for sections that hold a table. Curve and scalar sections have a spare index of -1,
  // which would become a huge array index.
  return s.table ? image.*s.table : image.SpareMapTables[static_cast<size_t>(s.spare)];
}

// The 68 scalars in file order.
void ScalarSlots(ParameterFileFields f, std::int32_t* out[kScalarCount]) {
  // The position of a slot is its place in the file, which is not index order: engine parameter 12
  // comes before 11, and 17 to 40 come before 13 to 16. Moving a line here would make existing
  // files load into the wrong fields.
  ParameterImage& p = f.image;
  int n = 0;
  auto put = [&out, &n](std::int32_t* slot) { out[n++] = slot; };
  put(&p.TpsVoltMin);
  put(&p.TpsVoltMax);
  put(&p.SubTpsVoltMin);
  put(&p.SubTpsVoltMax);
  for (int k = 0; k <= 5; ++k) put(&p.EngineParams[k]);    // pulse widths .. start off time
  put(&p.EngineParams[10]);                                // fan on
  put(&p.EngineParams[12]);                                // coolant lamp
  put(&p.EngineParams[11]);                                // the word between them
  for (int k = 17; k <= 40; ++k) put(&p.EngineParams[k]);  // start modes 1 and 2
  for (int k = 13; k <= 16; ++k) put(&p.EngineParams[k]);  // ignition and injection offsets
  put(&p.AccelerationParams[0]);
  put(&p.AccelerationParams[1]);
  put(&p.AccelerationParams[2]);
  for (int k = 4; k <= 11; ++k) put(&p.AccelerationParams[k]);
  put(&p.RevLimitRpm);
  put(&p.SwitchMode);
  put(&p.LaunchControlRpm);
  put(&p.PitLaneSpeed);
  put(&p.ShiftLightRpm);
  put(&p.VvaRpm);
  for (int k = 0; k < 10; ++k) put(&f.processEnableFlags[k]);
  // The count is 4 + 6 + 3 + 24 + 4 + 3 + 8 + 6 + 10 = 68. The slots are already stored when this
  // runs, so a new scalar needs a larger constant as well, or it is written past the end of the
  // array.
  assert(n == kScalarCount);
}

// The form of line i of a section and how many values it holds.
struct LineForm {
  Form form;
  int n;
};

// Needs no parameter fields, so the shape check can use it without an image. The line index counts
// from 0 within the section.
LineForm FormOf(const SectionDef& s, int i) {
  switch (s.shape) {
    case Shape::Full:
    case Shape::Small: {
      const bool full = s.shape == Shape::Full;
      const int columns = full ? 25 : 15, rows = full ? 30 : 11;
      if (i < rows) return {Form::Row, columns};
      if (i == rows) return {Form::Axis, columns};
      if (i == rows + 1) return {Form::Axis, rows};
      return {Form::Count, 2};
    }
    case Shape::Correction:
      // The axis line of a correction table also has the row form, so unlike the axis of a map it
      // ends with a TAB. The same goes for the start tables.
      return {Form::Row, 25};
    case Shape::Start:
      return {Form::Row, 10};
    case Shape::Oxygen:
      return {Form::OxygenRow, 30};
    case Shape::Curve:
      return {Form::Curve, 16};
    case Shape::Scalars:
      return {Form::Scalars, kScalarCount};
  }
  return {Form::Row, 0};
}

// Joins the form of a line to the slots it fills. Its branches must follow the same line order as
// FormOf, since the value count comes from there and the pointer from here.
Line Describe(ParameterFileFields f, const SectionDef& s, int i) {
  const LineForm lf = FormOf(s, i);
  Line l;
  l.form = lf.form;
  l.n = lf.n;
  switch (s.shape) {
    case Shape::Full:
    case Shape::Small: {
      const int rows = s.shape == Shape::Full ? 30 : 11;
      MapTable& t = TableOf(f.image, s);
      if (i < rows) {
        l.ints = t.Cells[i];
      } else if (i == rows) {
        l.ints = t.ColumnAxis;
      } else if (i == rows + 1) {
        l.ints = t.RowAxis;
      } else {
        l.table = &t;
        l.fixedCounts = s.fixedCounts;
      }
      break;
    }
    case Shape::Correction:
    case Shape::Start: {
      MapTable& t = TableOf(f.image, s);
      l.ints = i == 0 ? t.ColumnAxis : t.Cells[i - 1];
      break;
    }
    case Shape::Oxygen:
      l.ints = TableOf(f.image, s).Cells[i];
      break;
    case Shape::Curve:
      l.points = (f.image.*s.curve).data();
      l.curveX = i == 1;  // the values first, then the x positions
      break;
    case Shape::Scalars:
      ScalarSlots(f, l.scalars);
      break;
  }
  return l;
}

void AppendInt(std::string& out, std::int32_t v) { platform::AppendInt(out, v); }

// The values 1, 2, 3 end with a TAB after the 3 in a row form, but not in an axis or the scalars,
// where TABs stand only between values.
void WriteLine(std::string& out, const Line& l) {
  switch (l.form) {
    case Form::Row:
    case Form::OxygenRow:
      for (int k = 0; k < l.n; ++k) {
        AppendInt(out, l.ints[k]);
        out += '\t';
      }
      break;
    case Form::Axis:
      for (int k = 0; k < l.n; ++k) {
        if (k) out += '\t';
        AppendInt(out, l.ints[k]);
      }
      break;
    case Form::Count:
      // The table's own counts are written even for sections with fixed counts; the fixing happens
      // only on reading.
      AppendInt(out, l.table->ColumnCount);
      out += '\t';
      AppendInt(out, l.table->RowCount);
      break;
    case Form::Curve:
      for (int k = 0; k < l.n; ++k) {
        const CurvePoint& p = l.points[k];
        common::files::AppendCurveNumber(out, l.curveX ? p.x : p.y);
        out += '\t';
      }
      break;
    case Form::Scalars:
      for (int k = 0; k < l.n; ++k) {
        if (k) out += '\t';
        AppendInt(out, *l.scalars[k]);
      }
      break;
  }
  out += "\r\n";
}

// The text may carry the TAB in front of it, and the last value of a row the TAB after it, so the
// conversion has to cope with both.
std::int32_t FieldInt(std::string_view field) { return platform::CAtoi(std::string(field)); }

double FieldDouble(std::string_view field) {
  return platform::TextToDouble(QString::fromLatin1(field.data(), static_cast<qsizetype>(field.size())));
}

// Splits a line into its first n fields and hands field k to store(k, text).
// Every field but the last must end at a TAB; the last is the whole rest of
// the line after the TAB that ends the one before it, unless every field
// must end at a TAB. A field k >= 1 starts with the TAB that ends field k-1.
template <class Store>
void SplitFields(std::string_view line, int n, bool everyFieldEndsAtTab, Store store) {
  // For three fields, "1 TAB 2 TAB 3 TAB" stores "1", then "TAB 2", and at the second TAB also the
  // rest, "3 TAB". If every field must end at a TAB, the third is stored only when its own TAB is
  // reached. Fields not reached are not stored: "1 TAB 2" gives just the first.
  int k = 0;
  size_t start = 0;
  // With a single field the loop would wait for a TAB, yet the whole line is the field.
  if (!everyFieldEndsAtTab && n == 1) {
    store(0, line);
    return;
  }
  for (size_t i = 0; i < line.size() && k < n; ++i) {
    if (line[i] != '\t') continue;
    store(k, line.substr(start, i - start));
    ++k;
    start = i;
    // Tested after k has moved on, so the last field is taken as soon as the one before it ends,
    // whether or not another TAB follows.
    if (!everyFieldEndsAtTab && k == n - 1) {
      store(k, line.substr(i + 1));
      return;
    }
  }
}

// Writes straight into the slots. A line with too few fields changes only those it holds, and the
// other slots keep their former values.
void InterpretLine(std::string_view text, const Line& l) {
  switch (l.form) {
    case Form::Row:
    case Form::Axis:
      SplitFields(text, l.n, false, [&l](int k, std::string_view f) { l.ints[k] = FieldInt(f); });
      break;
    case Form::OxygenRow:
      SplitFields(text, l.n, true, [&l](int k, std::string_view f) { l.ints[k] = FieldInt(f); });
      break;
    case Form::Count: {
      const size_t tab = text.find('\t');
      // Without a TAB neither count changes, not even in a section with fixed counts.
      if (tab == std::string_view::npos) break;
      if (l.fixedCounts) {
        l.table->ColumnCount = 15;
        l.table->RowCount = 11;
      } else {
        l.table->ColumnCount = FieldInt(text.substr(0, tab));
        l.table->RowCount = FieldInt(text.substr(tab + 1));
      }
      break;
    }
    case Form::Curve:
      SplitFields(text, l.n, false, [&l](int k, std::string_view f) {
        CurvePoint& p = l.points[k];
        (l.curveX ? p.x : p.y) = FieldDouble(f);
      });
      break;
    case Form::Scalars:
      SplitFields(text, l.n, false,
                  [&l](int k, std::string_view f) { *l.scalars[k] = FieldInt(f); });
      break;
  }
}

ParameterFileFields FieldsOf(FrameModel& frame) { return {frame, frame.ProcessEnableFlags}; }

}  // namespace

std::string FormatParameterFile(ConstParameterFileFields fields) {
  // The description of a line points into the fields; writing only reads
  // through it.
  ParameterFileFields f{const_cast<ParameterImage&>(fields.image),
                        const_cast<std::int32_t(&)[10]>(fields.processEnableFlags)};
  std::string out;
  out.reserve(128 * 1024);
  // Sections and their lines go out in table order, the order in which the reader expects them.
  for (const SectionDef& s : kSections)
    for (int i = 0; i < LinesOf(s); ++i) WriteLine(out, Describe(f, s, i));
  return out;
}

std::string FormatParameterFile(const FrameModel& frame) {
  return FormatParameterFile(ConstParameterFileFields{frame, frame.ProcessEnableFlags});
}

common::files::LineShape ParameterLineShape(int index) {
  return common::files::ShapeInSections(index, kSections, LinesOf, [](const SectionDef& s, int line) {
    const LineForm lf = FormOf(s, line);
    // True for the forms in which WriteLine puts a TAB after the last value too. A new form has to
    // be placed on the right side here, or the shape no longer matches the written lines.
    const bool tabbed = lf.form == Form::Row || lf.form == Form::OxygenRow || lf.form == Form::Curve;
    return common::files::LineShape{
        lf.n, tabbed, lf.form == Form::Curve ? common::files::LineNumbers::Decimals : common::files::LineNumbers::Integers};
  });
}

common::files::NumberFileFormat ParameterFileFormat() {
  common::files::NumberFileFormat format = common::files::ShapedLinesFormat<&ParameterLineShape>(kParameterFileLines);
  format.largestFile = kLargestParameterFile;
  return format;
}

ParameterFileReader::ParameterFileReader(ParameterFileFields fields)
    : SectionReader(kParameterFileSections), fields_(fields) {}
ParameterFileReader::ParameterFileReader(FrameModel& frame) : ParameterFileReader(FieldsOf(frame)) {}

bool ParameterFileReader::ReadSectionLine(int section, int line, std::string_view text) {
  const SectionDef& s = kSections[section];
  InterpretLine(text, Describe(fields_, s, line));
  return line + 1 >= LinesOf(s);
}

}  // namespace v9
