#pragma once
// The values of a document that a file brought in from outside what their
// editors keep: each is held at the nearer end of its range, and counted
// under the name its table is shown by, so that the screen, a later save
// and a send all carry the value held, and the user is told once.
#include <QString>
#include <QStringList>
#include <cstdint>

namespace common::files {

// The values an editor keeps a stored value inside, both ends included.
struct HeldRange {
  std::int32_t min = 0, max = 0;
  constexpr bool Holds(std::int64_t v) const { return v >= min && v <= max; }
  constexpr std::int32_t Hold(std::int64_t v) const {
    return static_cast<std::int32_t>(v < min ? min : v > max ? max : v);
  }
  bool operator==(const HeldRange&) const = default;
};

// The ends of a range of hundredths in shown units: the nearest double to
// each, so that a shown number is its stored hundredths to the last digit
// (a float made from it is the float the hundredths divide to).
constexpr double ShownMin(HeldRange r) { return r.min / 100.0; }
constexpr double ShownMax(HeldRange r) { return r.max / 100.0; }

// The ranges of decimal values (curve points) in the units they are held.
struct HeldSpan {
  double min = 0, max = 0;
};

class HeldValues {
 public:
  // Holds `v` inside `range`; a value outside it is counted under `table`.
  void Hold(std::int32_t& v, HeldRange range, const QString& table);
  // The same for a decimal value; a value that is no number becomes the
  // span's low end.
  void Hold(double& v, HeldSpan span, const QString& table);

  // How many values were held, and the names of their tables in the order
  // they were first met, each once.
  int Count() const { return count_; }
  const QStringList& Tables() const { return tables_; }

 private:
  void Counted(const QString& table);

  int count_ = 0;
  QStringList tables_;
};

// What the user is told after a file of `documentName` ("parameter file")
// at `path` brought in the values of `held`: how many values, the tables
// they belong to (the first twenty by name, then how many more), what
// became of them, and that the file keeps them until it is saved.
QString HeldValuesText(const HeldValues& held, const QString& path, const QString& documentName);

}  // namespace common::files
