#pragma once
// The frame's serial link to the ECU: finds the ECU's port, identifies the
// ECU, polls it for live frames, sends the output-test bytes while a test
// runs and notices when the link is lost.
//
// The engine works on the frame's data (FrameModel) and is driven from
// outside: the owner forwards its window timers (OnTimer) and the engine
// takes the serial control's receive and removal events itself. Timers are
// set and killed through LinkTimers; the status panes' colours go to
// LinkStatusPanes, their texts are the frame's BootModeStatusText and
// LinkStatusText.
#include <QString>
#include <set>

#include "platform/CommControl.h"
#include "platform/Gdi.h"
#include "v9/core/FrameModel.h"

namespace platform {
class WindowTimers;
}

namespace v9 {

// Window timers by id, as the link uses them.
class LinkTimers {
 public:
  virtual ~LinkTimers() = default;
  // Starts timer `id` with the period, or restarts it with the new period.
  virtual void SetTimer(int id, int milliseconds) = 0;
  virtual void KillTimer(int id) = 0;
};

// The frame's platform::WindowTimers as LinkTimers.
class WindowLinkTimers : public LinkTimers {
 public:
  explicit WindowLinkTimers(platform::WindowTimers& timers) : timers_(timers) {}
  void SetTimer(int id, int milliseconds) override;
  void KillTimer(int id) override;

 private:
  platform::WindowTimers& timers_;
};

// The status bar panes of the link: pane 1 shows BootModeStatusText,
// pane 2 LinkStatusText; the engine has just set the text and gives the
// pane's new background colour.
class LinkStatusPanes {
 public:
  virtual ~LinkStatusPanes() = default;
  virtual void SetPaneColour(int pane, platform::COLORREF colour) = 0;
};

// A status text as the panes show it: the text followed by 500 blanks.
QString StatusPaneText(const char* text);
inline QString BootModeOffText() { return StatusPaneText(" Bootloader mode is off."); }
inline QString BootModeOnText() { return StatusPaneText(" Bootloader mode is on."); }
inline QString LinkDisconnectedText() { return StatusPaneText(" Usart commuication is disconnect"); }
inline QString LinkConnectedText() { return StatusPaneText(" Usart commuication is connect"); }

enum class DeviceChange { Arrival, RemoveComplete };

class LinkEngine {
 public:
  static constexpr int kPollTimer = 0;
  static constexpr int kWatchdogTimer = 1;
  static constexpr int kBlinkTimer = 5;
  static constexpr int kBootModePane = 1;
  static constexpr int kLinkPane = 2;
  static constexpr platform::COLORREF kRed = platform::RGB(255, 0, 0);
  static constexpr platform::COLORREF kGreen = platform::RGB(0, 255, 0);

  // Takes the control's receive event (OnCommEvent) and its removal notice
  // (OnDeviceChange) until destroyed.
  LinkEngine(FrameModel& frame, platform::CommControl& comm, LinkTimers& timers,
             LinkStatusPanes& panes);
  ~LinkEngine();
  LinkEngine(const LinkEngine&) = delete;
  LinkEngine& operator=(const LinkEngine&) = delete;

  // The start of the link at frame creation: port 1, 19200 baud, 50 ms live
  // period; timers 0 (poll) and 5 (blink) at 50 ms.
  void Start();

  // Timer 0 polls, 1 is the watchdog, 5 the blink; other ids are ignored.
  void OnTimer(int id);
  // The control's receive event.
  void OnCommEvent();
  // A device notice; a removal clears the live values (the port stays as
  // it is). When the removed device was the port's own, the control has
  // closed the port and the watchdog is armed, so the link loss follows
  // within 2 s. Always true.
  bool OnDeviceChange(DeviceChange change);

  // Opens port n when the port is closed; false when open already or the
  // port does not open.
  bool OpenPort(int n);
  // Opens the port if it is closed (scanning the port numbers unless
  // PortFixed), then polls.
  void OpenAndPoll();
  // Hands the port over: kills timers 0 and 1 and closes the port.
  void ClosePort();
  // Takes the port back after a dialog had it: OpenAndPoll, PollCountdown
  // := countdown (5 after transfers and setup, 10 after the datalogger
  // memory), and timer 0 running at 50 ms whatever happened.
  void ResumeAfterDialog(int countdown);

  void PollEcu();
  void SendLinkRequest();
  void SendLiveRequest();
  void SendOutputTest();
  // The 64 bytes of TxFrame, one Output each.
  void SendTxFrame();
  // An accepted live frame in RxFrame into the live values and the views.
  void DecodeLiveFrame();
  // Timer 1: no byte for 2000 ms.
  void Watchdog();
  // Timer 5: the blink phase and the bootloader-mode pane.
  void Blink();

 private:
  void FeedByte(std::uint8_t b);
  void AcceptLinkReply();
  void ShowLinkLost();
  void SetBootModePane(bool on);
  int LivePeriod() const { return frame_.MonitorInterval * 10; }

  FrameModel& frame_;
  platform::CommControl& comm_;
  LinkTimers& timers_;
  LinkStatusPanes& panes_;
};

}  // namespace v9
