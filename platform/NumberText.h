#pragma once
// Number texts in the C locale, whatever locale the process runs in.
// A Qt program on Linux takes the user's locale at start; a decimal comma
// must never reach a cell text or a file, so every printf-style number text
// of the programs goes through here.
#include <QString>
#include <cstdint>
#include <string>

namespace platform {

// printf-style formatting with the C locale. Note that glibc rounds an
// exact half to even ("%.0f" of 2.5 is "2"); where a half must round away
// from zero use WholeNumber with Halves::AwayFromZero.
std::string CFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));
QString QFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Appends "%d" of v to out without a temporary text (for file writers
// that format many numbers into one buffer).
void AppendInt(std::string& out, long long v);
// Appends "%f" of v cut, not rounded, after `decimals` decimals (0 .. 6);
// a NaN or an infinity is written as 0.
void AppendCutFixed(std::string& out, double v, int decimals);
// The same of a value held in single precision, cut as it reads in
// decimal: the shortest text that gives back the same float, as "%f"
// prints that text, so 17.81f (held as 17.8099995) gives 17.81, not
// 17.80. A float whose shortest text has more than six decimals is printed
// by "%f" as it is held. Below 16 both give every float the same text.
void AppendCutFixed(std::string& out, float v, int decimals);

// How a value cut after two decimals is written.
enum class Cut {
  Fixed,       // always two decimals: 5 -> "5.00", -0.004 -> "-0.00"
  Trim,        // ".00" dropped: 5 -> "5", 5.5 -> "5.50", -0.004 -> "-0"
  TrimToZero,  // as Trim, but a whole part that reads as 0 with ".00"
               // gives "0": -0.004 -> "0", -0.5 -> "-0.50"
};

// A value as "%f" prints it (six decimals, rounded), then cut, not
// rounded, after the second decimal (12.345 -> "12.34", 12.9999996 ->
// "13" as "%f" already prints 13.000000). A NaN or an infinity is written
// as 0.
QString CutTwoDecimals(double value, Cut form);

// A value held in single precision, cut as it reads in decimal (see
// AppendCutFixed): 17.81f gives "17.81" where its binary expansion would
// give 17.80; a digit typed beyond the second is still cut (4.999f gives
// "4.99").
QString CutTwoDecimals(float value, Cut form);

// The value a float reads as in decimal, as the double of its shortest
// text (17.81f gives the double 17.81): a float widened this way before
// double arithmetic or a cut keeps the digits it was written with. A NaN
// or an infinity stays what it is.
double DecimalValue(float value);

// The same as a plain function of the value, for tables of text forms
// (&CutTwoDecimalsAs<Cut::Trim>).
template <Cut form>
QString CutTwoDecimalsAs(double value) {
  return CutTwoDecimals(value, form);
}

// How a whole-number text takes an exact half.
enum class Halves {
  ToEven,        // as "%.0f" does: 12.5 -> "12", 13.5 -> "14"
  AwayFromZero,  // 12.5 -> "13", -12.5 -> "-13"
};

// The nearest whole number as text; never "-0" (-0.4 -> "0"); a NaN or an
// infinity gives "0".
QString WholeNumber(double value, Halves halves);
template <Halves halves>
QString WholeNumberAs(double value) {
  return WholeNumber(value, halves);
}
// "%d" of a stored whole number.
QString WholeNumber(int value);
// The whole part of a value, cut and not rounded: "0" for 0, else the
// "%f" text up to its point (12345.678 -> "12345", -0.5 -> "-0").
QString CutWholeNumber(double value);
// A stored value in hundredths as a cell text: "0" for zero, whole units
// without decimals, all others with exactly two decimals (1234 -> "12.34",
// 1200 -> "12", -5 -> "-0.05", 1250 -> "12.50").
QString FormatTableInt(std::int32_t hundredths);

// A text's leading number as atof reads it in the C locale: leading blanks skipped, optional sign, digits
// with one '.', optional exponent; stops at the first other character; no
// number gives 0.0. Only that decimal form is read ("nan", "inf" and "0x1p3"
// read as 0 or stop after their leading digits); a number beyond the double
// range gives an infinity, as atof does.
double CAtof(const char* text);
// The same reading of a cell or edit text, with a decimal comma taken as
// the point ("1,5" -> 1.5, as a user who writes 12,5 means it); a
// character outside ASCII ends the number ("" / "-" / "." -> 0).
double TextToDouble(const QString& text);

// A typed decimal comma is the decimal point: a key ',' gives '.', every
// other key stays what it is. A cell takes the point, so that its text,
// and every file written from it, holds none.
int DecimalPointKey(int key);
// The text with each decimal comma read as the point.
QString WithDecimalPoint(QStringView text);

// _wtoi/atol-like reading: blanks skipped, optional sign, decimal digits
// up to the first other character; no digits give 0; saturates at the
// 32-bit limits.
int CAtoi(const QString& text);
int CAtoi(const std::string& text);

// Makes the process's numeric locale "C" (call once after QApplication is
// constructed, since Qt sets the user's locale).
void UseCNumericLocale();

}  // namespace platform
