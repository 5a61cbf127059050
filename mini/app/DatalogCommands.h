#pragma once
// QueltEFI8's datalogger commands: the one flow of both programs with the
// program's .log file, texts, live recording and the transfers with the
// ECU's flash datalog.
#include "common/datalog/widgets/DatalogCommands.h"
#include "mini/core/DatalogFile.h"
#include "mini/core/FrameModel.h"

namespace mini {

using DatalogCommandFlow = common::datalog::DatalogCommands<FrameModel, DatalogStore, DatalogReadResult>;
const DatalogCommandFlow& MiniDatalogCommands();

}  // namespace mini
