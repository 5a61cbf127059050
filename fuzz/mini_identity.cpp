// The mini link setup's identity search fed bytes and timer ticks through
// the link host, which scans the ports before its ticks.
//
// Set-up byte: bit 0 the port is fixed, bit 1 no port opens; the next byte
// is the first port index tried. Own events: 0 the search starts again
// (APPLY), 1 it stops (READ, CANCEL), 2 an identity answer arrives: 0x07,
// the next 13 input bytes, 0x55 0xAA, then the next 48 input bytes.
//
// Holds after every event:
// - the receive count stays inside the answer buffer and the port index
//   inside the port numbers;
// - an answer is shown at most once per search, and a shown answer holds
//   only serial characters, a known edition or none, and a version number;
// - while the search runs and has shown nothing, its timer runs.
#include <QRegularExpression>
#include <algorithm>

#include "fuzz/FuzzSupport.h"
#include "mini/core/IdentitySearch.h"

namespace {

using namespace mini;
using fuzzsupport::Event;

class Timers : public common::link::LinkTimers {
 public:
  fuzzsupport::FuzzTimers t;
  void SetTimer(int id, int ms) override { t.Set(id, ms); }
  void KillTimer(int id) override { t.Kill(id); }
};

bool IsSerialText(const QString& s) {
  return s.size() <= 11 && std::all_of(s.begin(), s.end(), [](QChar c) {
           return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z');
         });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzsupport::EnsureApplication();
  static const QRegularExpression edition(QStringLiteral("^(Edition \\d\\d)?$"));
  static const QRegularExpression version(QStringLiteral("^\\d{1,2}(\\.\\d)?$"));
  fuzzsupport::FuzzInput in(data, size);
  const std::uint8_t setup = in.Byte();
  const int portFixed = setup & 0x01;
  fuzzsupport::FuzzComm comm;
  comm.openPort = setup & 0x02 ? 0 : 1 + in.Byte() % 4;
  Timers timers;
  IdentitySearch search(portFixed);
  common::link::LinkHost link(comm, timers, search);
  search.ScanIndex() = in.Byte();
  int shown = 0;
  search.onIdentity = [&shown](const EcuIdentity& id) {
    ++shown;
    FUZZ_CHECK(IsSerialText(id.serial));
    FUZZ_CHECK(edition.match(id.model).hasMatch());
    FUZZ_CHECK(version.match(id.firmware).hasMatch());
  };
  bool running = true;
  link.Apply(search.Restart());

  for (Event e = NextEvent(in, timers.t); e.kind != Event::End; e = NextEvent(in, timers.t)) {
    if (e.kind == Event::Bytes) {
      comm.Deliver(e.bytes);
    } else if (e.kind == Event::Timer) {
      if (e.timer >= 0) link.OnTimer(e.timer);
    } else if (e.own == 0) {
      link.Apply(search.Restart());
      running = true;
      shown = 0;
    } else if (e.own == 1) {
      link.Apply(search.Stop());
      running = false;
    } else if (e.own == 2) {
      std::vector<std::uint8_t> answer = {0x07};
      const std::vector<std::uint8_t> head = in.Bytes(13);
      answer.insert(answer.end(), head.begin(), head.end());
      answer.resize(14);
      answer.push_back(0x55);
      answer.push_back(0xAA);
      const std::vector<std::uint8_t> tail = in.Bytes(48);
      answer.insert(answer.end(), tail.begin(), tail.end());
      comm.Deliver(answer);
    }

    FUZZ_CHECK(search.RxCount >= 0 && search.RxCount <= IdentitySearch::kPacketSize);
    FUZZ_CHECK(search.ScanIndex() >= 0 && search.ScanIndex() < 256);
    FUZZ_CHECK(shown <= 1);
    if (running && !search.IdentityShown) FUZZ_CHECK(timers.t.Running(IdentitySearch::kTimer));
  }
  return 0;
}
