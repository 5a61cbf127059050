/*
 * Supplies fixed text lists, each built on the first call of its function and then kept, so later
 * calls return the same list by const reference. The two port lists share one helper and differ
 * only in length.
 */
#include "v9/core/StaticTexts.h"

namespace v9 {
namespace {
// Numbering starts at 1, so index 0 holds "Com 1 "; a count below 1 gives an empty list.
QStringList PortNames(int count) {
  QStringList names;
  // The trailing blank tells "Com 1 " from "Com 10 " in a prefix search.
  for (int n = 1; n <= count; ++n) names << QStringLiteral("Com %1 ").arg(n);
  return names;
}
}  // namespace

const QStringList& BootPortNameTable() {
  static const QStringList t = PortNames(40);
  return t;
}
const QStringList& SampleTimeTable() {
  static const QStringList t = {"50 ms", "100 ms", "200 ms", "250 ms", "500 ms", "1 sec"};
  return t;
}
const QStringList& RecordMaxTable() {
  // The comma is part of the text: QString::toInt() fails on "5,000".
  static const QStringList t = {"5,000", "10,000", "20,000", "30,000", "50,000"};
  return t;
}
const QStringList& DatalogModeTable() {
  static const QStringList t = {"Realtime mornitor", "ECM memory"};
  return t;
}
const QStringList& PortNameTable() {
  static const QStringList t = PortNames(20);
  return t;
}
const QStringList& BaudRateTable() {
  static const QStringList t = {"9600", "19200", "38400", "57600", "115200"};
  return t;
}
const QStringList& MonitorIntervalTable() {
  static const QStringList t = {"50 ms", "100 ms", "200 ms", "250 ms", "500 ms", "1 sec"};
  return t;
}

}  // namespace v9
