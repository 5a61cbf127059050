#pragma once
// What the two bootloader targets share: the firmware update sequence on a
// host that checks every byte it is asked to send, fed by an event script
// (FuzzSupport.h) with the replies of a program's bootloader.
//
// Set-up bytes: the records the update sends (any of 0..71; the file
// supplies 64 of them, so a larger count must be refused); the port that
// opens (low 7 bits, 0: none; bit 7 set: 256 ports are searched, else 8).
// Own events:
//   0 the user closes the dialog;  1 the user confirms the update;
//   2 the port list changes (the port that opened goes, or comes back);
//   3 the bootloader's identity reply arrives;
//   4 its erase-started reply;     5 its acknowledgement (also erase done);
//   6 a reply of another kind (the next input byte picks it);
//   7 the dialog begins again.
//
// Holds after every event:
// - nothing is sent once the sequence ended, nor on a closed port;
// - records go out in order, each once, none past the count, and each
//   only after an acknowledgement came since the one before it (the first
//   after erase done); success only once every record was acknowledged;
// - the answer time-out ends a running update with failure; an update
//   under way always has a timer running (it cannot hang);
// - an ended sequence has stopped its timers and closed its port;
// - the update starts only from a found bootloader and a count the file
//   supplies, and sends nothing when it does not start.
// - the machine asks nothing of the port that the transfer base refuses:
//   no send before the line is quiet or on a closed port, no timer but its
//   own.
#include <algorithm>
#include <functional>

#include "common/firmware/BootSequence.h"
#include "fuzz/FuzzSupport.h"

namespace bootfuzz {

using Bytes = std::vector<std::uint8_t>;
using fuzzsupport::Event;

constexpr int kSupplied = 64;

// What a target tells of its bootloader.
struct Bootloader {
  const common::firmware::BootProtocol* protocol = nullptr;
  Bytes identity, eraseStarted, ack;
  std::function<Bytes(std::uint8_t kind)> other;
  // The 64 bytes are an acknowledgement, by the wire's own rules.
  std::function<bool(const std::uint8_t*)> isAck;
};

// Record k of the file: its own first bytes, so every send can be told.
inline common::firmware::Record RecordOf(int k) {
  common::firmware::Record r{};
  r[0] = 0x5A;
  r[1] = static_cast<std::uint8_t>(k);
  for (int i = 2; i < common::firmware::kRecordSize; ++i) r[i] = static_cast<std::uint8_t>(k * 7 + i);
  return r;
}

inline const common::firmware::FirmwareRecords& Records() {
  static const common::firmware::FirmwareRecords* records = [] {
    auto* r = new common::firmware::FirmwareRecords;
    for (int k = 0; k < kSupplied; ++k) r->Store(k, RecordOf(k));
    return r;
  }();
  return *records;
}

class Host : public common::transfer::TransferHost {
 public:
  const Bootloader* boot = nullptr;
  const common::firmware::BootSequence* seq = nullptr;
  int portCount = 8;
  int opens = 0;  // the port that opens (0: none)
  bool portOpen = false;
  fuzzsupport::FuzzTimers timers;
  int recordCount = 0;
  int recordsSent = 0;
  // Since the erase request or the last record: an acknowledgement
  // arrived, and the latest bytes (one short of a reply).
  bool ackSince = false;
  Bytes tail;

  bool OpenPort(int portNumber, int) override {
    FUZZ_CHECK(portNumber >= 1 && portNumber <= portCount);
    FUZZ_CHECK(!portOpen);
    portOpen = opens != 0 && portNumber == opens;
    return portOpen;
  }
  void ClosePort() override { portOpen = false; }
  int PortCount() const override { return portCount; }
  void Purge() override {}  // bytes go to the machine as the fuzzer gives them
  void Send(const std::uint8_t* bytes, std::size_t count) override {
    FUZZ_CHECK(seq && !seq->Finished());
    FUZZ_CHECK(portOpen);
    if (count == static_cast<std::size_t>(common::firmware::kRecordSize) && bytes[0] == 0x5A) {
      const int k = bytes[1];
      FUZZ_CHECK(std::equal(bytes, bytes + count, RecordOf(k).begin()));
      FUZZ_CHECK(k == recordsSent && k < recordCount);
      FUZZ_CHECK(AckSince());
      ++recordsSent;
      Restart();
      return;
    }
    const Bytes b(bytes, bytes + count);
    if (b == boot->protocol->EraseRequest()) Restart();
  }
  void SetTimer(int id, int ms) override { timers.Set(id, ms); }
  void KillTimer(int id) override { timers.Kill(id); }

