#pragma once
// Which table of an A/B pair the frame's MapSet picks. This is the one
// rule for every piece that works on the shown set (the pages, File New,
// the transfer routes, the 3D view, the live AFR capture): MapSet 0 picks
// set A, 1 picks set B, and any other value picks neither, so that such a
// piece loads, stores, sends, resets and marks nothing. A table that
// serves both sets is no pair: it is used whatever MapSet holds.
namespace v9 {

enum class TableSet { A, B, Neither };

constexpr int kMapSetA = 0, kMapSetB = 1;

constexpr TableSet TableSetOf(int mapSet) {
  return mapSet == kMapSetA ? TableSet::A : mapSet == kMapSetB ? TableSet::B : TableSet::Neither;
}

// The one of a pair that `mapSet` picks; null for neither.
template <class T>
constexpr T* PickBySet(int mapSet, T& setA, T& setB) {
  switch (TableSetOf(mapSet)) {
    case TableSet::A: return &setA;
    case TableSet::B: return &setB;
    case TableSet::Neither: return nullptr;
  }
  return nullptr;
}

// The MapSet of the other set (the target of "Copy to Another Map"); a
// value that picks neither set stays as it is and so picks neither.
constexpr int OtherMapSet(int mapSet) {
  switch (TableSetOf(mapSet)) {
    case TableSet::A: return kMapSetB;
    case TableSet::B: return kMapSetA;
    case TableSet::Neither: return mapSet;
  }
  return mapSet;
}

}  // namespace v9
