// The v9 ECU datalog memory transfers (erase and configure, or read into
// the PC datalog) fed port bytes and timer ticks.
//
// Set-up bytes: bit 0 read (else erase), bit 1 the port does not open,
// bits 2..3 the datalog's room for a read (0: 10 + the next byte % 64
// records, 1: all of it, 2: none, 3: the next byte times 1024); then the
// erase's two settings.
// Own events: 0 the user cancels; 1 a header arrives announcing the next
// input word minus one records, with the settings byte after it; 2 the
// record the transfer waits for arrives; 3 a record of the index in the
// next input word arrives; 4 erase started; 5 erase done arrives.
//
// Holds after every event (the PC datalog: at the end, as its changes
// stay):
// - a transfer that did not complete a read leaves the PC datalog exactly
//   as it was and never reports success; an erase never changes it;
// - a completed read keeps its count inside the datalog and inside the
//   room it was given, takes exactly the records that came (no more than
//   announced), zeroes the samples after them, and leaves the PC datalog's
//   sample time as it was (the setup dialog takes the ECU's on OK); the
//   settings it reports lie inside their lists or are -1;
// - the response time-out ends a running transfer with failure; a started
//   transfer that is running has a timer running; an ended one has
//   stopped its timers and closed its port; a failure shows its message,
//   a success ends with its information box.
// - the machine asks nothing of the port that the transfer base refuses:
//   no send before the line is quiet or on a closed port, no timer but its
//   own.
#include <algorithm>

#include "fuzz/TransferFuzz.h"
#include "v9/core/DatalogMemoryConfig.h"

namespace {

using namespace v9;
using fuzzsupport::Event;
using fuzzsupport::Bytes;
using fuzzsupport::WireBytes;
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

  int announced = -1;        // records the first header announced
  bool headerCame = false;
  bool onlyStandIn = true;  // every reply that came was the stand-in's own
  for (Event e = NextEvent(in, host.timers); e.kind != Event::End; e = NextEvent(in, host.timers)) {
    Bytes bytes;
    if (e.kind == Event::Bytes) {
      bytes = e.bytes;
      onlyStandIn = false;
    } else if (e.kind == Event::Timer) {
      if (e.timer < 0) continue;
      const bool running = !t->Finished();
      t->OnTimer(e.timer);
      if (running && e.timer == DatalogMemoryTransfer::kResponseTimer)
        FUZZ_CHECK(t->Outcome() == TransferOutcome::Failed);
    } else if (e.own == 0) {
      t->Cancel();
      FUZZ_CHECK(t->Finished());
    } else if (e.own == 1) {
      Words w = fuzzsupport::StatusReply(0x0401);
      w[1] = in.Word();
      w[2] = in.Word();
      bytes = WireBytes(w);
      if (host.portOpen && host.sends > 0 && !t->Finished() && !headerCame) {
        headerCame = true;
        announced = w[1] - 1;
      }
    } else if (e.own == 2) {
      bytes = WireBytes(fuzzsupport::RecordReply(t->RecordsReceived()));
    } else if (e.own == 3) {
      bytes = WireBytes(fuzzsupport::RecordReply(in.Word()));
    } else if (e.own == 4) {
      bytes = WireBytes(fuzzsupport::StatusReply(0x0201));
    } else if (e.own == 5) {
      bytes = WireBytes(fuzzsupport::StatusReply(0x0301));
    }
    if (!bytes.empty() && host.portOpen) t->OnBytes(bytes.data(), bytes.size());

    FUZZ_CHECK(t->RecordsReceived() >= 0 && t->RecordsReceived() <= std::max(room, 0));
    FUZZ_CHECK(t->ProgressPosition() >= 0 && t->ProgressPosition() <= t->ProgressMaximum());
    // An end says how it went: a failure its message (a line that never
    // went quiet too), a success its information box last.
    if (t->Outcome() == TransferOutcome::Failed)
      FUZZ_CHECK(!t->FailureText().isEmpty() && !t->Boxes().empty() && !t->Boxes().back().information &&
                 (!t->LineStayedBusy() || t->Boxes().back().text == t->FailureText()));
    else if (t->Succeeded())
      FUZZ_CHECK(!t->Boxes().empty() && t->Boxes().back().information);
    else
      FUZZ_CHECK(t->Boxes().empty());
    if (t->Finished()) {
      FUZZ_CHECK(!host.timers.AnyRunning());
      FUZZ_CHECK(!host.portOpen);
    } else if (e.kind != Event::End) {
      FUZZ_CHECK(host.timers.AnyRunning());
    }
    FUZZ_CHECK(t->RefusedRequests() == 0);
  }

  const DatalogMemoryResult result = t->Result();
  FUZZ_CHECK(result.recordMaxIndex >= -1 && result.recordMaxIndex < 5);
  FUZZ_CHECK(result.sampleTimeIndex >= -1 && result.sampleTimeIndex < 6);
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
  if (onlyStandIn) FUZZ_CHECK(count == std::min(announced, room));
  FUZZ_CHECK(store->DatalogWriteIndex == count);
  FUZZ_CHECK(store->DatalogSampleTimeIndex == before.DatalogSampleTimeIndex);
  if (onlyStandIn) {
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
