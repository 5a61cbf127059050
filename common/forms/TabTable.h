#pragma once
// A program's page tabs as one constant table: one entry per tab, in tab
// order, each naming its tab (`tab`, the index) and its `caption`. What
// depends on the tab on show reads the entry of that tab.
#include <array>
#include <cstddef>

namespace common::forms {

// Every entry sits at the index its tab names.
template <class Info, std::size_t N>
constexpr bool InTabOrder(const std::array<Info, N>& tabs) {
  for (std::size_t i = 0; i < N; ++i)
    if (static_cast<std::size_t>(tabs[i].tab) != i) return false;
  return true;
}

// The entry of `tab`; null for a number that is no tab.
template <class Info, std::size_t N>
constexpr const Info* TabEntry(const std::array<Info, N>& tabs, int tab) {
  return tab >= 0 && static_cast<std::size_t>(tab) < N ? &tabs[static_cast<std::size_t>(tab)] : nullptr;
}

// The captions in tab order.
template <class Info, std::size_t N>
constexpr std::array<const char*, N> TabCaptions(const std::array<Info, N>& tabs) {
  std::array<const char*, N> captions{};
  for (std::size_t i = 0; i < N; ++i) captions[i] = tabs[i].caption;
  return captions;
}

}  // namespace common::forms
