#pragma once
// The program's exchange with the ECU's own datalog memory on the shared
// machine (common/transfer/DatalogMemoryTransfer.h): erasing and
// configuring the memory, or reading the records it logged into the PC
// datalog. The program's part is its requests (v9/core/DatalogMemory.h),
// its box title, and its datalog: a complete read replaces the whole PC
// datalog (every channel zeroed past the records) and sets its counts; a
// read of more records than the datalog keeps is cut with a warning. The
// wait for "erase done" is the usual no-response time, and a port that
// does not open is reported as no response once that time has passed.
#include <memory>

#include "common/transfer/DatalogMemoryTransfer.h"
#include "v9/core/DatalogMemory.h"
#include "v9/core/FrameModel.h"
#include "v9/core/Transfer.h"

namespace v9 {

using common::transfer::DatalogMemoryTransfer;
using common::transfer::MemoryOperation;

// What the datalogger setup takes back from a memory operation: the
// records that replaced the PC datalog's (0 unless a read was complete)
// and the ECU's settings from its header.
using DatalogMemoryResult = common::datalog::MemoryRead;

// The shared machine configured for this program's ECU and `store`, at
// `baudRate`; at most `capacity` records are read.
common::transfer::DatalogMemoryConfig DatalogMemoryExchange(DatalogStore& store, int baudRate,
                                                          int capacity = DatalogStore::kSamples);

// An erase sending the record-maximum and sample-time indexes.
std::unique_ptr<DatalogMemoryTransfer> DatalogMemoryErase(TransferHost& host, DatalogStore& store, int portNumber,
                                                          int baudRate, int recordMaxIndex, int sampleTimeIndex);
// A read of at most `capacity` records; more are cut with a warning.
std::unique_ptr<DatalogMemoryTransfer> DatalogMemoryRead(TransferHost& host, DatalogStore& store, int portNumber,
                                                         int baudRate, int capacity = DatalogStore::kSamples);

}  // namespace v9
