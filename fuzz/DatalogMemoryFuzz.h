#pragma once
// What the datalog memory targets share: the events of an exchange with the
// shared machine, in either program's configuration, and what holds after
// each of them whatever the configuration.
//
// Own events: 0 the user cancels; 1 a header arrives announcing the next
// input word minus one records, with the settings word after it; 2 the
// record the transfer waits for arrives; 3 a record of the index in the
// next input word arrives; 4 erase started; 5 erase done arrives.
//
// Holds after every event:
// - no more records are taken than the read's room allows, nor than the
//   header announced;
// - the response time-out ends a running transfer with failure; a running
//   transfer has a timer running; an ended one has stopped its timers and
//   closed its port; a failure shows one warning saying what failed (a line
//   that never went quiet: its failure text), a success ends with its
//   information box (after a warning of a cut read where the configuration
//   warns of one), a cancel with none;
// - the machine asks nothing of the port that the transfer base refuses:
//   no send before the line is quiet or on a closed port, no timer but its
//   own;
// and at the end the settings it reports lie inside their lists or are -1.
#include <algorithm>

#include "common/transfer/DatalogMemoryTransfer.h"
#include "fuzz/TransferFuzz.h"

namespace fuzzsupport {

// What the events brought, for the program's checks of its datalog.
struct DatalogMemoryRun {
  int announced = -1;       // records the first header announced
  bool onlyStandIn = true;  // every reply that came was the stand-in's own
};

// Feeds `t` on `host` the input's events until it ends; a read has room
// for `room` records.
inline DatalogMemoryRun FeedDatalogMemory(FuzzInput& in, TransferFuzzHost& host,
                                          common::transfer::DatalogMemoryTransfer& t, int room,
                                          bool warnsWhenCut) {
  using common::transfer::DatalogMemoryTransfer;
  using common::transfer::TransferOutcome;
  DatalogMemoryRun run;
  bool headerCame = false;
  for (Event e = NextEvent(in, host.timers); e.kind != Event::End; e = NextEvent(in, host.timers)) {
    Bytes bytes;
    if (e.kind == Event::Bytes) {
      bytes = e.bytes;
      run.onlyStandIn = false;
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
      ReplyWords w = StatusReply(0x0401);
      w[1] = in.Word();
      w[2] = in.Word();
      bytes = WireBytes(w);
      if (host.portOpen && host.sends > 0 && !t.Finished() && !headerCame) {
        headerCame = true;
        run.announced = w[1] - 1;
      }
    } else if (e.own == 2) {
      bytes = WireBytes(RecordReply(t.RecordsReceived()));
    } else if (e.own == 3) {
      bytes = WireBytes(RecordReply(in.Word()));
    } else if (e.own == 4) {
      bytes = WireBytes(StatusReply(0x0201));
    } else if (e.own == 5) {
      bytes = WireBytes(StatusReply(0x0301));
    }
    if (!bytes.empty() && host.portOpen) t.OnBytes(bytes.data(), bytes.size());

    FUZZ_CHECK(t.RecordsReceived() >= 0 && t.RecordsReceived() <= std::max(t.RecordsToRead(), 0));
    FUZZ_CHECK(t.RecordsToRead() <= std::max(room, 0));
    FUZZ_CHECK(t.ProgressPosition() >= 0 && t.ProgressPosition() <= t.ProgressMaximum());
    const auto& boxes = t.Boxes();
    if (t.Outcome() == TransferOutcome::Failed)
      FUZZ_CHECK(boxes.size() == 1 && !t.FailureText().isEmpty() && !boxes[0].text.isEmpty() &&
                 !boxes[0].information && (!t.LineStayedBusy() || boxes[0].text == t.FailureText()));
    else if (t.Succeeded())
      FUZZ_CHECK(!boxes.empty() && boxes.size() <= (warnsWhenCut ? 2u : 1u) && boxes.back().information &&
                 (boxes.size() == 1 || !boxes[0].information));
    else
      FUZZ_CHECK(boxes.empty());
    if (t.Finished()) {
      FUZZ_CHECK(!host.timers.AnyRunning());
      FUZZ_CHECK(!host.portOpen);
    } else {
      FUZZ_CHECK(host.timers.AnyRunning());
    }
    FUZZ_CHECK(t.RefusedRequests() == 0);
  }
  const common::datalog::MemoryRead result = t.Result();
  FUZZ_CHECK(result.recordMaxIndex >= -1 && result.recordMaxIndex < 5);
  FUZZ_CHECK(result.sampleTimeIndex >= -1 && result.sampleTimeIndex < 6);
  return run;
}

}  // namespace fuzzsupport
