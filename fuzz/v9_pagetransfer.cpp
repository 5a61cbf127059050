// The v9 page transfers (one page or all 18, written or read) fed bytes and
// timer ticks, with an ECU stand-in the fuzzer can let answer.
//
// Set-up byte: bit 0 read (else write), bit 1 all pages, bit 2 the port
// does not open, bit 3 no link (LinkMode 0); the next byte picks the page
// of a one-page transfer. Own events: 0 the user cancels; 1 the ECU
// stand-in answers everything the PC sent since it last answered; 2..7 the
// stand-in takes one of its failure modes (2: none).
//
// Holds after every event (the image: at the end, as its changes stay):
// - until a transfer succeeds, the parameter image and the switches are as
//   they were; a write never changes them;
// - a write succeeds only after a commit frame per page went out, a read
//   only after every block of every page was acknowledged;
// - a running transfer that is not idle has a timer running (it cannot
//   hang); a finished one has none and its port is closed.
// - the machine asks nothing of the port that the transfer base refuses:
//   no send before the line is quiet or on a closed port, no timer but its
//   own.
#include <algorithm>

#include "fuzz/FuzzSupport.h"
#include "v9/core/Defaults.h"
#include "tools/ecu9emu/EcuPageStore.h"
#include "v9/core/PageTransfer.h"
#include "tests/support/LinkFlagWriter.h"

namespace {

using namespace v9;
using fuzzsupport::Event;

class Host : public TransferHost {
 public:
  bool opens = true;
  bool portOpen = false;
  fuzzsupport::FuzzTimers timers;
  std::vector<std::uint8_t> sent;     // every byte sent
  std::vector<std::uint8_t> pending;  // sent since the stand-in last answered

  bool OpenPort(int, int) override {
    portOpen = opens;
    return portOpen;
  }
  void ClosePort() override { portOpen = false; }
  void Send(const std::uint8_t* bytes, std::size_t count) override {
    if (sent.size() < (1u << 20)) sent.insert(sent.end(), bytes, bytes + count);
    if (portOpen && pending.size() < (1u << 16)) pending.insert(pending.end(), bytes, bytes + count);
  }
  void Purge() override {}  // bytes go to the machine as the fuzzer gives them
  void SetTimer(int id, int ms) override { timers.Set(id, ms); }
  void KillTimer(int id) override { timers.Kill(id); }
};

// The frames of the PC in what it sent with this command and trailer.
int CountFrames(const std::vector<std::uint8_t>& sent, std::uint8_t command, std::uint8_t trailer) {
  int n = 0;
  for (size_t i = 0; i + 64 <= sent.size(); i += 64)
    if (sent[i] == 0x01 && sent[i + 1] == command && sent[i + 63] == trailer) ++n;
  return n;
}

// The frame every input starts from: the defaults.
const FrameModel& PristineFrame() {
  static const FrameModel* pristine = [] {
    auto* f = new FrameModel;
    ResetAllDefaults(*f);
    return f;
  }();
  return *pristine;
}

FrameModel& FreshFrame() {
  static FrameModel* frame = new FrameModel;
  return fuzzsupport::RemakeAs(*frame, PristineFrame());
}

// The ECU stand-in's 18 pages, made once.
const ecu9emu::EcuPageStore& PristineEcu() {
  static const ecu9emu::EcuPageStore* ecu = [] {
    auto* e = new ecu9emu::EcuPageStore;
    for (int p = 0; p < kPageCount; ++p) {
      PageWords words;
      for (int i = 0; i < kPageWords; ++i) words[i] = static_cast<std::uint16_t>((p * 977 + i * 31) % 50000);
      e->SetPage(p, words);
    }
    return e;
  }();
  return *ecu;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzsupport::EnsureApplication();
  fuzzsupport::FuzzInput in(data, size);
  FrameModel& frame = FreshFrame();

  const std::uint8_t setup = in.Byte();
  const bool read = setup & 0x01, all = setup & 0x02;
  const int page = in.Byte() % kPageCount;
  Host host;
  host.opens = !(setup & 0x04);
  testsupport::SetLinkFlag(frame.LinkMode, setup & 0x08 ? 0 : 1);
  frame.PortIndex = 0;
  frame.BaudRate = 19200;

  ecu9emu::EcuPageStore ecu = PristineEcu();

  std::unique_ptr<PageTransfer> transfer =
      read ? (all ? PageTransfer::ReadAllPages(host, frame) : PageTransfer::ReadPage(host, frame, page))
           : (all ? PageTransfer::WriteAllPages(host, frame) : PageTransfer::WritePage(host, frame, page));
  const int pages = all ? kPageCount : 1;
  transfer->Begin();

  for (Event e = NextEvent(in, host.timers); e.kind != Event::End; e = NextEvent(in, host.timers)) {
    switch (e.kind) {
      case Event::Bytes:
        transfer->OnBytes(e.bytes.data(), e.bytes.size());
        break;
      case Event::Timer:
        if (e.timer >= 0) transfer->OnTimer(e.timer);
        break;
      case Event::Own:
        if (e.own == 0) {
          transfer->Cancel();
        } else if (e.own == 1) {
          const std::vector<std::uint8_t> asked = std::exchange(host.pending, {});
          const std::vector<std::uint8_t> answer = ecu.OnBytes(asked.data(), asked.size());
          if (!answer.empty()) transfer->OnBytes(answer.data(), answer.size());
        } else if (e.own <= 7) {
          ecu.SetFault(static_cast<ecu9emu::EcuPageFault>(e.own - 2), page, in.Byte() % 30);
        }
        break;
      case Event::End:
        break;
    }

    if (transfer->Succeeded()) {
      if (read)
        FUZZ_CHECK(CountFrames(host.sent, 0x06, 0xB8) >= 28 * pages);
      else
        FUZZ_CHECK(CountFrames(host.sent, 0x04, 0xA8) >= pages);
    }
    if (transfer->Finished()) {
      FUZZ_CHECK(!host.timers.AnyRunning());
      FUZZ_CHECK(!host.portOpen);
    } else if (!transfer->Idle()) {
      FUZZ_CHECK(host.timers.AnyRunning());
    }
    FUZZ_CHECK(transfer->RefusedRequests() == 0);
  }
  // The image changes stay: one look at the end sees them all. The frame
  // started as the pristine one (its bytes compared whole: the fuzzer
  // traces every comparison of a field by field one).
  if (!transfer->Succeeded() || !read) {
    FUZZ_CHECK(fuzzsupport::SameBytes(frame.Image(), PristineFrame().Image()));
    FUZZ_CHECK(fuzzsupport::SameBytes(frame.ProcessEnableFlags, PristineFrame().ProcessEnableFlags));
  }
  return 0;
}
