#pragma once
// QueltECM9's datalogger commands: the one flow of both programs with the
// program's .log file, texts, live recording and the transfers with the
// ECU's datalog memory, which the main window runs on its port
// (WindowCommands::RunDatalogMemory; a model without a window reaches no
// ECU). A read that brought records has put them into the store's samples.
#include "common/datalog/widgets/DatalogCommands.h"
#include "v9/core/DatalogFile.h"
#include "v9/core/FrameModel.h"

namespace v9 {

using DatalogCommandFlow = common::datalog::DatalogCommands<FrameModel, DatalogStore, DatalogReadResult>;
const DatalogCommandFlow& V9DatalogCommands();

}  // namespace v9
