// The mini transfers of all pages (read or send) and of one page (read or
// send), fed port bytes and timer ticks, with an ECU stand-in the fuzzer
// can let answer.
//
// Set-up bytes: bit 0 read (else send), bit 1 all pages (else one page),
// bit 2 the port does not open, bit 3 the frame holds page 23's words from
// an earlier read; then the page id of a one-page transfer, a salt for the
// stand-in's words and the four commit bytes. Own events: 0 the user
// cancels; 1 the stand-in answers the latest page request with its words;
// 2 'N' arrives; 3 '_' arrives; 4 the stand-in sends back the words the PC
// sent last; 5 the same with one word changed; 6 only the first (next
// input byte) words of the latest page request's answer arrive.
//
// Holds after every event (the image: at the end, as its changes stay):
// - a transfer that did not complete a read changes nothing in the
//   parameter image nor page 23's words, and a send never does;
// - a completed read changes the image only to what arrived: each page
//   read unpacked, in order, into the image as it was (and page 23's
//   words, for all pages, are those that arrived);
// - all pages are asked for in their order, each only after the one
//   before it completed; every request and read-back request goes out
//   right after the port's received bytes were dropped; a page sent carries the words of the image (page
//   23: those of the earlier read) and a send succeeds only with a commit
//   sent for every page;
// - the response time-out ends a running transfer with failure; a running
//   transfer has a timer running; an ended one has stopped its timers and
//   closed its port, and nothing is sent after its end;
// - a failed transfer, and only a failed one, shows a box saying what
//   failed.
// - the machine asks nothing of the port that the transfer base refuses:
//   no send before the line is quiet or on a closed port, no timer but its
//   own.
#include <algorithm>
#include <map>
#include <utility>

#include "fuzz/TransferFuzz.h"
#include "mini/core/EcuTransfer.h"
#include "mini/core/FrameModel.h"

namespace {

using namespace mini;
using fuzzsupport::Event;
using fuzzsupport::Bytes;
using fuzzsupport::WireBytes;

constexpr int kSequence[16] = {0, 1, 2, 7, 8, 9, 10, 17, 18, 19, 20, 21, 22, 23, 24, 25};
constexpr int kPageBytes = 2 * 808;

PageWords WordsFromBytes(const std::uint8_t* b) {
  PageWords w{};
  for (int i = 0; i < 808; ++i) w[i] = static_cast<std::uint16_t>(b[2 * i] | b[2 * i + 1] << 8);
  return w;
}

// The stand-in's words of a page.
PageWords StandInWords(int pageId, std::uint8_t salt) {
  PageWords w{};
  for (int i = 0; i < 808; ++i) w[i] = static_cast<std::uint16_t>((pageId * 977 + i * 31 + salt * 7919) % 65536);
  return w;
}

// What the PC sent, as the ECU sees it, and what it received, as the page
// exchanges take it: after a read request ('r' code 00 BA) the next 1616
// bytes are that page's words; bytes beyond them until the next request
// are nobody's.
struct Wire {
  const common::transfer::Transfer* transfer = nullptr;
  bool portOpen = false;
  std::vector<int> readRequests, writeRequests;  // page ids in order
  Bytes collecting;
  bool receiving = false;
  std::vector<std::pair<int, PageWords>> arrived;  // pages read, in order
  std::vector<std::pair<int, PageWords>> pagesSent;  // every page sent: its request's id, its words
  int commits = 0;
  PageCommitCode commit{};
  bool finishedSeen = false;
  bool purged = false;  // since the last send

  // A page request: 'r' (read) or 'R' (send), the page's code 0xA0 + id
  // (none for ids outside 0..33: -1 here), 00, BA.
  static bool IsRequest(const std::uint8_t* b, std::size_t n, std::uint8_t first) {
    return (n == 3 || n == 4) && b[0] == first && b[n - 2] == 0x00 && b[n - 1] == 0xBA;
  }
  static int PageOf(const std::uint8_t* b, std::size_t n) { return n == 4 ? b[1] - 0xA0 : -1; }

