// The mini link setup's identity search fed bytes and timer ticks on a
// transfer host whose port opens at one number.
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
// - while the search runs and has shown nothing, its timer runs; a line
//   that never went quiet stops it with the port closed, and says so;
// - nothing is sent while the line is waited on.
// - the machine asks nothing of the port that the transfer base refuses:
//   no send before the line is quiet or on a closed port, no timer but its
//   own.
#include <QRegularExpression>
#include <algorithm>

#include "fuzz/FuzzSupport.h"
#include "mini/core/IdentitySearch.h"

namespace {

using namespace mini;
using fuzzsupport::Event;

class Host : public common::transfer::TransferHost {
 public:
  int openPort = 0;  // 0: none opens
  bool portOpen = false;
  const common::transfer::Transfer* machine = nullptr;
  fuzzsupport::FuzzTimers t;
  bool OpenPort(int n, int) override {
    FUZZ_CHECK(!portOpen);
    portOpen = n == openPort;
    return portOpen;
  }
  void ClosePort() override { portOpen = false; }
  void Send(const std::uint8_t*, std::size_t) override {
    FUZZ_CHECK(portOpen && machine && !machine->WaitingForQuietLine());
  }
  void Purge() override {}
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
  Host host;
  host.openPort = setup & 0x02 ? 0 : 1 + in.Byte() % 4;
  IdentitySearch search(host, portFixed);
  host.machine = &search;
  search.ScanIndex() = in.Byte();
  int shown = 0;
  search.onIdentity = [&shown](const EcuIdentity& id) {
    ++shown;
    FUZZ_CHECK(IsSerialText(id.serial));
    FUZZ_CHECK(edition.match(id.model).hasMatch());
    FUZZ_CHECK(version.match(id.firmware).hasMatch());
  };
  bool running = true;
  search.onLineBusy = [&](const QString& text) {
    running = false;
    FUZZ_CHECK(!host.portOpen && !host.t.Running(IdentitySearch::kTimer));
    FUZZ_CHECK(text.startsWith(QStringLiteral("The line did not go quiet: the ECU sent ")));
  };
  search.Begin();

  for (Event e = NextEvent(in, host.t); e.kind != Event::End; e = NextEvent(in, host.t)) {
    if (e.kind == Event::Bytes) {
      search.OnBytes(e.bytes.data(), e.bytes.size());
    } else if (e.kind == Event::Timer) {
      if (e.timer >= 0) search.OnTimer(e.timer);
    } else if (e.own == 0) {
      search.ClosePortForApply();
      search.Restart();
      running = true;
      shown = 0;
    } else if (e.own == 1) {
      search.Stop();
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
      search.OnBytes(answer.data(), answer.size());
    }

    FUZZ_CHECK(search.RxCount >= 0 && search.RxCount <= IdentitySearch::kPacketSize);
    FUZZ_CHECK(search.ScanIndex() >= 0 && search.ScanIndex() < 256);
    FUZZ_CHECK(shown <= 1);
    if (running && !search.IdentityShown) FUZZ_CHECK(host.t.Running(IdentitySearch::kTimer));
    FUZZ_CHECK(search.RefusedRequests() == 0);
  }
  return 0;
}
