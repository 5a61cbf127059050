#include "platform/NumberText.h"

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <climits>
#include <locale.h>
#include <vector>

namespace platform {
namespace {

locale_t CLocale() {
  static locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return loc;
}

// Switches the calling thread to the C locale for its lifetime.
class ScopedCLocale {
 public:
  ScopedCLocale() : previous_(uselocale(CLocale())) {}
  ~ScopedCLocale() { uselocale(previous_); }
  ScopedCLocale(const ScopedCLocale&) = delete;
  ScopedCLocale& operator=(const ScopedCLocale&) = delete;

 private:
  locale_t previous_;
};

std::string VFormat(const char* format, va_list args) {
  ScopedCLocale c;
  char small[128];
  va_list copy;
  va_copy(copy, args);
  int n = std::vsnprintf(small, sizeof small, format, copy);
  va_end(copy);
  if (n < 0) return {};
  if (static_cast<size_t>(n) < sizeof small) return std::string(small, static_cast<size_t>(n));
  std::vector<char> big(static_cast<size_t>(n) + 1);
  std::vsnprintf(big.data(), big.size(), format, args);
  return std::string(big.data(), static_cast<size_t>(n));
}

long long ReadInteger(const char* p) {
  while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r' || *p == '\v' || *p == '\f') ++p;
  bool negative = false;
  if (*p == '+' || *p == '-') negative = (*p++ == '-');
  long long value = 0;
  bool saturated = false;
  while (*p >= '0' && *p <= '9') {
    if (!saturated) {
      value = value * 10 + (*p - '0');
      if (value > 1LL << 40) saturated = true;
    }
    ++p;
  }
  if (negative) value = -value;
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return value;
}

// A value cut after two decimals by AppendCutFixed, in the given form.
template <class Value>
QString CutTwoDecimalsOf(Value value, Cut form) {
  std::string text;
  AppendCutFixed(text, value, 2);
  const std::size_t point = text.size() - 3;
  if (form != Cut::Fixed && text.compare(point + 1, 2, "00") == 0) {
    text.resize(point);
    if (form == Cut::TrimToZero && (text == "-0" || text == "0")) text = "0";
  }
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

std::string CFormat(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string s = VFormat(format, args);
  va_end(args);
  return s;
}

void AppendInt(std::string& out, long long v) {
  char text[24];
  const char* end = std::to_chars(text, text + sizeof text, v).ptr;
  out.append(static_cast<const char*>(text), end);
}

void AppendCutFixed(std::string& out, double v, int decimals) {
  if (!std::isfinite(v)) v = 0.0;
  decimals = std::clamp(decimals, 0, 6);
  // "%f" is six decimals, correctly rounded; the cut is made after that.
  char text[400];
  const char* end = std::to_chars(text, text + sizeof text, v, std::chars_format::fixed, 6).ptr;
  const char* point = std::find(static_cast<const char*>(text), end, '.');
  const char* last = decimals == 0 || point == end ? point : std::min(end, point + 1 + decimals);
  out.append(static_cast<const char*>(text), last);
}

QString QFormat(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string s = VFormat(format, args);
  va_end(args);
  return QString::fromStdString(s);
}

void AppendCutFixed(std::string& out, float v, int decimals) {
  if (!std::isfinite(v)) v = 0.0f;
  decimals = std::clamp(decimals, 0, 6);
  // The shortest fixed-point text that reads back as the same float.
  char text[128];
  const char* end = std::to_chars(text, text + sizeof text, v, std::chars_format::fixed).ptr;
  const char* point = std::find(static_cast<const char*>(text), end, '.');
  const long written = point == end ? 0 : end - point - 1;
  // More than six decimals: "%f" rounds them, of the value as it is held.
  if (written > 6) return AppendCutFixed(out, static_cast<double>(v), decimals);
  // Otherwise "%f" of that text only appends zeros.
  out.append(static_cast<const char*>(text), point);
  if (decimals == 0) return;
  out += '.';
  for (int k = 0; k < decimals; ++k) out += k < written ? point[1 + k] : '0';
}

QString CutTwoDecimals(double value, Cut form) { return CutTwoDecimalsOf(value, form); }

QString CutTwoDecimals(float value, Cut form) { return CutTwoDecimalsOf(value, form); }

double DecimalValue(float value) {
  if (!std::isfinite(value)) return value;
  // The shortest text that reads back as the same float, read as a double.
  char text[64];
  const char* end = std::to_chars(text, text + sizeof text, value).ptr;
  double decimal = value;
  std::from_chars(static_cast<const char*>(text), end, decimal);
  return decimal;
}

QString WholeNumber(double value, Halves halves) {
  if (!std::isfinite(value)) return QStringLiteral("0");
  // nearbyint follows the current rounding mode, which is to nearest, ties
  // to even, as "%.0f" is.
  double r = halves == Halves::AwayFromZero ? std::round(value) : std::nearbyint(value);
  if (r == 0.0) r = 0.0;  // no "-0"
  return QFormat("%.0f", r);
}

QString CutWholeNumber(double value) {
  if (value == 0) return QStringLiteral("0");
  std::string text;
  AppendCutFixed(text, value, 0);
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

QString FormatTableInt(std::int32_t v) {
  if (v == 0) return QStringLiteral("0");
  const long long value = v;
  const long long magnitude = value < 0 ? -value : value;
  const char* sign = value < 0 ? "-" : "";
  if (magnitude % 100 == 0) return QFormat("%s%lld", sign, magnitude / 100);
  return QFormat("%s%lld.%02lld", sign, magnitude / 100, magnitude % 100);
}

QString WholeNumber(int value) {
  std::string text;
  AppendInt(text, value);
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

double CAtof(const char* text) {
  // Only a plain decimal number is read: no "nan", "inf" or hexadecimal
  // form, which strtod would take as well.
  const char* p = text;
  while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r' || *p == '\v' || *p == '\f') ++p;
  const char* start = p;
  if (*p == '+' || *p == '-') ++p;
  bool digits = false;
  while (*p >= '0' && *p <= '9') ++p, digits = true;
  if (*p == '.') {
    ++p;
    while (*p >= '0' && *p <= '9') ++p, digits = true;
  }
  if (!digits) return 0.0;
  if (*p == 'e' || *p == 'E') {
    const char* e = p + 1;
    if (*e == '+' || *e == '-') ++e;
    if (*e >= '0' && *e <= '9') {
      while (*e >= '0' && *e <= '9') ++e;
      p = e;
    }
  }
  const std::string number(start, p);
  ScopedCLocale c;
  return std::strtod(number.c_str(), nullptr);
}

double TextToDouble(const QString& text) {
  // Characters outside Latin-1 cannot be part of a number: they end it.
  QByteArray bytes;
  bytes.reserve(text.size());
  for (QChar ch : text) {
    ushort u = ch.unicode();
    if (u == 0 || u > 0x7F) break;
    bytes.append(static_cast<char>(DecimalPointKey(u)));
  }
  return CAtof(bytes.constData());
}

int DecimalPointKey(int key) { return key == ',' ? '.' : key; }

QString WithDecimalPoint(QStringView text) {
  QString point = text.toString();
  point.replace(QLatin1Char(','), QLatin1Char('.'));
  return point;
}

int CAtoi(const QString& text) {
  // A cell's text fits the string's own buffer: no allocation per cell.
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(text.size()));
  for (QChar ch : text) {
    ushort u = ch.unicode();
    if (u == 0 || u > 0x7F) break;
    bytes.push_back(static_cast<char>(u));
  }
  return static_cast<int>(ReadInteger(bytes.c_str()));
}

int CAtoi(const std::string& text) { return static_cast<int>(ReadInteger(text.c_str())); }

void UseCNumericLocale() { std::setlocale(LC_NUMERIC, "C"); }

}  // namespace platform
