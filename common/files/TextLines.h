#pragma once
// The lines of a text held whole in memory: LF or CR LF line ends, the last
// line's end optional.
#include <string_view>
#include <type_traits>

namespace common::files {

namespace detail {
// Hands one line on; false when `line` asks to stop.
template <typename OnLine>
bool HandLine(OnLine& line, std::string_view text) {
  if constexpr (std::is_same_v<std::invoke_result_t<OnLine&, std::string_view>, bool>) {
    return line(text);
  } else {
    line(text);
    return true;
  }
}
}  // namespace detail

// Every line of `text` to `line`, without its LF or CR LF (a CR is a line
// end only before an LF). A `line` that returns a bool stops the walk with
// false.
template <typename OnLine>
void ForEachTextLine(std::string_view text, OnLine&& line) {
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    const size_t next = end == std::string_view::npos ? text.size() : end + 1;
    if (end == std::string_view::npos) end = text.size();
    std::string_view one = text.substr(start, end - start);
    if (end < text.size() && !one.empty() && one.back() == '\r') one.remove_suffix(1);
    if (!detail::HandLine(line, one)) return;
    start = next;
  }
}

}  // namespace common::files
