/*
 * Packs the three requests the PC sends to the ECU's datalog memory and spreads a record reply
 * over the 19 datalog channels, keeping no state between calls.
 */
#include "v9/core/DatalogMemory.h"

#include <algorithm>

namespace v9 {
namespace datalogmemory {

namespace {
std::int32_t Low(std::uint16_t w) { return w & 0xFF; }
std::int32_t High(std::uint16_t w) { return w >> 8; }

std::uint8_t ConfigByte(int recordMaxIndex, int sampleTimeIndex) {
  const int recordMax = std::clamp(recordMaxIndex, 0, kRecordMaxCount - 1);
  const int sampleTime = std::clamp(sampleTimeIndex, 0, kSampleTimeCount - 1);
  // Sample time goes in the low four bits, record maximum above it: indexes 2 and 3 give 2 * 16 +
  // 3 = 35 (0x23).
  return static_cast<std::uint8_t>(recordMax * 16 + sampleTime);
}
}  // namespace

Request EraseRequest(int recordMaxIndex, int sampleTimeIndex) {
  return {0x01, ConfigByte(recordMaxIndex, sampleTimeIndex), 0xAA, 0xBB};
}

Request HeaderRequest() { return {0x01, 0x55, 0xCC, 0xDD}; }

Request NextRecordRequest() { return {0x01, 0x88, 0xEE, 0xFF}; }

// The position in the list is the channel number: w[3] = 0x1234 gives channel 1 the value 0x34 and
// channel 2 the value 0x12.
RecordChannels RecordToChannels(const ReplyWords& w) {
  return {w[2],       Low(w[3]),  High(w[3]),  w[4],       Low(w[5]),
          High(w[5]), Low(w[6]),  High(w[6]),  Low(w[7]),  High(w[7]),
          Low(w[8]),  High(w[8]), w[9],        w[10],      w[11] * 100,
          Low(w[12]), High(w[12]), Low(w[13]), w[14]};
}

}  // namespace datalogmemory
}  // namespace v9
