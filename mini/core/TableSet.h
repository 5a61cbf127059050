#pragma once
// Which table set the frame's MapSet picks. Every place that chooses
// between the A and B table of a group chooses through this one rule:
// 0 picks set A, 1 picks set B, and any other value picks neither, so that
// nothing is loaded, stored, captured, pasted, reset, drawn or moved to or
// from the ECU for it.
#include <optional>

namespace mini {

enum class TableSet { A, B };

constexpr std::optional<TableSet> TableSetOf(int mapSet) {
  if (mapSet == 0) return TableSet::A;
  if (mapSet == 1) return TableSet::B;
  return std::nullopt;
}

// The one of a pair that `set` picks.
template <typename T>
constexpr T& OfSet(TableSet set, T& a, T& b) {
  return set == TableSet::A ? a : b;
}

// The one of a pair that `mapSet` picks; null when it picks no set.
template <typename T>
constexpr T* OfMapSet(int mapSet, T& a, T& b) {
  const std::optional<TableSet> set = TableSetOf(mapSet);
  return set ? &OfSet(*set, a, b) : nullptr;
}

}  // namespace mini
