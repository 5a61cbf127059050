#pragma once
// QueltECM9's datalogger commands: the one flow of both programs with the
// program's .log file, texts, live recording and the transfers with the
// ECU's datalog memory.
#include <QWidget>
#include <functional>

#include "common/datalog/widgets/DatalogCommands.h"
#include "v9/core/DatalogFile.h"
#include "v9/core/DatalogMemoryTransfer.h"
#include "v9/core/FrameModel.h"

namespace v9 {

using DatalogCommandFlow = common::datalog::DatalogCommands<FrameModel, DatalogStore, DatalogReadResult>;
const DatalogCommandFlow& V9DatalogCommands();

// The exchange with the ECU's datalog memory, with the frame's port handed
// over for the time, over the parent window given; set by the program.
// A read that brought records has put them into the store's samples.
using DatalogMemoryRunner = std::function<DatalogMemoryResult(
    FrameModel&, MemoryOperation, const common::datalog::MemorySettings&, QWidget* parent)>;
void SetDatalogMemoryRunner(DatalogMemoryRunner run);

}  // namespace v9
