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
//    `stopBelowWithoutPoint`;
//  - inside the limits: a '.' followed by two characters reformats the
//    value to at most two decimals and stops typing; else the text stays.
KeystrokeResult DataKeystroke(const QString& text, float v, ValueLimits limits, bool inclusiveMin,
                              bool stopBelowWithoutPoint);

// A data cell that a click leaves: the value limited and shown with at
// most two decimals.
QString DataLeaving(float v, ValueLimits limits);

// A value limited to lo..hi as a whole number.
QString WholeWithin(float v, float lo, float hi);

}  // namespace common::grids
