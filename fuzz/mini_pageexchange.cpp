// The mini one-page exchange (read or write) fed bytes and timer ticks.
//
// Set-up bytes: bit 0 read (else write), bit 1 a write of words as they
// stand; the page id (any, ids without a layout included). Own events: 0
// the ECU's 808 words arrive (a pattern), 1 the words the PC sent come
// back (a faithful read-back), 2 'N' arrives, 3 '_' arrives.
//
// Holds after every event (the image: at the end, as its changes stay):
// - until a read is done, the image is as it was; a write never changes it;
// - a read is done only after 808 words arrived, a write only with the
//   commit as the last bytes it sent and a read-back equal to the page;
// - a running exchange has a timer running (it cannot hang); a finished
//   one has stopped them all.
#include <algorithm>

#include "fuzz/FuzzSupport.h"
#include "fuzz/TransferFuzz.h"
#include "mini/core/PageExchange.h"

namespace {

using namespace mini;
using fuzzsupport::Event;

ParameterImage& Pristine() {
  static ParameterImage* image = [] {
    auto* p = new ParameterImage;
    p->DefaultAll();
    return p;
  }();
  return *image;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzsupport::FuzzInput in(data, size);
  static ParameterImage* image = new ParameterImage;
  *image = Pristine();
  const ParameterImage& before = Pristine();

  const std::uint8_t setup = in.Byte();
  const bool read = setup & 0x01;
  const int pageId = static_cast<std::int8_t>(in.Byte());
  PageWords given{};
  for (int i = 0; i < kPageWordCount; ++i) given[i] = static_cast<std::uint16_t>(i * 73 + pageId);
  // Any commit code: the machine must send back the one it was given.
  const PageCommitCode commit{in.Byte(), in.Byte(), in.Byte(), in.Byte()};
  std::unique_ptr<PageExchange> exchange;
  if (read)
    exchange = std::make_unique<PageExchange>(*image, pageId);
  else if (setup & 0x02)
    exchange = std::make_unique<PageExchange>(*image, pageId, given, commit);
  else
    exchange = std::make_unique<PageExchange>(*image, pageId, commit);

  fuzzsupport::FuzzTimers timers;
  fuzzsupport::Bytes givenBytes;  // made when the words first arrive
  std::vector<std::uint8_t> sent;
  bool fullPageArrived = false;
  auto apply = [&](const PageExchange::Actions& a) {
    for (int id : a.killTimers) timers.Kill(id);
    for (auto [id, ms] : a.setTimers) timers.Set(id, ms);
    sent.insert(sent.end(), a.send.begin(), a.send.end());
    if (sent.size() > (1u << 20)) sent.erase(sent.begin(), sent.end() - 4);
  };
  apply(exchange->Begin());

  // The bytes of an event are looked at where they are, not copied: a
  // page's 1,616 bytes come often.
  static const std::uint8_t kGoOn = 0x4E, kFull = 0x5F;
  fuzzsupport::Bytes sentBack;
  for (Event e = NextEvent(in, timers); e.kind != Event::End; e = NextEvent(in, timers)) {
    const std::uint8_t* bytes = nullptr;
    std::size_t count = 0;
    if (e.kind == Event::Bytes) {
      bytes = e.bytes.data(), count = e.bytes.size();
    } else if (e.kind == Event::Timer) {
      if (e.timer >= 0) apply(exchange->OnTimer(e.timer));
    } else if (e.own == 0) {
      if (givenBytes.empty()) givenBytes = fuzzsupport::WireBytes(given);
      bytes = givenBytes.data(), count = givenBytes.size();
    } else if (e.own == 1) {
      sentBack = fuzzsupport::WireBytes(exchange->Sent());
      bytes = sentBack.data(), count = sentBack.size();
    } else if (e.own == 2) {
      bytes = &kGoOn, count = 1;
    } else if (e.own == 3) {
      bytes = &kFull, count = 1;
    }
    if (count > 0) {
      const bool wasRunning = !exchange->Finished();
      apply(exchange->OnBytes(bytes, count));
      if (wasRunning && exchange->WordIndex() == kPageWordCount) fullPageArrived = true;
    }

    const bool done = exchange->Result() == PageExchange::Outcome::Done;
    if (done) {
      FUZZ_CHECK(fullPageArrived);
      if (!read) {
        FUZZ_CHECK(sent.size() >= 4 && std::equal(commit.begin(), commit.end(), sent.end() - 4));
        FUZZ_CHECK(exchange->Received() == exchange->Sent());
      }
    }
    if (exchange->Finished())
      FUZZ_CHECK(!timers.AnyRunning());
    else
      FUZZ_CHECK(timers.AnyRunning());
  }
  // The image changes stay: one look at the end sees them all.
  if (!read || exchange->Result() != PageExchange::Outcome::Done)
    FUZZ_CHECK(fuzzsupport::SameBytes(*image, before));
  return 0;
}
