#pragma once
// Number texts in the C locale, whatever locale the process runs in.
// A Qt program on Linux takes the user's locale at start; a decimal comma
// must never reach a cell text or a file, so every printf-style number text
// of the programs goes through here.
#include <QString>
#include <string>

namespace platform {

// printf-style formatting with the C locale. Note that glibc rounds an
// exact half to even ("%.0f" of 2.5 is "2"); where a half must round away
// from zero use FormatRounded.
std::string CFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));
QString QFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Appends "%d" of v to out without a temporary text (for file writers
// that format many numbers into one buffer).
void AppendInt(std::string& out, long long v);
// Appends "%f" of v cut, not rounded, after `decimals` decimals (0 .. 6);
// a NaN or an infinity is written as 0.
void AppendCutFixed(std::string& out, double v, int decimals);

// Nearest whole number, a half rounded away from zero, as text ("%.0f" of
// the original platform's runtime).
QString FormatRounded(double value);

// atof with the C locale: leading blanks skipped, optional sign, digits
// with one '.', optional exponent; stops at the first other character; no
// number gives 0.0. Only that decimal form is read ("nan", "inf" and "0x1p3"
// read as 0 or stop after their leading digits); a number beyond the double
// range gives an infinity, as atof does.
double CAtof(const char* text);
double CAtof(const QString& text);

// _wtoi/atol-like reading: blanks skipped, optional sign, decimal digits
// up to the first other character; no digits give 0; saturates at the
// 32-bit limits.
int CAtoi(const QString& text);
int CAtoi(const std::string& text);

// Makes the process's numeric locale "C" (call once after QApplication is
// constructed, since Qt sets the user's locale).
void UseCNumericLocale();

}  // namespace platform
