#pragma once
// The frame's live link to the ECU: opens a serial port (scanning the port
// numbers unless the user fixed one), polls the ECU with the live poll,
// assembles its 32-word live frame byte by byte, decodes it into the live
// values and notices when the ECU falls silent.
//
// The engine works on the frame's data (FrameModel) and is fed from
// outside: the owner forwards its window timers (OnTimer); the serial
// control's receive event comes to OnCommEvent. Timers are set and killed
// through LinkTimers.
#include "mini/core/FrameModel.h"
#include "platform/CommControl.h"

namespace platform {
class WindowTimers;
}

namespace mini {

// Window timers by id, as the link uses them.
class LinkTimers {
 public:
  virtual ~LinkTimers() = default;
  // Starts timer `id` with the period, or restarts it with the new period.
  virtual void SetTimer(int id, int milliseconds) = 0;
  virtual void KillTimer(int id) = 0;
};

// platform::WindowTimers as LinkTimers.
class WindowLinkTimers : public LinkTimers {
 public:
  explicit WindowLinkTimers(platform::WindowTimers& timers) : timers_(timers) {}
  void SetTimer(int id, int milliseconds) override;
  void KillTimer(int id) override;

 private:
  platform::WindowTimers& timers_;
};

class LinkEngine {
 public:
  static constexpr int kPollTimer = 0;
  static constexpr int kWatchdogTimer = 1;
  static constexpr int kStartPeriodMs = 50;
  static constexpr int kWatchdogMs = 2000;
  static constexpr int kCountdownPerByte = 20;
  static constexpr int kCountdownAfterDialog = 5;
  static constexpr int kLiveFrameMarker = 0x5178;

  // Takes the control's receive event until destroyed.
  LinkEngine(FrameModel& frame, platform::CommControl& comm, LinkTimers& timers);
  ~LinkEngine();
  LinkEngine(const LinkEngine&) = delete;
  LinkEngine& operator=(const LinkEngine&) = delete;

  // Timer 0 is the link tick, 1 the watchdog; other ids are ignored.
  void OnTimer(int id);
  // The link tick: opens the port if it is closed (scanning unless
  // PortFixed), polls, and shows a change of EcuConnected. Returns
  // EcuConnected.
  int OpenAndPoll();
  // Hands the port over: stops timers 0 and 1 and closes the port.
  void ClosePort();
  // Takes the port back after a dialog had it: OpenAndPoll, then
  // PollCountdown := 5.
  void ResumeAfterDialog();
  // Opens port n if the port is closed; 1 when it opened.
  int OpenPort(int n);
  // Sends the live poll when the port is open.
  void PollEcu();
  void SendLiveRequest();
  // The low 8 bits of `value` as one byte.
  void SendByte(int value);
  // The control's receive event.
  void OnCommEvent();
  // The assembled words into the live values and the views.
  void DecodeLiveFrame();
  // Timer 1: 2000 ms without a byte or a poll.
  void Watchdog();

 private:
  void ReceiveByte(std::uint8_t b);
  void ApplyPortSettings();

  FrameModel& frame_;
  platform::CommControl& comm_;
  LinkTimers& timers_;
};

}  // namespace mini
