#pragma once
// The PC's side of the exchange with the ECU's own datalog memory. It uses
// no link frames: the PC sends four single bytes, the ECU answers with one
// of the datalog-memory replies (common/transfer/DatalogMemoryReply.h).
//
//   erase and configure  01 (recordMax * 16 + sampleTime) AA BB
//       -> erase started, later erase done
//   read header          01 55 CC DD
//       -> header
//   next record          01 88 EE FF
//       -> record
#include <array>
#include <cstdint>

#include "common/transfer/DatalogMemoryReply.h"

namespace v9 {
namespace datalogmemory {

// The replies, their codes and sizes.
using namespace common::transfer::datalogmemory;

constexpr int kRequestBytes = 4;
constexpr int kRecordChannels = 19;

using Request = std::array<std::uint8_t, kRequestBytes>;
using RecordChannels = std::array<std::int32_t, kRecordChannels>;

// The erase request carries the settings byte: indexes outside their
// lists are brought to the nearest entry.
Request EraseRequest(int recordMaxIndex, int sampleTimeIndex);
Request HeaderRequest();
Request NextRecordRequest();

// The 19 datalog channel samples of a record reply (the datalogger's
// channel table; word 11 is kept in hundredths, word 13 gives its low
// byte only).
RecordChannels RecordToChannels(const ReplyWords& words);

}  // namespace datalogmemory
}  // namespace v9
