#pragma once
// The program's fixed text lists that the setup and datalogger dialogs
// fill their lists from.
#include <QString>
#include <QStringList>

namespace v9 {

const QStringList& BootPortNameTable();     // "Com 1 " .. "Com 40 "
const QStringList& SampleTimeTable();       // "50 ms" .. "1 sec"
const QStringList& RecordMaxTable();        // "5,000" .. "50,000"
const QStringList& DatalogModeTable();      // "Realtime mornitor", "ECM memory"
const QStringList& PortNameTable();         // "Com 1 " .. "Com 20 "
const QStringList& BaudRateTable();         // "9600" .. "115200"
const QStringList& MonitorIntervalTable();  // "50 ms" .. "1 sec"

}  // namespace v9
