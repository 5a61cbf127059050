// The mini ECU flash datalog transfers (erase and configure, or read into
// the PC datalog) fed port bytes and timer ticks: the events and what holds
// after each are the shared machine's (fuzz/DatalogMemoryFuzz.h); this
// target sets up the program's configuration and checks its datalog.
//
// Set-up bytes: bit 0 read (else erase), bit 1 the port does not open;
// then the erase's settings byte.
//
// Holds at the end (the PC datalog's changes stay):
// - a transfer that did not complete a read leaves the PC datalog exactly
//   as it was and never reports success; an erase never changes it;
// - a completed read took every record it announced, its count fits the
//   datalog, its samples are the records that came and nothing after them
//   changed; the settings it reports lie inside their lists or are -1.
#include <algorithm>

#include "fuzz/DatalogMemoryFuzz.h"
#include "mini/core/FlashDatalogConfig.h"

namespace {

using namespace mini;
using Host = fuzzsupport::TransferFuzzHost;

// A PC datalog with something in every place.
DatalogStore& Pristine() {
  static DatalogStore* store = [] {
    auto* s = new DatalogStore;
    std::int32_t* samples = s->Samples.data();
    for (size_t i = 0; i < s->Samples.size(); ++i) samples[i] = static_cast<std::int32_t>(i * 2654435761u >> 7) | 1;
    s->RecordCount = 1234;
    s->TimeStep = 0.2f;
    s->Cursor = 17;
    s->RecordsFitting = 300;
    s->GraphHeight = 200;
    return s;
  }();
  return *store;
}

bool SameScalars(const DatalogStore& a, const DatalogStore& b) {
  return a.RecordCount == b.RecordCount && a.TimeStep == b.TimeStep && a.Cursor == b.Cursor &&
         a.RecordsFitting == b.RecordsFitting && a.GraphHeight == b.GraphHeight;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzsupport::EnsureApplication();
  fuzzsupport::FuzzInput in(data, size);
  const DatalogStore& before = Pristine();
  static DatalogStore* store = new DatalogStore(Pristine());

  const std::uint8_t setup = in.Byte();
  const bool read = setup & 0x01;
  const std::uint8_t settings = in.Byte();
  Host host;
  host.opens = !(setup & 0x02);
  DatalogMemoryTransfer t(host, FlashDatalogExchange(*store, 19200),
                          read ? MemoryOperation::Read : MemoryOperation::EraseConfig,
                          {settings >> 4, settings & 0x0F}, 1);
  host.transfer = &t;
  t.Begin();

  const fuzzsupport::DatalogMemoryRun run =
      fuzzsupport::FeedDatalogMemory(in, host, t, DatalogStore::kSamples, false);

  FUZZ_CHECK(SameScalars(*store, before));
  if (!read || !t.Succeeded()) {
    FUZZ_CHECK(store->Samples == before.Samples);
    return 0;
  }
  // A completed read.
  const int count = t.RecordsToRead();
  FUZZ_CHECK(count >= 10 && count <= DatalogStore::kSamples && t.RecordsReceived() == count);
  if (run.onlyStandIn) FUZZ_CHECK(count == std::min(run.announced, DatalogStore::kSamples));
  FUZZ_CHECK(t.RecordMaxIndex() >= -1 && t.RecordMaxIndex() < 5);
  FUZZ_CHECK(t.SampleTimeIndex() >= -1 && t.SampleTimeIndex() < 6);
  for (int c = 0; c < DatalogStore::kChannels; ++c) {
    if (run.onlyStandIn)
      for (int k = 0; k < count; ++k) FUZZ_CHECK(store->Sample(c, k) == fuzzsupport::RecordReply(k)[2 + c]);
    for (int k = count; k < DatalogStore::kSamples; ++k) FUZZ_CHECK(store->Sample(c, k) == before.Sample(c, k));
  }
  *store = Pristine();
  return 0;
}
