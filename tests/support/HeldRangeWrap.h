#pragma once
// Random values moved into the ranges an editor keeps them in, for images
// of tests that must open without a word about a held value.
#include <climits>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

namespace testsupport {

// Every integer and curve number of an image, in one order.
struct ValueSlots {
  std::vector<std::int32_t*> ints;
  std::vector<double*> numbers;
};

// Wraps every value of `value` that an editor keeps in a range into it
// (the low end plus the value modulo the range's width), so that the
// values stay as varied as they were. `low` and `high` are the same slots
// of two copies of the image, which this sets to the lowest and the
// highest value of all; `hold` then holds both copies, and the ends of
// each value's range are what it gives. A curve number keeps hundredths,
// what a file keeps of it.
inline void WrapIntoHeldRanges(const ValueSlots& value, const ValueSlots& low, const ValueSlots& high,
                               const std::function<void()>& hold) {
  for (size_t i = 0; i < value.ints.size(); ++i) {
    *low.ints[i] = INT32_MIN;
    *high.ints[i] = INT32_MAX;
  }
  for (size_t i = 0; i < value.numbers.size(); ++i) {
    *low.numbers[i] = -1e300;
    *high.numbers[i] = 1e300;
  }
  hold();
  for (size_t i = 0; i < value.ints.size(); ++i) {
    const std::int64_t a = *low.ints[i], b = *high.ints[i];
    if (a == INT32_MIN && b == INT32_MAX) continue;
    const std::int64_t width = b - a + 1, v = *value.ints[i];
    *value.ints[i] = static_cast<std::int32_t>(a + ((v % width) + width) % width);
  }
  for (size_t i = 0; i < value.numbers.size(); ++i) {
    const double a = *low.numbers[i], b = *high.numbers[i];
    if (a == -1e300 && b == 1e300) continue;
    *value.numbers[i] = std::round(a * 100 + std::fmod(std::fabs(*value.numbers[i]) * 100, (b - a) * 100)) / 100;
  }
}

}  // namespace testsupport
