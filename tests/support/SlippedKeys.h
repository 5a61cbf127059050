#pragma once
// The keys a tuner types into a cell by a slip of the finger, and the
// number each sequence spells; what a cell of either program shows and
// stores of it once a click leaves it, by the rules of that cell. A second
// point or a comma after a point ends the number, letters add nothing, a
// cell takes six characters: the digits typed never move. A '-' after the
// first character is taken as typed where the number is read up to it,
// and turns the value to 0 where the cell's rules take it as misplaced.
// The keys go to the grid widget of the real main window, where its
// accelerators see them first.
#include <QPoint>
#include <QString>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "GridDriver.h"

namespace testsupport {

// Where keys put a '-' after the first character.
enum class LaterMinus {
  None,
  AfterALeadingOne,  // the first '-' leads: "--5", "-5-"
  First,             // the first '-' comes later: "12-", "1-2"
};

struct SlippedKeys {
  const char* what;
  const char* keys;
  // The number the keys spell, in hundredths, read up to the first
  // character that is not part of it.
  std::int64_t spelled;
  LaterMinus minus = LaterMinus::None;
};

inline constexpr SlippedKeys kSlippedKeys[] = {
    {"a second point", "12.5.", 1250},
    {"a comma, then a second point", "12,5.", 1250},
    {"a point, then a second one as a comma", "12.5,", 1250},
    {"a second point after three digits", "100.5.", 10050},
    {"a digit after a second point", "7.2.9", 720},
    {"two points in a row", "12..5", 1200},
    {"a comma after a point", "12.,5", 1200},
    {"a trailing point", "12.", 1200},
    {"a trailing comma", "12,", 1200},
    {"a leading point", ".5", 50},
    {"a leading comma", ",75", 75},
    {"a minus, then a leading point", "-.5", -50},
    {"a minus after a digit", "12-", 1200, LaterMinus::First},
    {"a minus between digits", "1-2", 100, LaterMinus::First},
    {"a minus after a negative number", "-5-", -500, LaterMinus::AfterALeadingOne},
    {"two minus signs", "--", 0, LaterMinus::AfterALeadingOne},
    {"two minus signs before a digit", "--5", 0, LaterMinus::AfterALeadingOne},
    // Letters no accelerator takes.
    {"a letter between digits", "1w2", 1200},
    {"a letter after the point", "4.o5", 450},
    {"more characters than a cell takes", "123.456", 12345},
    {"more digits than a cell takes", "1234567", 12345600},
    {"more decimals than a cell takes", "0.123456", 12},
};

// What a cell settles a typed value on.
enum class Settles {
  Hundredths,   // every hundredth
  Tenths,       // the nearest tenth, a half away from zero
  WholeCut,     // a whole number: a point ends it
  WholeToEven,  // the nearest whole number, a half to the even one
};

// Which '-' after the first character a cell takes as misplaced: the
// typing stops and the cell becomes 0, unless a single cell's value had
// reached its maximum or its minimum (or lies on an axis), which the rules
// then apply to the value typed before the '-'.
enum class Misplaced {
  None,   // none: the '-' is taken as typed
  Any,    // any
  First,  // the first '-' of the text, when it does not lead
};

// The rules of a kind of cell: the range its values are held to (in
// hundredths), what they settle on and which '-' they take as misplaced.
struct CellRules {
  std::int64_t low, high;
  Settles settles;
  Misplaced misplaced = Misplaced::None;
};

inline bool IsMisplaced(LaterMinus minus, Misplaced rule) {
  switch (rule) {
    case Misplaced::None: return false;
    case Misplaced::Any: return minus != LaterMinus::None;
    case Misplaced::First: return minus == LaterMinus::First;
  }
  return false;
}

// What a cell holds of the keys, in hundredths, typed into the cell alone
// or into a range.
inline std::int64_t Held(const SlippedKeys& k, const CellRules& cell, bool range) {
  if (IsMisplaced(k.minus, cell.misplaced)) {
    const bool axis = cell.settles == Settles::WholeCut || cell.settles == Settles::WholeToEven;
    const std::int64_t zero = std::clamp<std::int64_t>(0, cell.low, cell.high);
    if (range) return zero;
    if (!axis) return k.spelled >= cell.high ? cell.high : (k.spelled < cell.low ? cell.low : zero);
  }
  std::int64_t v = k.spelled;
  const std::int64_t size = std::llabs(v), sign = v < 0 ? -1 : 1;
  switch (cell.settles) {
    case Settles::Hundredths: break;
    case Settles::Tenths: v = sign * ((size + 5) / 10 * 10); break;
    case Settles::WholeCut: v = sign * (size / 100 * 100); break;
    case Settles::WholeToEven: {
      std::int64_t whole = size / 100;
      const std::int64_t rest = size % 100;
      if (rest > 50 || (rest == 50 && whole % 2 == 1)) ++whole;
      v = sign * whole * 100;
      break;
    }
  }
  return std::clamp(v, cell.low, cell.high);
}

// A cell text read as a tidy number in hundredths: an optional minus,
// digits, at most one point and at most two digits after it, nothing else.
// Empty for any other text; with `asTyped` the number up to the first
// character that is not part of it (none: 0).
inline std::optional<std::int64_t> TidyHundredths(const QString& text, bool asTyped = false) {
  qsizetype i = 0;
  const bool negative = i < text.size() && text[i] == QLatin1Char('-');
  if (negative) ++i;
  std::int64_t whole = 0, fraction = 0;
  int digits = 0, decimals = 0;
  for (; i < text.size() && text[i].isDigit(); ++i, ++digits) whole = whole * 10 + text[i].digitValue();
  if (i < text.size() && text[i] == QLatin1Char('.')) {
    for (++i; i < text.size() && text[i].isDigit() && decimals < 2; ++i, ++decimals)
      fraction = fraction * 10 + text[i].digitValue();
    if (decimals == 1) fraction *= 10;
  }
  if (!asTyped && (i != text.size() || digits + decimals == 0)) return std::nullopt;
  const std::int64_t v = whole * 100 + fraction;
  return negative ? -v : v;
}

// A kind of cell of a grid: where it is, the rules it holds a value by,
// and how the page stores it (`scale` hundredths a stored unit; with
// `storedAsTyped` at every key, before the click that settles it). With
// `rangeLeftAsTyped` a click leaves the texts of a range as the keys left
// them, each reading as its number up to the first character that is not
// part of it.
struct SlipCell {
  const char* what;
  int block, row, column;
  CellRules rules;
  int scale;
  bool storedAsTyped = false;
  bool rangeLeftAsTyped = false;
};

// The cell `steps` cells on from a cell along its axis line (down column
// 0, else along the row).
template <class Engine>
QPoint StepsOn(const Engine& grid, const SlipCell& c, int steps) {
  return c.column == 0 ? CellCentre(grid, c.block, c.row + steps, 0) : CellCentre(grid, c.block, c.row, c.column + steps);
}

// Every sequence of slipped keys typed into cell `c` of the grid widget
// and left by a click on the next cell, then (a sequence of at most
// `rangeKeys` keys) typed into a range of the cell and the next and left
// by a click. `stored` gives what the page stored of the cell. Returns
// what came out otherwise than the cell's rules hold the number the keys
// spell: a shown text that is no tidy number or another one, or another
// stored number.
template <class Engine, class Stored>
std::vector<std::string> TypeSlippedKeys(QWidget* widget, const Engine& grid, const SlipCell& c, Stored stored,
                                         std::size_t rangeKeys) {
  std::vector<std::string> lost;
  auto check = [&](const SlippedKeys& k, const char* how, int cells, bool range = false) {
    const std::int64_t held = Held(k, c.rules, range);
    const std::int64_t kept = static_cast<std::int64_t>(stored()) * c.scale;
    if (cells == 0) {
      if (kept != held)
        lost.push_back(std::string(c.what) + ", " + k.what + " \"" + k.keys + "\" " + how + ": stored " +
                       std::to_string(kept) + " for " + std::to_string(held));
      return;
    }
    for (int n = 0; n < cells; ++n) {
      const QString& text = grid.Block(c.block).CellText[c.column == 0 ? c.row + n : c.row][c.column == 0 ? 0 : c.column + n];
      if (TidyHundredths(text, range && c.rangeLeftAsTyped) != held || (n == 0 && kept != held))
        lost.push_back(std::string(c.what) + ", " + k.what + " \"" + k.keys + "\" " + how + ": shown " +
                       text.toStdString() + ", stored " + std::to_string(kept) + " for " + std::to_string(held));
    }
  };
  for (const SlippedKeys& k : kSlippedKeys) {
    QTest::mouseClick(widget, Qt::LeftButton, {}, StepsOn(grid, c, 0));
    QTest::keyClicks(widget, QString::fromLatin1(k.keys));
    if (c.storedAsTyped) check(k, "typed, before the click", 0);
    QTest::mouseClick(widget, Qt::LeftButton, {}, StepsOn(grid, c, 1));
    check(k, "typed", 1);
    if (std::strlen(k.keys) > rangeKeys) continue;
    QTest::mousePress(widget, Qt::LeftButton, {}, StepsOn(grid, c, 0));
    QTest::mouseMove(widget, StepsOn(grid, c, 1));
    QTest::mouseRelease(widget, Qt::LeftButton, {}, StepsOn(grid, c, 1));
    QTest::keyClicks(widget, QString::fromLatin1(k.keys));
    QTest::mouseClick(widget, Qt::LeftButton, {}, StepsOn(grid, c, 2));
    check(k, "typed into a range", 2, true);
  }
  return lost;
}

}  // namespace testsupport
