#pragma once
// QueltECM9's datalogger commands: the one flow of both programs with the
// program's .log file, texts and live recording.
#include "common/datalog/widgets/DatalogCommands.h"
#include "v9/core/DatalogFile.h"
#include "v9/core/FrameModel.h"

namespace v9 {

using DatalogCommandFlow = common::datalog::DatalogCommands<FrameModel, DatalogStore, DatalogReadResult>;
const DatalogCommandFlow& V9DatalogCommands();

}  // namespace v9
