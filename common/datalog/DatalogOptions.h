#pragma once
// The entries of the datalogger setup's lists, alike in both programs.
#include <QStringList>

namespace common::datalog {

// "50 ms" .. "1 sec".
const QStringList& SampleTimeTable();
// "5,000" .. "50,000".
const QStringList& RecordMaxTable();
// "Realtime mornitor", "ECM memory".
const QStringList& DatalogModeTable();

}  // namespace common::datalog
