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
  if (v >= span.min && v <= span.max) return;
  v = std::isnan(v) ? span.min : v < span.min ? span.min : span.max;
  Counted(table);
}

QString HeldValuesText(const HeldValues& held, const QString& path, const QString& documentName) {
  const bool one = held.Count() == 1;
  const QString values = one ? QStringLiteral("1 value") : QStringLiteral("%1 values").arg(held.Count());
  const QString tables = one                          ? QStringLiteral("its table")
                         : held.Tables().size() == 1 ? QStringLiteral("their table")
                                                     : QStringLiteral("their tables");
  return QStringLiteral(
             "The %1\n%2\nholds %3 outside the range of %4:\n%5.\n"
             "Each has been set to the nearest value in range; the pages show, save and send that value.\n"
             "The file keeps its own values until you save over it.")
      .arg(documentName, path, values, tables, held.Tables().join(QStringLiteral(",\n")));
}

}  // namespace common::files
