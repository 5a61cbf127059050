// The heat-colour span of each page's exchange: where its ends start and
// how the hundredths become shown units, one row per kind of page.
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "TestSupport.h"
#include "common/mapedit/ColourSpan.h"

namespace common::mapedit {
namespace {

constexpr ColourSpanRule kFromZero{};                                 // trim, enrichment and trim setup pages
constexpr ColourSpanRule kFromZeroExact{0, 0, SpanUnits::Exact};      // QueltECM9's enrichment page
constexpr ColourSpanRule kHoldingHundred{10000, 0, SpanUnits::Whole};  // QueltECM9's map pages
constexpr ColourSpanRule kFromFifty{5000, 5000, SpanUnits::Whole};    // a QueltEFI8 map page starting at 50

struct SpanCase {
  const char* page;
  ColourSpanRule rule;
  std::vector<std::int32_t> values;
  double low, high;
};

const SpanCase kCases[] = {
    {"nothing added keeps the starts", kFromZero, {}, 0, 0},
    {"nothing added keeps the starts", kHoldingHundred, {}, 100, 0},
    {"nothing added keeps the starts", kFromFifty, {}, 50, 50},
    {"whole units cut toward zero", kFromZero, {1234, -350}, -3, 12},
    {"whole units cut toward zero", kFromZero, {-99, 99}, 0, 0},
    {"a positive table still spans 0", kFromZero, {2500, 1000}, 0, 25},
    {"a negative table still spans 0", kFromZero, {-2500, -1000}, -25, 0},
    {"exact units keep the decimals", kFromZeroExact, {1234, -350}, -3.5, 12.34},
    {"exact units keep the decimals", kFromZeroExact, {-1250}, -12.5, 0},
    {"cells 10.00 to 35.50", kHoldingHundred, {1000, 3550}, 10, 35},
    {"cells all above 100.00 keep the low end at 100", kHoldingHundred, {12000, 15000}, 100, 150},
    {"negative cells keep the high end at 0", kHoldingHundred, {-3550, -200}, -35, 0},
    {"the start is inside the span", kFromFifty, {6000, 7000}, 50, 70},
    {"the start is inside the span", kFromFifty, {-1000}, -10, 50},
    {"the 32-bit ends", kFromZero, {INT32_MIN, INT32_MAX}, -21474836, 21474836},
};

TEST(ColourSpan, EndsFollowTheStartsAndUnitsOfEachKindOfPage) {
  for (const SpanCase& c : kCases) {
    ColourSpan span(c.rule);
    for (std::int32_t v : c.values) span.Add(v);
    EXPECT_DOUBLE_EQ(span.Low(), c.low) << c.page;
    EXPECT_DOUBLE_EQ(span.High(), c.high) << c.page;
  }
}

}  // namespace
}  // namespace common::mapedit
