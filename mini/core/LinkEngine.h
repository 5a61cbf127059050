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
  static constexpr int kWatchdogMs = 2000;
  static constexpr int kCountdownPerByte = 20;
  static constexpr int kCountdownAfterDialog = 5;

  explicit LinkEngine(FrameModel& frame);

  // Timer 0 is the link tick (the host has opened the port if it could):
  // the poll, and a change of EcuConnected shown. Timer 1 is the watchdog;
  // other ids are ignored.
  const Actions& OnTimer(int id, bool portOpen) override;
  // The bytes of one receive event: the watchdog restarts, each byte sets
  // PollCountdown and goes to the word assembly.
  const Actions& OnBytes(const std::uint8_t* data, std::size_t count) override;
  // The port's device went away and the control closed the port: no poll
  // goes out any more, so none counts down and none stops the watchdog. It
  // is armed here in case a poll had just stopped it, so that the link
  // loss (status, cleared values, the port search) follows within 2 s.
  const Actions& OnPortRemoved(bool portOpen) override;
  // (A dialog gives the port back with ResumeAfterDialog's countdown
  // kCountdownAfterDialog.)

  // The live poll alone, when the port is open.
  const Actions& PollEcu(bool portOpen);

 private:
  void LinkTick(bool portOpen, Actions& a);
  void SendLiveRequest(Actions& a);
  void ReceiveByte(std::uint8_t b);
  // The assembled words into the live values and the views.
  void DecodeLiveFrame();
  // Timer 1: 2000 ms without a byte or a poll.
  void Watchdog(Actions& a);

  FrameModel& frame_;
};

}  // namespace mini
