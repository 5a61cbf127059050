#include "mini/core/StaticTables.h"

#include "platform/NumberText.h"

namespace mini {

namespace {
QStringList PortNames() {
  QStringList names;
  for (int i = 1; i <= 40; ++i) names << platform::QFormat("Com %d ", i);
  return names;
}
}  // namespace

const QStringList& PortNameTable() {
  static const QStringList t = PortNames();
  return t;
}
const QStringList& BootPortNameTable() {
  static const QStringList t = PortNames();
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
const QStringList& SampleTimeTable() {
  static const QStringList t = {"50 ms", "100 ms", "200 ms", "250 ms", "500 ms", "1 sec"};
  return t;
}
const QStringList& RecordMaxTable() {
  static const QStringList t = {"5,000", "10,000", "20,000", "30,000", "50,000"};
  return t;
}
const QStringList& DatalogModeTable() {
  static const QStringList t = {"Realtime mornitor", "ECM memory"};
  return t;
}

// The edition texts are product data of the ECU; these name the editions
// by number until the product list is supplied.
QString ModelTitle(int modelIndex) {
  if (modelIndex >= 1 && modelIndex <= 22)
    return platform::QFormat("TORQUILL v8 - edition %02d", modelIndex);
  return QStringLiteral("No Model found.");
}

QString IdentityModelText(int modelIndex) {
  if (modelIndex >= 1 && modelIndex <= 23) return platform::QFormat("Edition %02d", modelIndex);
  return {};
}

QString UnitTypeText() { return QStringLiteral("EFI-8 1 Cyl."); }

}  // namespace mini
