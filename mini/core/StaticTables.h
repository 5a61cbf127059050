#pragma once
// The program's constant option lists and the ECU edition texts.
#include <QString>
#include <QStringList>

namespace mini {

// "Com 1 " .. "Com 40 ": entry i names port number i + 1.
const QStringList& PortNameTable();
const QStringList& BootPortNameTable();
// "9600" .. "115200".
const QStringList& BaudRateTable();
// "50 ms" .. "1 sec".
const QStringList& MonitorIntervalTable();
const QStringList& SampleTimeTable();
const QStringList& RecordMaxTable();
const QStringList& DatalogModeTable();

// The baud rates and poll intervals (10 ms units) of the lists' entries.
constexpr int kBaudRates[5] = {9600, 19200, 38400, 57600, 115200};
constexpr int kMonitorIntervals[6] = {5, 10, 20, 25, 50, 100};

// The caption text of a live frame's model index: indexes 1..22 name an
// edition, any other gives "No Model found.".
QString ModelTitle(int modelIndex);
// The identity dialog's edition text of an identity model index 1..23;
// empty for any other index.
QString IdentityModelText(int modelIndex);
// The unit type the identity dialog shows.
QString UnitTypeText();

}  // namespace mini
