#pragma once
// The fields of the setup dialogs, without a window: how a stored value
// is shown in its edit and read back with its range, and the tables that
// tie each edit to the value it edits.
#include <QString>
#include <cstdint>
#include <span>

namespace common::forms {

// How a field is shown in its edit and read back from it.
enum class FieldForm {
  Integer,     // "%d"; read as a decimal integer, a decimal part ignored
  Hundredths,  // two decimals (FormatHundredths / ParseHundredths)
  Offset,      // hundredths plus 500: shown as value - 500, read as text + 500
};

struct FieldSpec {
  FieldForm form;
  std::int32_t lo;
  std::int32_t hi;
};

// v kept inside lo..hi.
std::int32_t ClampField(std::int64_t v, std::int32_t lo, std::int32_t hi);
// The text an edit shows for a stored value.
QString FieldText(FieldForm form, std::int32_t value);
// The value a text stores: read by its form, then clamped to the range.
std::int32_t FieldValue(const FieldSpec& spec, const QString& text);

// Hundredths as a text with exactly two decimals (5 -> "0.05", -500 ->
// "-5.00").
QString FormatHundredths(std::int32_t hundredths);
// An edit or cell text as hundredths, the number it spells: white space
// before it skipped, an optional sign, the whole digits and, after a "."
// (or a decimal comma), the first two digits, cut. Reading stops at the
// first other character, so that a second point, a letter or a blank ends
// the number and never joins the digits after it ("12" -> 1200, "1.5 " ->
// 150, "12.345" -> 1234, ".5" -> 50, "1,5" -> 150, "12.5." -> 1250,
// "7.2.9" -> 720, "abc" -> 0); held at the 32-bit limits.
std::int32_t ParseHundredths(QStringView text);

// One edit of a dialog: its control id, the index of the value it edits
// and its form and range.
struct FieldEdit {
  int editId;
  int valueIndex;
  FieldSpec spec;
};

// The texts of the edits, in table order, from the values (values[
// valueIndex]); and the texts back into the values, each clamped.
void LoadFieldTexts(std::span<const FieldEdit> edits, const std::int32_t* values, QString* texts);
void StoreFieldTexts(std::span<const FieldEdit> edits, const QString* texts, std::int32_t* values);

}  // namespace common::forms