  void Sent(const std::uint8_t* b, std::size_t n) {
    FUZZ_CHECK(portOpen && transfer && !transfer->Finished());
    const bool wasPurged = std::exchange(purged, false);
    static constexpr std::uint8_t kReadBack[] = {0x62, 0xE1, 0xF2, 0xBA};
    if (IsRequest(b, n, 0x72) || IsRequest(b, n, 0x52) || (n == 4 && std::equal(b, b + 4, kReadBack)))
      FUZZ_CHECK(wasPurged);
    if (IsRequest(b, n, 0x72)) {
      readRequests.push_back(PageOf(b, n));
      collecting.clear();
      receiving = true;
    } else if (IsRequest(b, n, 0x52)) {
      writeRequests.push_back(PageOf(b, n));
    } else if (n == static_cast<std::size_t>(kPageBytes)) {
      pagesSent.push_back({writeRequests.empty() ? -2 : writeRequests.back(), WordsFromBytes(b)});
    } else if (n == 4 && std::equal(b, b + 4, commit.begin())) {
      ++commits;
    }
  }
  void Delivered(const Bytes& b) {
    if (!receiving) return;
    for (std::uint8_t x : b) {
      collecting.push_back(x);
      if (collecting.size() == static_cast<std::size_t>(kPageBytes)) {
        arrived.push_back({readRequests.back(), WordsFromBytes(collecting.data())});
        receiving = false;
        return;
      }
    }
  }
};

class Host : public TransferHost {
 public:
  Wire* wire = nullptr;
  bool opens = true;
  fuzzsupport::FuzzTimers timers;
  bool OpenPort(int, int) override {
    FUZZ_CHECK(!wire->portOpen);
    wire->portOpen = opens;
    return opens;
  }
  void ClosePort() override { wire->portOpen = false; }
  void Send(const std::uint8_t* b, std::size_t n) override { wire->Sent(b, n); }
  void Purge() override {
    FUZZ_CHECK(wire->portOpen);
    wire->purged = true;
  }
  void SetTimer(int id, int ms) override { timers.Set(id, ms); }
  void KillTimer(int id) override { timers.Kill(id); }
};

const ParameterImage& Pristine() {
  static ParameterImage* image = [] {
    auto* p = new ParameterImage;
    p->DefaultAll();
    return p;
  }();
  return *image;
}

PageWords EarlierPage23() {
  PageWords w{};
  for (int i = 0; i < 808; ++i) w[i] = static_cast<std::uint16_t>(40000 + i);
  return w;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzsupport::EnsureApplication();
  fuzzsupport::FuzzInput in(data, size);
  static FrameModel* frame = new FrameModel;
  frame->Image() = Pristine();
  const ParameterImage& before = Pristine();

  const std::uint8_t setup = in.Byte();
  const bool read = setup & 0x01, all = setup & 0x02;
  const bool hadPage23 = setup & 0x08;
  frame->Page23Words = hadPage23 ? std::optional<PageWords>(EarlierPage23()) : std::nullopt;
  const int pageId = static_cast<std::int8_t>(in.Byte());
  const std::uint8_t salt = in.Byte();
  Wire wire;
  wire.commit = {in.Byte(), in.Byte(), in.Byte(), in.Byte()};
  // A commit never reads as a request here.
  if (wire.commit[0] == 0x72 || wire.commit[0] == 0x52 || wire.commit[0] == 0x62) wire.commit[0] ^= 0x80;
  Host host;
  host.wire = &wire;
  host.opens = !(setup & 0x04);
  PageWords given{};
  for (int i = 0; i < 808; ++i) given[i] = static_cast<std::uint16_t>(i * 73 + pageId);

  std::unique_ptr<EcuTransfer> t;
  if (all)
    t = read ? std::unique_ptr<EcuTransfer>(AllPagesTransfer::Read(host, *frame, 1))
             : std::unique_ptr<EcuTransfer>(AllPagesTransfer::Write(host, *frame, 1, wire.commit));
  else if (read)
    t = std::make_unique<OnePageTransfer>(host, frame->Image(), pageId, 1, 19200);
  else
    t = std::make_unique<OnePageTransfer>(host, frame->Image(), pageId, given, wire.commit, 1, 19200);
  wire.transfer = t.get();
  t->Begin();

  auto latestRequest = [&]() -> int {
    const std::vector<int>& r = read ? wire.readRequests : wire.writeRequests;
    return r.empty() ? pageId : r.back() < 0 ? pageId : r.back();
  };
  size_t pagesChecked = 0;
  for (Event e = NextEvent(in, host.timers); e.kind != Event::End; e = NextEvent(in, host.timers)) {
    Bytes bytes;
    if (e.kind == Event::Bytes) {
      bytes = e.bytes;
    } else if (e.kind == Event::Timer) {
      if (e.timer < 0) continue;
      const bool running = !t->Finished();
      t->OnTimer(e.timer);
      if (running && e.timer == PageExchange::kResponseTimer) FUZZ_CHECK(t->Outcome() == TransferOutcome::Failed);
    } else if (e.own == 0) {
      t->Cancel();
      FUZZ_CHECK(t->Finished());
    } else if (e.own == 1) {
      bytes = WireBytes(StandInWords(latestRequest(), salt));
    } else if (e.own == 2) {
      bytes = {0x4E};
    } else if (e.own == 3) {
      bytes = {0x5F};
    } else if (e.own == 4 || e.own == 5) {
      if (!wire.pagesSent.empty()) {
        PageWords back = wire.pagesSent.back().second;
        if (e.own == 5) back[in.Word() % 808] ^= 1;
        bytes = WireBytes(back);
      }
    } else if (e.own == 6) {
      bytes = WireBytes(StandInWords(latestRequest(), salt));
      bytes.resize(2 * (in.Byte() % 808));
    }
    if (!bytes.empty() && wire.portOpen) {
      wire.Delivered(bytes);
      t->OnBytes(bytes.data(), bytes.size());
    }

    // Pages are asked for in their order, the next only once the one
    // before it arrived; a page sent carries the image's words.
    if (all) {
      const std::vector<int>& asked = read ? wire.readRequests : wire.writeRequests;
      size_t at = 0;
      for (int id : asked) {
        while (at < 16 && kSequence[at] != id) ++at;
        FUZZ_CHECK(at < 16);
        if (!read && id == 23) FUZZ_CHECK(hadPage23);
        ++at;
      }
      if (read) FUZZ_CHECK(wire.readRequests.size() <= wire.arrived.size() + 1);
    } else {
      FUZZ_CHECK(wire.readRequests.size() + wire.writeRequests.size() <= 1);
    }
    if (wire.pagesSent.size() > pagesChecked) {
      pagesChecked = wire.pagesSent.size();
      const auto& [id, words] = wire.pagesSent.back();
      FUZZ_CHECK(id != -2);
      const PageWords expected = !all ? given : id == 23 ? EarlierPage23() : PackPage(before, id);
      FUZZ_CHECK(words == expected);
    }
    // A failure says what failed; nothing else shows a box.
    const std::optional<TransferBox> box = t->ClosingBox();
    FUZZ_CHECK(box.has_value() == (t->Outcome() == TransferOutcome::Failed));
    if (box) FUZZ_CHECK(!box->text.isEmpty() && !box->title.isEmpty());
    FUZZ_CHECK(!t->Caption().isEmpty());
    if (t->Finished()) {
      FUZZ_CHECK(!host.timers.AnyRunning());
      FUZZ_CHECK(!wire.portOpen);
    } else {
      FUZZ_CHECK(host.timers.AnyRunning());
    }
    FUZZ_CHECK(t->RefusedRequests() == 0);
  }

  const bool readDone = read && t->Succeeded();
  if (!readDone) {
    FUZZ_CHECK(fuzzsupport::SameBytes(frame->Image(), before));
    FUZZ_CHECK(frame->Page23Words == (hadPage23 ? std::optional<PageWords>(EarlierPage23()) : std::nullopt));
  }
  if (!t->Succeeded()) return 0;
  if (read) {
    const size_t pages = all ? 16 : 1;
    FUZZ_CHECK(wire.arrived.size() == pages && wire.readRequests.size() == pages);
    ParameterImage expected = before;
    for (size_t k = 0; k < pages; ++k) {
      const auto& [id, words] = wire.arrived[k];
      FUZZ_CHECK(id == (all ? kSequence[k] : (pageId >= 0 && pageId <= 33 ? pageId : -1)));
      UnpackPage(expected, all ? id : pageId, words);
      if (all && id == 23) FUZZ_CHECK(frame->Page23Words == words);
    }
    FUZZ_CHECK(fuzzsupport::SameBytes(frame->Image(), expected));
  } else {
    const int pages = all ? (hadPage23 ? 16 : 15) : 1;
    FUZZ_CHECK(static_cast<int>(wire.writeRequests.size()) == pages);
    FUZZ_CHECK(wire.commits >= pages);
  }
  return 0;
}
