#pragma once
// QueltEFI8's datalogger commands: the one flow of both programs with the
// program's .log file, texts, live recording and the transfers with the
// ECU's flash datalog. The datalogger setup's Erase/Config is the flow's
// EraseMemory, which asks "Are you sure to erase datalogger flash
// memory...." first and only on Yes has the main window send the erase
// (WindowCommands::RunFlashDatalogErase, which asks nothing).
#include "common/datalog/widgets/DatalogCommands.h"
#include "mini/core/DatalogFile.h"
#include "mini/core/FrameModel.h"

namespace mini {

using DatalogCommandFlow = common::datalog::DatalogCommands<FrameModel, DatalogStore, DatalogReadResult>;
const DatalogCommandFlow& MiniDatalogCommands();

// The datalogger setup's Read: the ECU's flash datalog read over `parent`,
// its records in place of the PC datalog's, shown whole from their start
// in the datalog panes; Accepted when records came.
int ReadFlashDatalog(FrameModel& frame, QWidget* parent);

}  // namespace mini
