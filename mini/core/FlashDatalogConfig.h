#pragma once
// The ECU's flash datalog on the shared datalog memory machine
// (common/transfer/DatalogMemoryTransfer.h): erased and configured (record
// maximum and sample time), or read record by record into the PC
// datalog. The program's part is its requests, four bytes each:
//   C2 (max << 4 | time) AA BB -> "erase started", then "erase done";
//   D2 77 AA BB -> the header (records + 1, settings);
//   E2 88 AA BB -> the next record (its index, 15 channel values),
// its box titles, a minute for the ECU to erase its flash, and its
// datalog: a complete read puts record n's words 2..16 into sample n of
// channels 0..14 (the record count is the caller's to set), and a log
// longer than the datalog is read as far as it keeps. A port that does
// not open is reported as no response at once.
#include <array>
#include <cstdint>

#include "common/transfer/DatalogMemoryTransfer.h"
#include "mini/core/LiveValues.h"

namespace mini {

using common::transfer::DatalogMemoryTransfer;
using common::transfer::MemoryOperation;
using common::transfer::TransferHost;
using common::transfer::TransferOutcome;

// Erasing the flash takes the ECU a while: the wait from "erase started"
// to "erase done".
inline constexpr int kFlashEraseTimeoutMs = 60000;

std::array<std::uint8_t, 4> FlashConfigRequest(int recordMaxIndex, int sampleTimeIndex);

// The shared machine configured for the flash datalog and `store`, on the
// live link's line at `baudRate`.
common::transfer::DatalogMemoryConfig FlashDatalogExchange(DatalogStore& store, int baudRate);

}  // namespace mini
