/*
 * Converts between stored 32-bit integers and the texts of a setup dialog's edits. LoadFieldTexts
 * takes each value through FieldText on its way to the edit; StoreFieldTexts takes each text back
 * through FieldValue, which parses by form and then clamps to the field's range. Sums and
 * negations are done in 64 bits, so that results beyond the 32-bit limits are cut instead of
 * wrapping. Nothing is kept between calls.
 */
#include "common/forms/FieldRules.h"

#include <limits>

#include "platform/NumberText.h"

namespace common::forms {

namespace {
constexpr std::int32_t kOffsetZero = 500;

std::int32_t Saturate(std::int64_t v) {
  return ClampField(v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
}
}  // namespace

std::int32_t ClampField(std::int64_t v, std::int32_t lo, std::int32_t hi) {
  if (v < lo) return lo;
  if (v > hi) return hi;
  return static_cast<std::int32_t>(v);
}

QString FormatHundredths(std::int32_t v) {
  // Widened first, because the lowest 32-bit value has no positive counterpart in 32 bits. The
  // sign is written separately, since -5 / 100 is 0 and would lose it: -5 becomes "-0.05".
  const long long value = v;
  const long long magnitude = value < 0 ? -value : value;
  return platform::QFormat("%s%lld.%02lld", value < 0 ? "-" : "", magnitude / 100, magnitude % 100);
}

std::int32_t ParseHundredths(QStringView text) {
  // Read in place, character by character: a cell is read for every store
  // of its page, and no text is built for it.
  const QChar* p = text.begin();
  const QChar* const end = text.end();
  while (p != end && p->isSpace()) ++p;
  bool negative = false;
  if (p != end && (*p == u'+' || *p == u'-')) negative = *p++ == u'-';
  auto digit = [&](int& d) {
    if (p == end || *p < u'0' || *p > u'9') return false;
    d = p++->unicode() - u'0';
    return true;
  };
  // Beyond this the value is held at the 32-bit limit anyway.
  constexpr std::int64_t kHeld = std::int64_t{1} << 40;
  // Digits past the hold are still consumed, so that the scan reaches a decimal point behind them;
  // whole stays small enough for the multiplication by 100 below.
  std::int64_t whole = 0;
  for (int d = 0; digit(d);)
    if (whole <= kHeld) whole = whole * 10 + d;
  int fraction = 0;
  if (p != end && (*p == u'.' || *p == u',')) {
    ++p;
    int d = 0;
    if (digit(d)) {
      // A single decimal counts as tens: "1.5" gives 50, "1.05" gives 5.
      fraction = d * 10;
      if (digit(d)) fraction += d;
    }
  }
  const std::int64_t hundredths = whole * 100 + fraction;
  return Saturate(negative ? -hundredths : hundredths);
}

QString FieldText(FieldForm form, std::int32_t value) {
  switch (form) {
    case FieldForm::Integer:
      return platform::QFormat("%d", value);
    case FieldForm::Hundredths:
      return FormatHundredths(value);
    case FieldForm::Offset:
      return FormatHundredths(Saturate(static_cast<std::int64_t>(value) - kOffsetZero));
  }
  // Reached only with a value that is no FieldForm.
  return QString();
}

std::int32_t FieldValue(const FieldSpec& spec, const QString& text) {
  std::int64_t v = 0;
  switch (spec.form) {
    case FieldForm::Integer:
      v = platform::CAtoi(text);
      break;
    case FieldForm::Hundredths:
      v = ParseHundredths(text);
      break;
    case FieldForm::Offset:
      // In 64 bits: a text at the 32-bit limit plus the offset must not wrap.
      v = static_cast<std::int64_t>(ParseHundredths(text)) + kOffsetZero;
      break;
  }
  return ClampField(v, spec.lo, spec.hi);
}

// `texts` needs room for one entry per edit, and `values` must reach the highest valueIndex;
// neither is checked.
void LoadFieldTexts(std::span<const FieldEdit> edits, const std::int32_t* values, QString* texts) {
  for (std::size_t i = 0; i < edits.size(); ++i)
    texts[i] = FieldText(edits[i].spec.form, values[edits[i].valueIndex]);
}

// If two edits name the same valueIndex, the later one in the table wins.
void StoreFieldTexts(std::span<const FieldEdit> edits, const QString* texts, std::int32_t* values) {
  for (std::size_t i = 0; i < edits.size(); ++i) values[edits[i].valueIndex] = FieldValue(edits[i].spec, texts[i]);
}

}  // namespace common::forms
