// The mini link engine (the live frame's words assembled byte by byte, its
// decoding and what a live frame writes) fed bytes, timer ticks and device
// notices through the host that runs it on a port.
//
// Set-up bytes: flags (pages ready, map set, AFR source, port fixed,
// datalog capture off, paused), the datalog's record count, then the
// counts and axes of the tables the live AFR goes into. Own events: 0 the
// device goes away, 1 a dialog takes the port and gives it back, 2 a live
// frame arrives: the marker word, then the next 62 input bytes.
//
// Holds after every event (the image: at the end, as its changes stay):
// - the word count and byte phase stay inside the frame;
// - nothing but the cells of the AFR capture tables changes in the image;
// - the datalog's record count stays inside the datalog;
// - the poll timer runs (the link never stops polling).
#include "fuzz/FuzzSupport.h"
#include "mini/core/FrameModel.h"
#include "mini/core/LinkEngine.h"

namespace {

using namespace mini;
using fuzzsupport::Event;

class Timers : public common::link::LinkTimers {
 public:
  fuzzsupport::FuzzTimers t;
  void SetTimer(int id, int ms) override { t.Set(id, ms); }
  void KillTimer(int id) override { t.Kill(id); }
};

// A fresh frame per input (see v9_link).
FrameModel& FreshFrame() {
  static FrameModel* pristine = [] {
    auto* f = new FrameModel;
    f->DefaultAll();
    return f;
  }();
  static FrameModel* frame = new FrameModel;
  return fuzzsupport::RemakeAs(*frame, *pristine);
}

std::vector<MapTable*> CaptureTables(ParameterImage& p) {
  return {&p.AfrAnalyzeMapA,    &p.AfrAnalyzeMapB,    &p.TuningAfrTables[0], &p.TuningAfrTables[1],
          &p.TuningAfrTables[2], &p.TuningAfrTables[3], &p.AfrDatalogTableA,  &p.AfrDatalogTableB};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzsupport::EnsureApplication();
  fuzzsupport::FuzzInput in(data, size);
  FrameModel& frame = FreshFrame();

  const std::uint8_t flags = in.Byte();
  frame.PagesReady = flags & 0x01;
  frame.MapSet = (flags >> 1) % 3;
  frame.AfrMeterSource = (flags >> 3) & 1;
  frame.PortFixed = (flags >> 4) & 1;
  frame.DatalogSettings.Mode = (flags >> 5) & 1;
  frame.DatalogPaused = (flags >> 6) & 1;
  frame.Datalog.RecordCount = static_cast<float>(in.Word() * 2 % (DatalogStore::kMaxRecords + 1));
  frame.MonitorInterval = 5;
  frame.BaudRate = 19200;
  for (MapTable* t : CaptureTables(frame)) fuzzsupport::FillCountsAndAxes(in, *t);

  const ParameterImage before = frame.Image();
  fuzzsupport::FuzzComm comm;
  Timers timers;
  LinkEngine engine(frame);
  common::link::LinkHost link(comm, timers, engine);
  timers.SetTimer(LinkEngine::kPollTimer, LinkEngine::kStartPeriodMs);

  for (Event e = NextEvent(in, timers.t); e.kind != Event::End; e = NextEvent(in, timers.t)) {
    if (e.kind == Event::Bytes) {
      comm.Deliver(e.bytes);
    } else if (e.kind == Event::Timer) {
      if (e.timer >= 0) link.OnTimer(e.timer);
    } else if (e.own == 0) {
      comm.Remove();
    } else if (e.own == 1) {
      link.ClosePort();
      link.ResumeAfterDialog(LinkEngine::kCountdownAfterDialog);
    } else if (e.own == 2) {
      std::vector<std::uint8_t> bytes = {0x78, 0x51};
      const std::vector<std::uint8_t> rest = in.Bytes(62);
      bytes.insert(bytes.end(), rest.begin(), rest.end());
      comm.Deliver(bytes);
    }

    FUZZ_CHECK(frame.RxWordCount >= 0 && frame.RxWordCount <= LinkState::kFrameWords);
    FUZZ_CHECK(frame.RxPhase == 0 || frame.RxPhase == 1);
    FUZZ_CHECK(frame.Datalog.RecordCount >= 0 && frame.Datalog.RecordCount <= DatalogStore::kMaxRecords);
    FUZZ_CHECK(timers.t.Running(LinkEngine::kPollTimer));
  }

  // The image changes stay: one look at the end sees them all.
  ParameterImage now = frame.Image();
  const std::vector<MapTable*> was = CaptureTables(const_cast<ParameterImage&>(before));
  const std::vector<MapTable*> is = CaptureTables(now);
  for (size_t k = 0; k < is.size(); ++k)
    std::copy(&was[k]->Cells[0][0], &was[k]->Cells[0][0] + 1600, &is[k]->Cells[0][0]);
  FUZZ_CHECK(fuzzsupport::SameBytes(now, before));
  return 0;
}
