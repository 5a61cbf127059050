#pragma once
// The ceiling of a count that can run without end (bytes from a line that
// never goes quiet, records added at once, answers before a fault): far
// past anything it counts in a run, and far from the end of an int.
namespace platform {

inline constexpr int kCountCeiling = 1 << 30;

}  // namespace platform
