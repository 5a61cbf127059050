// The v9 ECU datalog memory transfers (erase and configure, or read into
// the PC datalog) fed port bytes and timer ticks: the events and what holds
// after each are the shared machine's (fuzz/DatalogMemoryFuzz.h); this
// target sets up the program's configuration and checks its datalog.
//
// Set-up bytes: bit 0 read (else erase), bit 1 the port does not open,
// bits 2..3 the datalog's room for a read (0: 10 + the next byte % 64
// records, 1: all of it, 2: none, 3: the next byte times 1024); then the
// erase's two settings.
//
// Holds at the end (the PC datalog's changes stay):
// - a transfer that did not complete a read leaves the PC datalog exactly
//   as it was and never reports success; an erase never changes it;
// - a completed read keeps its count inside the datalog and inside the
//   room it was given, takes exactly the records that came (no more than
//   announced), zeroes the samples after them, and leaves the PC datalog's
//   sample time as it was (the setup dialog takes the ECU's on OK).
#include <algorithm>

#include "fuzz/DatalogMemoryFuzz.h"
#include "v9/core/DatalogMemoryConfig.h"

namespace {

using namespace v9;
using Host = fuzzsupport::TransferFuzzHost;
using Words = fuzzsupport::ReplyWords;

// A PC datalog with something in every place.
DatalogStore& Pristine() {
  static DatalogStore* store = [] {
    auto* s = new DatalogStore;
    std::int32_t* samples = s->DatalogChannels.data();
    for (size_t i = 0; i < s->DatalogChannels.size(); ++i) samples[i] = static_cast<std::int32_t>(i * 2654435761u >> 7) | 1;
    s->DatalogSampleTimeIndex = 2;
    s->DatalogRecordMaxIndex = 3;
    s->DatalogRecordCount = 1234;
    s->DatalogWriteIndex = 1234;
    s->DatalogMode = 1;
    s->DatalogAfrSource = 1;
    return s;
  }();
  return *store;
}

bool SameScalars(const DatalogStore& a, const DatalogStore& b) {
  return a.DatalogRecording == b.DatalogRecording && a.DatalogMode == b.DatalogMode &&
         a.DatalogSampleTimeIndex == b.DatalogSampleTimeIndex &&
         a.DatalogRecordMaxIndex == b.DatalogRecordMaxIndex && a.DatalogRecordCount == b.DatalogRecordCount &&
         a.DatalogWriteIndex == b.DatalogWriteIndex && a.DatalogAfrSource == b.DatalogAfrSource &&
         std::equal(std::begin(a.DatalogChannelShown), std::end(a.DatalogChannelShown), b.DatalogChannelShown) &&
         std::equal(std::begin(a.DatalogChannelMax), std::end(a.DatalogChannelMax), b.DatalogChannelMax);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzsupport::EnsureApplication();
  fuzzsupport::FuzzInput in(data, size);
  const DatalogStore& before = Pristine();
  static DatalogStore* store = new DatalogStore(Pristine());

  const std::uint8_t setup = in.Byte();
  const bool read = setup & 0x01;
  const int roomKind = (setup >> 2) & 3;
  const std::uint8_t roomByte = in.Byte();
  const int room = roomKind == 0 ? 10 + roomByte % 64 : roomKind == 1 ? DatalogStore::kSamples
                   : roomKind == 2                     ? 0
                                                       : roomByte * 1024;
  const std::uint8_t settings = in.Byte();
  Host host;
  host.opens = !(setup & 0x02);
  std::unique_ptr<DatalogMemoryTransfer> t =
      read ? DatalogMemoryRead(host, *store, 1, 19200, room)
           : DatalogMemoryErase(host, *store, 1, 19200, static_cast<std::int8_t>(settings) >> 4,
                                                (settings & 0x0F) - 4);
  host.transfer = t.get();
  t->Begin();

  const fuzzsupport::DatalogMemoryRun run = fuzzsupport::FeedDatalogMemory(in, host, *t, room, true);

  const DatalogMemoryResult result = t->Result();
  if (!read || !t->Succeeded()) {
    FUZZ_CHECK(result.recordsRead == 0);
    FUZZ_CHECK(SameScalars(*store, before));
    FUZZ_CHECK(store->DatalogChannels == before.DatalogChannels);
    return 0;
  }
  // A completed read.
  const int count = store->DatalogRecordCount;
  FUZZ_CHECK(count == result.recordsRead && count == t->RecordsReceived());
  FUZZ_CHECK(count >= std::min(10, room) && count <= room && count <= DatalogStore::kSamples);
  if (run.onlyStandIn) FUZZ_CHECK(count == std::min(run.announced, room));
  FUZZ_CHECK(store->DatalogWriteIndex == count);
  FUZZ_CHECK(store->DatalogSampleTimeIndex == before.DatalogSampleTimeIndex);
  if (run.onlyStandIn) {
    for (int k = 0; k < count; ++k) {
      const Words w = fuzzsupport::RecordReply(k);
      FUZZ_CHECK(store->Sample(0, k) == w[2] && store->Sample(12, k) == w[9] && store->Sample(13, k) == w[10]);
    }
  }
  for (int c = 0; c < DatalogStore::kChannels; ++c)
    for (int k = count; k < DatalogStore::kSamples; k += 97) FUZZ_CHECK(store->Sample(c, k) == 0);
  *store = Pristine();
  return 0;
}
