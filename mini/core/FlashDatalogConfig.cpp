/*
 * Describes the flash datalog to the shared datalog memory machine: its requests, titles, limits
 * and the step that stores a finished read.
 */
#include "mini/core/FlashDatalogConfig.h"

#include "mini/core/EcuTransfer.h"

namespace mini {

namespace dm = common::transfer::datalogmemory;

std::array<std::uint8_t, 4> FlashConfigRequest(int recordMaxIndex, int sampleTimeIndex) {
  // Each index is cut to four bits so that neither spills into the other: maximum 3 and time 5
  // give 0x35.
  return {0xC2, static_cast<std::uint8_t>((recordMaxIndex & 0x0F) << 4 | (sampleTimeIndex & 0x0F)), 0xAA, 0xBB};
}

common::transfer::DatalogMemoryConfig FlashDatalogExchange(DatalogStore& store, int baudRate) {
  common::transfer::DatalogMemoryConfig c;
  c.handover = {baudRate, kLiveExchange};
  c.eraseRequest = FlashConfigRequest;
  c.headerRequest = {0xD2, 0x77, 0xAA, 0xBB};
  c.nextRecordRequest = {0xE2, 0x88, 0xAA, 0xBB};
  c.failureTitle = QString::fromLatin1(kOnePageTitle) + QStringLiteral(" < Communication error >");
  c.noDataTitle = QStringLiteral("Erase flash memory");
  c.eraseDoneTimeoutMs = kFlashEraseTimeoutMs;
  c.closedPortWaitMs = 0;
  c.capacity = DatalogStore::kSamples;
  c.warnWhenCut = false;
  // Holds the store by reference, so the store must outlive the configuration. Channel 0 comes
  // from word 2 and channel 14 from word 16.
  c.storeRecords = [&store](const std::vector<dm::ReplyWords>& records) {
    for (int n = 0; n < static_cast<int>(records.size()); ++n)
      for (int ch = 0; ch < DatalogStore::kChannels; ++ch)
        store.Sample(ch, n) = records[static_cast<size_t>(n)][static_cast<size_t>(2 + ch)];
  };
  return c;
}

}  // namespace mini
