/*
 * Clamps out-of-range numbers in place and words the corrections as one message. Both Hold
 * overloads leave a value in range untouched and report a changed one to Counted, which adds one
 * per value but lists each table name once. HeldValuesText reads that count and list, so it
 * belongs after the last Hold.
 */
#include "common/files/HeldValues.h"

#include <cmath>

namespace common::files {

void HeldValues::Counted(const QString& table) {
  ++count_;
  if (!tables_.contains(table)) tables_.push_back(table);
}

void HeldValues::Hold(std::int32_t& v, HeldRange range, const QString& table) {
  if (range.Holds(v)) return;
  v = range.Hold(v);
  Counted(table);
}

void HeldValues::Hold(double& v, HeldSpan span, const QString& table) {
  // Both comparisons are false for NaN, so it gets past this line; without its own test below it
  // would end at span.max.
  if (v >= span.min && v <= span.max) return;
  v = std::isnan(v) ? span.min : v < span.min ? span.min : span.max;
  Counted(table);
}

namespace {
// The most table names the text lists, one to a line: a file out of range
// everywhere would otherwise give a box taller than a small screen.
constexpr int kListedTables = 20;

QString TableList(const QStringList& tables) {
  if (tables.size() <= kListedTables) return tables.join(QStringLiteral(",\n"));
  // With 21 names, 20 are listed and the text ends in "and 1 more table".
  const qsizetype more = tables.size() - kListedTables;
  return tables.first(kListedTables).join(QStringLiteral(",\n")) +
         (more == 1 ? QStringLiteral(",\nand 1 more table") : QStringLiteral(",\nand %1 more tables").arg(more));
}
}  // namespace

QString HeldValuesText(const HeldValues& held, const QString& path, const QString& documentName) {
  const bool one = held.Count() == 1;
  const QString values = one ? QStringLiteral("1 value") : QStringLiteral("%1 values").arg(held.Count());
  const QString tables = one                          ? QStringLiteral("its table")
                         : held.Tables().size() == 1 ? QStringLiteral("their table")
                                                     : QStringLiteral("their tables");
  // All five texts go in through one arg call, so a "%1" inside the path is not taken for a
  // placeholder.
  return QStringLiteral(
             "The %1\n%2\nholds %3 outside the range of %4:\n%5.\n"
             "Each has been set to the nearest value in range; the pages show, save and send that value.\n"
             "The file keeps its own values until you save over it.")
      .arg(documentName, path, values, tables, TableList(held.Tables()));
}

}  // namespace common::files
