#pragma once
// The frame's live link to the ECU: polls the ECU with the live poll,
// assembles its 32-word live frame byte by byte, decodes it (LiveFrame)
// into the live values and notices when the ECU falls silent.
//
// The engine works on the frame's data (FrameModel) and is fed: it takes
// the frame's timer ticks, the bytes the port received and the port's
// removal, and answers with what to send and which timers to set or stop
// (common::link::LinkActions). The frame owns the port; its LinkHost runs
// the port scan (unless the user fixed the port) and applies the answers.
#include <cstddef>
#include <cstdint>

#include "common/link/PolledLink.h"
#include "mini/core/FrameModel.h"
#include "mini/core/LiveFrame.h"

namespace mini {

class LinkEngine : public common::link::PolledLink<LinkState> {
 public:
  static constexpr int kStartPeriodMs = 50;
  static constexpr int kCountdownPerFrame = 20;
  // The countdown a dialog gives the port back with (ResumeAfterDialog).
  static constexpr int kCountdownAfterDialog = 5;

  explicit LinkEngine(FrameModel& frame);

  // Timer 0 is the link tick (the host has opened the port if it could):
  // the poll, and a change of EcuConnected shown. Timer 1 is the watchdog,
  // timer 2 the line's (a poll that waits for the line); other ids are
  // ignored.
  const Actions& OnTimer(int id, bool portOpen) override;
  // The port's device went away and the control closed the port: nothing
  // more to do, the link's judge, which no poll stops, shows the link lost
  // (status, cleared values, the port search) once its silence has passed.
  const Actions& OnPortRemoved() override;

  // The live poll alone, when the port is open.
  const Actions& PollEcu(bool portOpen);

 private:
  void LinkTick(bool portOpen, Actions& a);
  void SendLiveRequest(Actions& a);
  common::link::wire::Exchange WriteRequest(Actions& a) override;
  // Each byte of a receive event to the word assembly. Only a valid live
  // frame keeps the link alive and frees the line at once; other bytes
  // free it once the line has been quiet after them.
  void TakeByte(std::uint8_t b, Actions& a) override;
  // The assembled words into the live values and the views; false for
  // words that are no live frame.
  bool DecodeLiveFrame(Actions& a);
  // Timer 1, the judge: no valid frame for its silence (kSilenceMs at the
  // usual periods), whatever the port did.
  void Watchdog(Actions& a);

  FrameModel& frame_;
};

}  // namespace mini
