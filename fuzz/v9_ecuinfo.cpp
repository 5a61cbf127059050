// The v9 ECU information request fed bytes and timer ticks.
//
// Set-up byte: bit 0 no link (LinkMode 0), bit 1 the port does not open;
// the next byte is the link's port index. Own events: 0 the dialog closes
// (the run ends); 1 a sealed link reply whose bytes 2..61 are the next 60
// input bytes arrives.
//
// Holds after every event:
// - the parameter image never changes;
// - until a reply is accepted the frame's identity texts are as they were,
//   and the request timer runs whenever the link is up;
// - an accepted reply stops the timer and shows only serial characters and
//   version numbers;
// - the next port number lies inside 1..256.
// - the machine asks nothing of the port that the transfer base refuses:
//   no send before the line is quiet or on a closed port, no timer but its
//   own.
#include <QRegularExpression>
#include <algorithm>

#include "fuzz/FuzzSupport.h"
#include "v9/core/EcuInfoRequest.h"
#include "v9/core/LinkEngine.h"
#include "v9/core/LinkFrame.h"
#include "tests/support/LinkFlagWriter.h"

namespace {

using namespace v9;
using fuzzsupport::Event;

class NoPanes : public LinkStatusPanes {
 public:
  void SetPaneColour(int, platform::COLORREF) override {}
};

class Host : public TransferHost {
 public:
  bool opens = true;
  bool portOpen = false;
  fuzzsupport::FuzzTimers timers;
  bool OpenPort(int, int) override {
    portOpen = opens;
    return portOpen;
  }
  void ClosePort() override { portOpen = false; }
  void Send(const std::uint8_t*, std::size_t) override {}
  void Purge() override {}  // bytes go to the machine as the fuzzer gives them
  void SetTimer(int id, int ms) override { timers.Set(id, ms); }
  void KillTimer(int id) override { timers.Kill(id); }
};

bool IsSerialText(const QString& s) {
  return s.size() <= 11 && std::all_of(s.begin(), s.end(), [](QChar c) {
           return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z');
         });
}

bool IsVersionText(const QString& s) {
  static const QRegularExpression version(QStringLiteral("^\\d{1,3}\\.\\d{1,3}\\.\\d{1,3}$"));
  return version.match(s).hasMatch();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzsupport::EnsureApplication();
  fuzzsupport::FuzzInput in(data, size);
  static FrameModel* frame = new FrameModel;
  const std::uint8_t setup = in.Byte();
  testsupport::SetLinkFlag(frame->LinkMode, setup & 0x01 ? 0 : 1);
  frame->PortIndex = static_cast<std::int8_t>(in.Byte()) * 3;
  frame->BaudRate = 19200;
  testsupport::SetLinkFlag(frame->EcuModeFlag, false);
  frame->EcuModelText = QStringLiteral("No Model Found.");
  frame->EcuSerialText = QStringLiteral("None");
  frame->EcuFirmwareText.clear();
  frame->EcuHardwareText.clear();
  const ParameterImage before = frame->Image();

  Host host;
  host.opens = !(setup & 0x02);
  NoPanes panes;
  LinkEngine link(*frame, panes);
  EcuInfoRequest request(host, *frame, link);
  request.Begin();

  for (Event e = NextEvent(in, host.timers); e.kind != Event::End; e = NextEvent(in, host.timers)) {
    if (e.kind == Event::Bytes) {
      request.OnBytes(e.bytes.data(), e.bytes.size());
    } else if (e.kind == Event::Timer) {
      if (e.timer >= 0) request.OnTimer(e.timer);
    } else if (e.own == 0) {
      request.End();
      FUZZ_CHECK(!host.timers.AnyRunning() && !host.portOpen);
      break;
    } else if (e.own == 1) {
      const std::vector<std::uint8_t> payload = in.Bytes(60);
      const FrameBytes reply = BuildFrame(0x02, 0x0A, 0xF9, payload.data(), static_cast<int>(payload.size()));
      request.OnBytes(reply.data(), reply.size());
    }

    FUZZ_CHECK(request.NextPortNumber() >= 1 && request.NextPortNumber() <= 256);
    if (!request.ReplyAccepted()) {
      FUZZ_CHECK(frame->EcuSerialText == QStringLiteral("None") && frame->EcuFirmwareText.isEmpty());
      FUZZ_CHECK(!frame->EcuModeFlag);
      // Unless a line that never went quiet ended the request.
      if (request.Finished())
        FUZZ_CHECK(request.LineStayedBusy() && !host.timers.AnyRunning());
      else
        FUZZ_CHECK(host.timers.Running(EcuInfoRequest::kRequestTimer) == (frame->LinkMode == 1));
    } else {
      FUZZ_CHECK(!host.timers.AnyRunning());
      FUZZ_CHECK(IsSerialText(request.SerialText()) && request.SerialText() == frame->EcuSerialText);
      FUZZ_CHECK(IsVersionText(request.FirmwareText()) && IsVersionText(request.HardwareText()));
    }
    FUZZ_CHECK(request.RefusedRequests() == 0);
  }
  // Bytes compared whole: the fuzzer traces every comparison of a field
  // by field one.
  FUZZ_CHECK(fuzzsupport::SameBytes(frame->Image(), before));
  return 0;
}