  void Arrived(const Bytes& b) {
    tail.insert(tail.end(), b.begin(), b.end());
    for (std::size_t i = 0; i + common::firmware::kRecordSize <= tail.size() && !ackSince; ++i)
      if (boot->isAck(tail.data() + i)) ackSince = true;
    if (tail.size() >= common::firmware::kRecordSize) tail.erase(tail.begin(), tail.end() - (common::firmware::kRecordSize - 1));
  }
  bool AckSince() const { return ackSince; }
  void Restart() {
    ackSince = false;
    tail.clear();
  }
};

inline int Run(const Bootloader& boot, const std::uint8_t* data, std::size_t size) {
  using common::firmware::BootPhase;
  fuzzsupport::EnsureApplication();
  fuzzsupport::FuzzInput in(data, size);
  const int recordCount = in.Byte() % 72;
  const std::uint8_t port = in.Byte();

  Host host;
  host.boot = &boot;
  host.recordCount = recordCount;
  host.portCount = port & 0x80 ? 256 : 8;
  const int opens = (port & 0x7F) == 0 ? 0 : 1 + ((port & 0x7F) - 1) % host.portCount;
  host.opens = opens;
  common::firmware::BootSettings settings;
  settings.recordCount = recordCount;
  common::firmware::BootSequence seq(host, *boot.protocol, Records(), settings,
                             {"ready", "found", "erase", "erase start", "erase success", "%d %d"});
  host.seq = &seq;
  seq.Begin();

  auto deliver = [&](const Bytes& b) {
    host.Arrived(b);
    seq.OnBytes(b.data(), b.size());
  };
  for (Event e = NextEvent(in, host.timers); e.kind != Event::End; e = NextEvent(in, host.timers)) {
    const BootPhase phaseBefore = seq.Phase();
    if (e.kind == Event::Bytes) {
      if (host.portOpen) deliver(e.bytes);
    } else if (e.kind == Event::Timer) {
      if (e.timer < 0) continue;
      const bool running = !seq.Finished();
      seq.OnTimer(e.timer);
      if (running && e.timer == common::firmware::BootSequence::kAnswerTimer) FUZZ_CHECK(seq.Phase() == BootPhase::Failed);
    } else if (e.own == 0) {
      seq.Cancel();
      FUZZ_CHECK(seq.Finished());
    } else if (e.own == 1) {
      const int sendsBefore = host.recordsSent;
      const bool started = seq.StartUpdate();
      if (started) {
        FUZZ_CHECK(phaseBefore == BootPhase::Found);
        FUZZ_CHECK(recordCount >= 1 && recordCount <= kSupplied);
      } else {
        FUZZ_CHECK(seq.Phase() == phaseBefore);
      }
      FUZZ_CHECK(host.recordsSent == sendsBefore);
    } else if (e.own == 2) {
      host.opens = host.opens ? 0 : opens;
    } else if (e.own >= 3 && e.own <= 6 && host.portOpen) {
      deliver(e.own == 3   ? boot.identity
              : e.own == 4 ? boot.eraseStarted
              : e.own == 5 ? boot.ack
                           : boot.other(in.Byte()));
    } else if (e.own == 7) {
      seq.Begin();
    }

    FUZZ_CHECK(seq.Acknowledged() <= host.recordsSent);
    FUZZ_CHECK(host.recordsSent <= std::max(recordCount, 0));
    if (seq.Phase() == BootPhase::Succeeded) {
      FUZZ_CHECK(host.recordsSent == recordCount && seq.Acknowledged() == recordCount);
      FUZZ_CHECK(phaseBefore == BootPhase::Succeeded || host.AckSince());
    }
    if (seq.Finished()) {
      FUZZ_CHECK(!host.timers.AnyRunning());
      FUZZ_CHECK(!host.portOpen);
    } else if (seq.Phase() != BootPhase::Found) {
      FUZZ_CHECK(host.timers.AnyRunning());
    }
    FUZZ_CHECK(seq.RefusedRequests() == 0);
  }
  return 0;
}

}  // namespace bootfuzz
