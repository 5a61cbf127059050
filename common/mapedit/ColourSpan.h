#pragma once
// The heat-colour span of a grid: the lowest and the highest stored value
// (hundredths) a page puts into it, as the two ends in shown units over
// which the painter spreads its colour bands.
#include <cstdint>

namespace common::mapedit {

// How the ends in hundredths become shown units.
enum class SpanUnits {
  Whole,  // integer division by 100, cut toward zero (1299 -> 12, -350 -> -3)
  Exact,  // division by 100.0 (1299 -> 12.99)
};

// Where the two ends stand before the first value (hundredths), and the
// units of the result. Ends that start at 0 keep 0 inside the span.
struct ColourSpanRule {
  std::int32_t lowStart = 0;
  std::int32_t highStart = 0;
  SpanUnits units = SpanUnits::Whole;
};

class ColourSpan {
 public:
  constexpr explicit ColourSpan(const ColourSpanRule& rule = {})
      : low_(rule.lowStart), high_(rule.highStart), units_(rule.units) {}

  constexpr void Add(std::int32_t hundredths) {
    if (hundredths < low_) low_ = hundredths;
    if (hundredths > high_) high_ = hundredths;
  }
  double Low() const { return Shown(low_); }
  double High() const { return Shown(high_); }

 private:
  double Shown(std::int32_t v) const { return units_ == SpanUnits::Exact ? v / 100.0 : static_cast<double>(v / 100); }

  std::int32_t low_, high_;
  SpanUnits units_;
};

}  // namespace common::mapedit
