#pragma once
// The commit rules of a data cell that the table grids share, as plain
// functions of the typed text, its value and the cell's limits: what a
// keystroke leaves in the cell, whether the page is to be stored and
// whether typing stops. A grid that commits at every keystroke picks the
// variant it uses.
#include <QString>

namespace common::grids {

// Clamp limits of a data row (or of a whole block).
struct ValueLimits {
  float min = 0, max = 0;
  float Clamp(float v) const { return v > max ? max : (v < min ? min : v); }
};

struct KeystrokeResult {
  QString text;        // the cell's new text
  bool store = false;  // the text was rewritten: store the page
  bool stop = false;   // typing stops until the next click
};

// After a keystroke into a data cell holding `text` (read as `v`):
//  - at or above the maximum: the maximum;
//  - below the minimum (at or below when `inclusiveMin`): a text with a
//    '.' shorter than 5 characters stays as typed, a longer one becomes
//    the minimum; without a '.' the minimum, and typing stops when
//    `stopBelowWithoutPoint` and the value lies below the minimum (a value
//    at it, as the "0" that starts 0.5, may still grow);
//  - inside the limits: a '.' followed by two characters reformats the
//    value to at most two decimals (on `step` hundredths, see OnStep) and
//    stops typing; else the text stays.
KeystrokeResult DataKeystroke(const QString& text, float v, ValueLimits limits, bool inclusiveMin,
                              bool stopBelowWithoutPoint, int step = 1);

// After a keystroke into a whole-number cell holding `text` (read as
// `v`): the value limited to lo..hi as a whole number, and the page
// stored. A point ends the number at its whole part and stops typing, so
// that the digits after it never join the whole part ("1500.5" is 1500);
// so does a lone "-" where the values start at 0.
KeystrokeResult WholeKeystroke(const QString& text, float v, float lo, float hi);

// How a value in hundredths goes onto a coarser step.
enum class StepRounding {
  Nearest,  // the nearest step, a half away from zero
  Up,       // the step at or above it
  Down,     // the step at or below it
};
// A value in hundredths on a step of `step` hundredths (a step below 2
// keeps every hundredth): 12345 on 10 gives 12350.
int OnStep(int hundredths, int step, StepRounding rounding);
// A cell text on a step of `step` hundredths, as a cell shows it: the
// text's value (its first two decimals) onto the step and written with at
// most two decimals; a step below 2 leaves the text as it is.
QString TextOnStep(const QString& text, int step, StepRounding rounding);

// A data cell that a click leaves: the value limited and shown with at
// most two decimals.
QString DataLeaving(float v, ValueLimits limits);

// A value limited to lo..hi as a whole number.
QString WholeWithin(float v, float lo, float hi);

}  // namespace common::grids
