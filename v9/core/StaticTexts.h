#pragma once
// The program's fixed text lists that the setup and datalogger dialogs
// fill their lists from.
#include <QString>
#include <QStringList>

#include "common/datalog/DatalogOptions.h"
#include "common/link/LinkOptions.h"

namespace v9 {

// "Com 1 " .. "Com 40 "
inline const QStringList& BootPortNameTable() { return common::link::PortNameList<40>(); }
// "Com 1 " .. "Com 20 "
inline const QStringList& PortNameTable() { return common::link::PortNameList<20>(); }
using common::datalog::DatalogModeTable;  // "Realtime mornitor", "ECM memory"
using common::datalog::RecordMaxTable;    // "5,000" .. "50,000"
using common::datalog::SampleTimeTable;   // "50 ms" .. "1 sec"
using common::link::BaudRateTable;        // "9600" .. "115200"
using common::link::MonitorIntervalTable; // "50 ms" .. "1 sec"

}  // namespace v9
