#include "common/forms/FieldRules.h"

#include <limits>
#include <string>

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
  const long long value = v;
  const long long magnitude = value < 0 ? -value : value;
  return platform::QFormat("%s%lld.%02lld", value < 0 ? "-" : "", magnitude / 100, magnitude % 100);
}

std::int32_t ParseHundredths(QStringView text) {
  // A blank after the number would otherwise be taken for a digit place;
  // a decimal comma is the point.
  const QString pointed = platform::WithDecimalPoint(text.trimmed());
  text = pointed;
  // The number with its point taken out and its fraction cut or filled to
  // two digits, read as an integer up to the first character that is not
  // plain ASCII. Cell texts are short: the string keeps them in its own
  // buffer.
  std::string joined;
  bool ascii = true;
  auto put = [&](QStringView part) {
    for (QChar ch : part) {
      const char16_t u = ch.unicode();
      if (u == 0 || u > 0x7F) ascii = false;
      if (!ascii) return;
      joined.push_back(static_cast<char>(u));
    }
  };
  const qsizetype point = text.indexOf(u'.');
  if (point < 0) {
    put(text);
    put(u"00");
  } else {
    const QStringView fraction = text.mid(point + 1).left(2);
    put(text.left(point));
    put(fraction);
    if (fraction.size() < 2) put(fraction.isEmpty() ? QStringView(u"00") : QStringView(u"0"));
  }
  return platform::CAtoi(joined);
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

void LoadFieldTexts(std::span<const FieldEdit> edits, const std::int32_t* values, QString* texts) {
  for (std::size_t i = 0; i < edits.size(); ++i)
    texts[i] = FieldText(edits[i].spec.form, values[edits[i].valueIndex]);
}

void StoreFieldTexts(std::span<const FieldEdit> edits, const QString* texts, std::int32_t* values) {
  for (std::size_t i = 0; i < edits.size(); ++i) values[edits[i].valueIndex] = FieldValue(edits[i].spec, texts[i]);
}

}  // namespace common::forms
