#pragma once
// The frame's serial link to the ECU: identifies the ECU, polls it for live
// frames, sends the output-test bytes while a test runs and notices when the
// link is lost.
//
// The engine works on the frame's data (FrameModel) and is fed: it takes
// the frame's timer ticks, the bytes the port received and the port's
// removal, and answers with what to send and which timers to set or stop
// (common::link::LinkActions). The frame owns the port; its LinkHost runs
// the port scan and applies the answers. The status panes' colours go to
// LinkStatusPanes, their texts are the frame's BootModeStatusText and
// LinkStatusText. A dialog that borrowed the port gives it back through
// ResumeAfterDialog with the countdown of the command that lent it
// (kCountdownAfterDialog, or the datalog memory's kCountdownAfterMemory).
#include <QString>
#include <cstddef>
#include <cstdint>

#include "common/link/PolledLink.h"
#include "platform/Colour.h"
#include "v9/core/FrameModel.h"
#include "v9/core/LinkFrame.h"

namespace v9 {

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

// The identity of a link reply in the frame's ECU texts: model name,
// serial number, firmware and hardware version.
void StoreEcuIdentity(FrameModel& frame, const LinkReply& reply);

// The frame's link is up (LinkMode 1): the ECU answered it, or the
// firmware update has taken the port; only LinkEngine changes it.
inline bool LinkUp(const LinkState& link) { return link.LinkMode == 1; }

enum class DeviceChange { Arrival, RemoveComplete };

class LinkEngine : public common::link::PolledLink<LinkState> {
 public:
  static constexpr int kBlinkTimer = 5;
  static constexpr int kBootModePane = 1;
  static constexpr int kLinkPane = 2;
  static constexpr platform::COLORREF kRed = platform::RGB(255, 0, 0);
  static constexpr platform::COLORREF kGreen = platform::RGB(0, 255, 0);
  // The polls of grace the link gives the ECU when it takes the port back
  // after a dialog.
  static constexpr int kCountdownAfterDialog = 5;
  // The link and live requests and the frames they ask for.
  static constexpr common::link::wire::Exchange kFrameExchange{wire::kFrameSize, wire::kFrameSize};

  LinkEngine(FrameModel& frame, LinkStatusPanes& panes);

  // The start of the link at frame creation: port 1, 19200 baud, 50 ms live
  // period; timers 0 (poll) and 5 (blink) at 50 ms.
  const Actions& Start();

  // Timer 0 polls (the host has opened the port if it could), 1 is the
  // watchdog, 2 the line's (a request that waits for the line), 5 the
  // blink; other ids are ignored.
  const Actions& OnTimer(int id, bool portOpen) override;
  const Actions& OnPortRemoved() override;

  // A device notice; a removal clears the live values (the port stays as
  // it is). When the removed device was the port's own, the control has
  // closed the port and the link's judge shows the link lost within its
  // silence.
  const Actions& OnDeviceChange(DeviceChange change);

  // The firmware update takes the port for the ECU's bootloader: the link
  // counts as up (LinkUp) from now until it is lost again.
  void EnterBootMode();
  // The bootloader dialog has begun: once the port comes back the link asks
  // for the ECU's link reply again.
  void ForgetEcu();
  // The ECU's bootloader told its mode: EcuModeFlag and the bootloader-mode
  // pane.
  void ShowBootMode(bool on);
  // The ECU information request heard the ECU's bootloader: EcuModeFlag,
  // which the blink then shows on the bootloader-mode pane.
  void NoteBootloaderMode();

 private:
  // What a tick asks the ECU; it goes out once the line is free.
  enum class Request { Link, Live, OutputTest };

  void PollEcu(bool portOpen, Actions& a);
  void SendLinkRequest(Actions& a);
  void SendLiveRequest(Actions& a);
  void SendOutputTest(Actions& a);
  common::link::wire::Exchange WriteRequest(Actions& a) override;
  // `request` into TxFrame, and its 64 bytes out.
  void SendTxFrame(const FrameBytes& request, Actions& a);
  // Each byte of a receive event to the frame assembly. Only a valid
  // frame keeps the link alive: the link reply while the ECU is not yet
  // identified, a live frame after that; it also frees the line at once,
  // other bytes once the line has been quiet after them.
  void TakeByte(std::uint8_t b, Actions& a) override;
  void AcceptLinkReply();
  // An accepted live frame in RxFrame into the live values and the views.
  void DecodeLiveFrame(Actions& a);
  // Timer 1, the judge: no valid frame for its silence (kSilenceMs at the
  // usual periods), whatever the port did.
  void Watchdog(Actions& a);
  // Timer 5: the blink phase and the bootloader-mode pane.
  void Blink();
  void ShowLinkLost();
  void SetBootModePane(bool on);

  FrameModel& frame_;
  LinkStatusPanes& panes_;
  Request request_ = Request::Link;
};

}  // namespace v9
