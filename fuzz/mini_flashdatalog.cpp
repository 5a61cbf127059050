// The mini ECU flash datalog transfers (erase and configure, or read into
// the PC datalog) fed port bytes and timer ticks.
//
// Set-up bytes: bit 0 read (else erase), bit 1 the port does not open;
// then the erase's settings byte. Own events: 0 the user cancels; 1 a
// header arrives announcing the next input word minus one records, with
// the settings word after it; 2 the record the transfer waits for
// arrives; 3 a record of the index in the next input word arrives; 4
// erase started; 5 erase done arrives.
//
// Holds after every event (the PC datalog: at the end, as its changes
// stay):
// - a transfer that did not complete a read leaves the PC datalog exactly
//   as it was and never reports success; an erase never changes it;
// - a completed read took every record it announced, its count fits the
//   datalog, its samples are the records that came and nothing after them
//   changed; the settings it reports lie inside their lists or are -1;
// - the response time-out ends a running transfer with failure; a running
//   transfer has a timer running; an ended one has stopped its timers and
//   closed its port; a failure shows a warning saying what failed (a line
//   that never went quiet: the dialog's, from the failure text), a
//   success its information box.
// - the machine asks nothing of the port that the transfer base refuses:
//   no send before the line is quiet or on a closed port, no timer but its
//   own.
#include <algorithm>

#include "fuzz/TransferFuzz.h"
#include "mini/core/FlashDatalogConfig.h"

namespace {

using namespace mini;
using fuzzsupport::Event;
using fuzzsupport::Bytes;
using fuzzsupport::WireBytes;
using Host = fuzzsupport::TransferFuzzHost;
using Words = fuzzsupport::ReplyWords;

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

  int announced = -1;  // records the first header announced
  bool headerCame = false;
  bool onlyStandIn = true;  // every reply that came was the stand-in's own
  for (Event e = NextEvent(in, host.timers); e.kind != Event::End; e = NextEvent(in, host.timers)) {
    Bytes bytes;
    if (e.kind == Event::Bytes) {
      bytes = e.bytes;
      onlyStandIn = false;
    } else if (e.kind == Event::Timer) {
      if (e.timer < 0) continue;
      const bool running = !t.Finished();
      t.OnTimer(e.timer);
      if (running && e.timer == DatalogMemoryTransfer::kResponseTimer)
        FUZZ_CHECK(t.Outcome() == TransferOutcome::Failed);
    } else if (e.own == 0) {
      t.Cancel();
      FUZZ_CHECK(t.Finished());
    } else if (e.own == 1) {
      Words w = fuzzsupport::StatusReply(0x0401);
      w[1] = in.Word();
      w[2] = in.Word();
      bytes = WireBytes(w);
      if (host.portOpen && host.sends > 0 && !t.Finished() && !headerCame) {
        headerCame = true;
        announced = w[1] - 1;
      }
    } else if (e.own == 2) {
      bytes = WireBytes(fuzzsupport::RecordReply(t.RecordsReceived()));
    } else if (e.own == 3) {
      bytes = WireBytes(fuzzsupport::RecordReply(in.Word()));
    } else if (e.own == 4) {
      bytes = WireBytes(fuzzsupport::StatusReply(0x0201));
    } else if (e.own == 5) {
      bytes = WireBytes(fuzzsupport::StatusReply(0x0301));
    }
    if (!bytes.empty() && host.portOpen) t.OnBytes(bytes.data(), bytes.size());

    FUZZ_CHECK(t.RecordsReceived() >= 0 && t.RecordsReceived() <= std::max(t.RecordsToRead(), 0));
    FUZZ_CHECK(t.RecordsToRead() <= DatalogStore::kSamples);
    FUZZ_CHECK(t.ProgressPosition() >= 0 && t.ProgressPosition() <= t.ProgressMaximum());
    // An end says how it went: a warning after a failure (a line that
    // never went quiet too, with the failure text), information after a
    // success, nothing after a cancel.
    if (t.Outcome() == TransferOutcome::Failed)
      FUZZ_CHECK(t.Boxes().size() == 1 && !t.Boxes()[0].text.isEmpty() && !t.Boxes()[0].information &&
                 (!t.LineStayedBusy() || t.Boxes()[0].text == t.FailureText()));
    else if (t.Outcome() == TransferOutcome::Succeeded)
      FUZZ_CHECK(t.Boxes().size() == 1 && t.Boxes()[0].information);
    else
      FUZZ_CHECK(t.Boxes().empty());
    if (t.Finished()) {
      FUZZ_CHECK(!host.timers.AnyRunning());
      FUZZ_CHECK(!host.portOpen);
    } else {
      FUZZ_CHECK(host.timers.AnyRunning());
    }
    FUZZ_CHECK(t.RefusedRequests() == 0);
  }

  FUZZ_CHECK(SameScalars(*store, before));
  if (!read || !t.Succeeded()) {
    FUZZ_CHECK(store->Samples == before.Samples);
    return 0;
  }
  // A completed read.
  const int count = t.RecordsToRead();
  FUZZ_CHECK(count >= 10 && count <= DatalogStore::kSamples && t.RecordsReceived() == count);
  if (onlyStandIn) FUZZ_CHECK(count == std::min(announced, DatalogStore::kSamples));
  FUZZ_CHECK(t.RecordMaxIndex() >= -1 && t.RecordMaxIndex() < 5);
  FUZZ_CHECK(t.SampleTimeIndex() >= -1 && t.SampleTimeIndex() < 6);
  for (int c = 0; c < DatalogStore::kChannels; ++c) {
    if (onlyStandIn)
      for (int k = 0; k < count; ++k) FUZZ_CHECK(store->Sample(c, k) == fuzzsupport::RecordReply(k)[2 + c]);
    for (int k = count; k < DatalogStore::kSamples; ++k) FUZZ_CHECK(store->Sample(c, k) == before.Sample(c, k));
  }
  *store = Pristine();
  return 0;
}
