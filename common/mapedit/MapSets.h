#pragma once
// Which table of an A/B pair a map set picks. Every piece that works on the
// shown set of maps chooses through this one rule: 0 picks set A, 1 picks
// set B, and any other value picks neither, so that the piece loads,
// stores, captures, sends, resets and marks nothing for it. A table that
// serves both sets is no pair: it is used whatever the set.
#include <optional>

namespace common::mapedit {

enum class TableSet { A, B };

inline constexpr int kMapSetA = 0;
inline constexpr int kMapSetB = 1;

// The set `mapSet` picks; none for a value other than 0 and 1.
constexpr std::optional<TableSet> TableSetOf(int mapSet) {
  if (mapSet == kMapSetA) return TableSet::A;
  if (mapSet == kMapSetB) return TableSet::B;
  return std::nullopt;
}

// The one of a pair that `set` picks.
template <typename T>
constexpr T& OfSet(TableSet set, T& a, T& b) {
  return set == TableSet::A ? a : b;
}

// The one of a pair that `mapSet` picks; null when it picks neither.
template <typename T>
constexpr T* PickBySet(int mapSet, T& a, T& b) {
  const std::optional<TableSet> set = TableSetOf(mapSet);
  return set ? &OfSet(*set, a, b) : nullptr;
}

// The map set of the other set (where a copy to the other map goes); a
// value that picks neither set stays as it is, and so picks neither.
constexpr int OtherMapSet(int mapSet) {
  const std::optional<TableSet> set = TableSetOf(mapSet);
  if (!set) return mapSet;
  return *set == TableSet::A ? kMapSetB : kMapSetA;
}

}  // namespace common::mapedit
