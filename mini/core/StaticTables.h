#pragma once
// The program's constant option lists and the ECU edition texts.
#include <QString>
#include <QStringList>

#include "common/datalog/DatalogOptions.h"
#include "common/link/LinkOptions.h"

namespace mini {

// "Com 1 " .. "Com 40 ": entry i names port number i + 1; the link setup
// and the firmware update list the same ports.
inline const QStringList& PortNameTable() { return common::link::PortNameList<40>(); }
inline const QStringList& BootPortNameTable() { return common::link::PortNameList<40>(); }
using common::link::BaudRateTable;
using common::link::MonitorIntervalTable;
using common::datalog::SampleTimeTable;
using common::datalog::RecordMaxTable;
using common::datalog::DatalogModeTable;

// The caption text of a live frame's model index: indexes 1..22 name an
// edition, any other gives "No Model found.".
QString ModelTitle(int modelIndex);
// The identity dialog's edition text of an identity model index 1..23;
// empty for any other index.
QString IdentityModelText(int modelIndex);
// The unit type the identity dialog shows.
QString UnitTypeText();

}  // namespace mini
