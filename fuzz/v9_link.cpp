// The v9 link engine (frame assembly, the link reply, the live frame and
// what a live frame writes) fed bytes, timer ticks and device notices
// through the host that runs it on a port.
//
// Set-up bytes: flags (pages ready, recording, map set, AFR source, port
// fixed, a datalog nearly full), then the counts and axes of the
// AFR-analysis map A (live frames write into it). Own events: 0 the device
// goes away, 1 a dialog takes the port and gives it back, 2 an output test
// starts, 3 it stops, 4 a sealed link reply and 5 a sealed live frame
// arrive, their bytes 2..61 the next 60 input bytes.
//
// Holds after every event (the image: at the end, as its changes stay):
// - the receive count stays inside the frame;
// - nothing but the cells of the AFR-analysis maps and the manual trim
//   values changes in the image;
// - the datalog write index stays inside the datalog;
// - the poll timer runs (the link never stops polling);
// - the shown identity holds only serial characters and version numbers.
#include <QRegularExpression>
#include <algorithm>

#include "fuzz/FuzzSupport.h"
#include "v9/core/LinkEngine.h"
#include "v9/core/LinkFrame.h"

namespace {

using namespace v9;
using fuzzsupport::Event;

class Timers : public common::link::LinkTimers {
 public:
  fuzzsupport::FuzzTimers t;
  void SetTimer(int id, int ms) override { t.Set(id, ms); }
  void KillTimer(int id) override { t.Kill(id); }
};

class Panes : public LinkStatusPanes {
 public:
  void SetPaneColour(int, platform::COLORREF) override {}
};

// One frame model for the whole run: each input starts from a copy of a
// fresh frame (whose empty datalog costs nothing; the copy clears only the
// records the input before wrote).
FrameModel& FreshFrame() {
  static const FrameModel* pristine = new FrameModel;
  static FrameModel* frame = new FrameModel;
  return fuzzsupport::RemakeAs(*frame, *pristine);
}

bool IsSerialText(const QString& s) {
  if (s.size() > 11) return false;
  return std::all_of(s.begin(), s.end(), [](QChar c) {
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z');
  });
}

bool IsVersionText(const QString& s) {
  static const QRegularExpression version(QStringLiteral("^\\d{1,3}\\.\\d{1,3}\\.\\d{1,3}$"));
  return s.isEmpty() || version.match(s).hasMatch();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzsupport::EnsureApplication();
  fuzzsupport::FuzzInput in(data, size);
  FrameModel& frame = FreshFrame();

  const std::uint8_t flags = in.Byte();
  frame.PagesReady = flags & 0x01;
  frame.DatalogRecording = flags & 0x02;
  frame.MapSet = (flags >> 2) % 3;
  frame.AfrMeterSource = flags & 0x10;
  frame.PortFixed = flags & 0x20;
  if (flags & 0x40) frame.DatalogWriteIndex = frame.DatalogRecordCount = 79998;
  MapTable& afr = frame.AfrAnalyzeMapA;
  fuzzsupport::FillCountsAndAxes(in, afr);
  frame.AfrAnalyzeMapB = afr;

  ParameterImage before = frame.Image();
  fuzzsupport::FuzzComm comm;
  Timers timers;
  Panes panes;
  LinkEngine engine(frame, panes);
  common::link::LinkHost link(comm, timers, engine);
  link.Apply(engine.Start());

  for (Event e = NextEvent(in, timers.t); e.kind != Event::End; e = NextEvent(in, timers.t)) {
    switch (e.kind) {
      case Event::Bytes:
        comm.Deliver(e.bytes);
        break;
      case Event::Timer:
        if (e.timer >= 0) link.OnTimer(e.timer);
        break;
      case Event::Own:
        if (e.own == 0) {
          comm.Remove();
        } else if (e.own == 1) {
          link.ClosePort();
          link.ResumeAfterDialog(5);
        } else if (e.own == 2) {
          frame.TestRequest = 1;
        } else if (e.own == 3) {
          if (frame.TestRequest == 1) frame.TestRequest = 2;
        } else if (e.own == 4 || e.own == 5) {
          const std::vector<std::uint8_t> payload = in.Bytes(60);
          const FrameBytes f = e.own == 4 ? BuildFrame(0x02, 0x0A, 0xF9, payload.data(), static_cast<int>(payload.size()))
                                          : BuildFrame(0x02, 0x08, 0xC9, payload.data(), static_cast<int>(payload.size()));
          comm.Deliver(std::vector<std::uint8_t>(f.begin(), f.end()));
        }
        break;
      case Event::End:
        break;
    }

    FUZZ_CHECK(frame.RxCount >= 0 && frame.RxCount <= 64);
    FUZZ_CHECK(frame.DatalogWriteIndex >= 0 && frame.DatalogWriteIndex <= 80000);
    FUZZ_CHECK(frame.DatalogRecordCount >= 0 && frame.DatalogRecordCount <= 80000);
    FUZZ_CHECK(timers.t.Running(LinkEngine::kPollTimer));
    FUZZ_CHECK(IsSerialText(frame.EcuSerialText) || frame.EcuSerialText == QStringLiteral("None"));
    FUZZ_CHECK(IsVersionText(frame.EcuFirmwareText) && IsVersionText(frame.EcuHardwareText));
  }

  // The image changes stay: one look at the end sees them all.
  ParameterImage now = frame.Image();
  std::copy(&before.AfrAnalyzeMapA.Cells[0][0], &before.AfrAnalyzeMapA.Cells[0][0] + 1600,
            &now.AfrAnalyzeMapA.Cells[0][0]);
  std::copy(&before.AfrAnalyzeMapB.Cells[0][0], &before.AfrAnalyzeMapB.Cells[0][0] + 1600,
            &now.AfrAnalyzeMapB.Cells[0][0]);
  for (int c = 0; c < 2; ++c)
    for (int i = 0; i < 9; ++i) now.ManualTrimPoints[c][i].value = before.ManualTrimPoints[c][i].value;
  // Bytes compared whole: the fuzzer traces every comparison of a field
  // by field one.
  FUZZ_CHECK(fuzzsupport::SameBytes(now, before));
  return 0;
}
