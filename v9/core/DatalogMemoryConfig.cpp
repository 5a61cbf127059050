/*
 * Configures the shared transfer machine for this program's ECU and wraps it in two factories, one
 * for erasing and one for reading. Both go through DatalogMemoryExchange, which supplies the
 * requests, the texts, the waits and the callback that writes the records into the PC datalog. The
 * machine keeps that callback, so the store must outlive the transfer.
 */
#include "v9/core/DatalogMemoryConfig.h"

#include <algorithm>

namespace v9 {

namespace dm = datalogmemory;

common::transfer::DatalogMemoryConfig DatalogMemoryExchange(DatalogStore& store, int baudRate, int capacity) {
  common::transfer::DatalogMemoryConfig c;
  c.handover = LinkHandover(baudRate);
  c.eraseRequest = dm::EraseRequest;
  c.headerRequest = dm::HeaderRequest();
  c.nextRecordRequest = dm::NextRecordRequest();
  c.failureTitle = kCommunicationErrorTitle;
  c.noDataTitle = QStringLiteral("Read flash memory");
  c.eraseDoneTimeoutMs = DatalogMemoryTransfer::kResponseTimeoutMs;
  c.closedPortWaitMs = DatalogMemoryTransfer::kResponseTimeoutMs;
  // The bound matters because storeRecords writes sample k of each channel without a range check
  // of its own.
  c.capacity = std::clamp(capacity, 0, DatalogStore::kSamples);
  c.warnWhenCut = true;
  c.storeRecords = [&store](const std::vector<dm::ReplyWords>& records) {
    // Zeroed before the copy, so samples of a longer earlier recording do not remain behind the
    // new records.
    std::fill(store.DatalogChannels.begin(), store.DatalogChannels.end(), 0);
    const int count = static_cast<int>(records.size());
    for (int k = 0; k < count; ++k) {
      const dm::RecordChannels channels = dm::RecordToChannels(records[static_cast<size_t>(k)]);
      for (int ch = 0; ch < dm::kRecordChannels; ++ch) store.Sample(ch, k) = channels[static_cast<size_t>(ch)];
    }
    store.DatalogRecordCount = count;
    store.DatalogWriteIndex = count;
  };
  return c;
}

std::unique_ptr<DatalogMemoryTransfer> DatalogMemoryErase(TransferHost& host, DatalogStore& store, int portNumber,
                                                          int baudRate, int recordMaxIndex, int sampleTimeIndex) {
  // Capacity 0, since an erase brings no records to store.
  return std::make_unique<DatalogMemoryTransfer>(host, DatalogMemoryExchange(store, baudRate, 0),
                                                 MemoryOperation::EraseConfig,
                                                 common::datalog::MemorySettings{recordMaxIndex, sampleTimeIndex},
                                                 portNumber);
}

std::unique_ptr<DatalogMemoryTransfer> DatalogMemoryRead(TransferHost& host, DatalogStore& store, int portNumber,
                                                         int baudRate, int capacity) {
  // The settings stay at their defaults: the requests a read sends are fixed bytes that carry no
  // indexes.
  return std::make_unique<DatalogMemoryTransfer>(host, DatalogMemoryExchange(store, baudRate, capacity),
                                                 MemoryOperation::Read, common::datalog::MemorySettings{},
                                                 portNumber);
}

}  // namespace v9
