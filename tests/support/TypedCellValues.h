#pragma once
// Every value of a grid row's range typed into a data cell as a tuner types
// it, the cell then left and clicked through again: what the cells showed
// and the page stored of each value that came out otherwise. The fixture
// is a BlockDriver over the grid.
#include <QLatin1Char>
#include <QString>
#include <gtest/gtest.h>

#include <climits>
#include <initializer_list>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace testsupport {

// A value in hundredths as a tuner writes it: a whole value without a
// point, any other with two decimals (1781 -> "17.81", -5 -> "-0.05",
// 1750 -> "17.50", 1700 -> "17").
inline QString Written(int hundredths) {
  const int m = std::abs(hundredths);
  QString text = hundredths < 0 ? QStringLiteral("-") : QString();
  text += QString::number(m / 100);
  if (m % 100) text += QStringLiteral(".%1").arg(m % 100, 2, 10, QLatin1Char('0'));
  return text;
}

// A data row of a block and its range in hundredths.
struct RowRange {
  int block, row;
  int low, high;
};

inline QString AsTyped(const QString& text) { return text; }

// Types every value of `range` into cell (row, 1) of the block and clicks
// (row, 2); then clicks the cell and the next again, and drags over both
// and clicks (row, 3); last, for a value of at most `rangeKeys`
// characters, types it into the range of both cells and clicks (row, 3).
// `stored` is what the page stored of cell (row, 1) last; `keys` gives the
// keys typed for a value's text. Returns the values that came out
// otherwise, with what the cells showed and the page stored.
template <class Fixture, class Keys>
std::vector<std::string> TypeEveryValue(Fixture& t, const RowRange& range, const std::int32_t& stored, Keys keys,
                                        int rangeKeys = INT_MAX) {
  const int b = range.block, r = range.row;
  std::vector<std::string> lost;
  auto check = [&](int h, const char* when, int lastColumn = 1) {
    const QString written = Written(h);
    for (int c = 1; c <= lastColumn; ++c) {
      const QString& shown = t.Text(b, r, c);
      if (shown != written || stored != h)
        lost.push_back(written.toStdString() + " " + when + ": cell " + std::to_string(c) + " shown " +
                       shown.toStdString() + ", stored " + std::to_string(stored));
    }
  };
  for (int h = range.low; h <= range.high; ++h) {
    t.Click(b, r, 1);
    t.Type(keys(Written(h)));
    t.Click(b, r, 2);
    check(h, "typed");
    t.Click(b, r, 1);
    t.Click(b, r, 2);
    check(h, "clicked through");
    t.Drag(b, r, 1, r, 2);
    t.Click(b, r, 3);
    check(h, "left as a range");
    if (Written(h).size() > rangeKeys) continue;
    t.Drag(b, r, 1, r, 2);
    t.Type(keys(Written(h)));
    t.Click(b, r, 3);
    check(h, "typed into a range", 2);
  }
  return lost;
}

// No value lost; else how many, and the first eight.
inline void ExpectNothingLost(const std::vector<std::string>& lost) {
  std::string first;
  for (std::size_t i = 0; i < lost.size() && i < 8; ++i) first += "\n  " + lost[i];
  EXPECT_TRUE(lost.empty()) << lost.size() << " values changed, among them:" << first;
}

// No value of any of `ranges` lost: `typeEveryValue` types a row range's
// values and returns those that came out otherwise.
template <class TypeEvery>
void ExpectEveryValueOfEachRowKept(std::initializer_list<RowRange> ranges, TypeEvery typeEveryValue) {
  for (const RowRange& range : ranges) {
    SCOPED_TRACE(::testing::Message() << "block " << range.block << " row " << range.row);
    ExpectNothingLost(typeEveryValue(range));
  }
}

// The data range of a map page.
struct PageRange {
  float min, max;
};

// "FromMinus100To150".
inline std::string PageRangeName(const ::testing::TestParamInfo<PageRange>& info) {
  const auto name = [](float v) { return (v < 0 ? "Minus" : "") + std::to_string(static_cast<int>(v < 0 ? -v : v)); };
  return "From" + name(info.param.min) + "To" + name(info.param.max);
}

}  // namespace testsupport
