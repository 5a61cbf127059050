#include "v9/core/LinkEngine.h"

#include <algorithm>

#include "platform/NumberText.h"
#include "platform/WindowTimers.h"
#include "v9/core/Defaults.h"
#include "v9/core/LinkFrame.h"
#include "v9/core/LiveFrame.h"
#include "v9/core/TextForms.h"

namespace v9 {

namespace {
constexpr int kStartPeriodMs = 50;
constexpr int kLostPeriodMs = 200;
constexpr int kWatchdogPeriodMs = 2000;
constexpr int kAfterWatchdogMs = 250;
constexpr int kResumePeriodMs = 50;
constexpr int kLinkRequestEvery = 21;
constexpr int kCountdownPerByte = 30;
constexpr int kPortCount = 256;
constexpr int kBlinkHalfPeriodTicks = 10;
}  // namespace

void WindowLinkTimers::SetTimer(int id, int milliseconds) { timers_.SetTimer(id, milliseconds); }
void WindowLinkTimers::KillTimer(int id) { timers_.KillTimer(id); }

QString StatusPaneText(const char* text) {
  return QString::fromLatin1(text) + QString(500, QLatin1Char(' '));
}

LinkEngine::LinkEngine(FrameModel& frame, platform::CommControl& comm, LinkTimers& timers,
                       LinkStatusPanes& panes)
    : frame_(frame), comm_(comm), timers_(timers), panes_(panes) {
  comm_.SetOnComm([this] { OnCommEvent(); });
  comm_.SetOnRemoved([this] { OnDeviceChange(DeviceChange::RemoveComplete); });
}

LinkEngine::~LinkEngine() {
  comm_.SetOnComm(nullptr);
  comm_.SetOnRemoved(nullptr);
}

void LinkEngine::Start() {
  frame_.PortIndex = 0;
  frame_.BaudRate = 19200;
  frame_.MonitorInterval = 5;
  timers_.SetTimer(kPollTimer, kStartPeriodMs);
  timers_.SetTimer(kBlinkTimer, kStartPeriodMs);
}

void LinkEngine::OnTimer(int id) {
  switch (id) {
    case kPollTimer: OpenAndPoll(); break;
    case kWatchdogTimer: Watchdog(); break;
    case kBlinkTimer: Blink(); break;
    default: break;
  }
}

bool LinkEngine::OpenPort(int n) {
  if (comm_.PortOpen()) return false;
  comm_.SetCommPort(n);
  return comm_.SetPortOpen(true);
}

void LinkEngine::OpenAndPoll() {
  if (!comm_.PortOpen()) {
    if (!comm_.SetSettings(platform::QFormat("%d", frame_.BaudRate) + QStringLiteral(",N,8,1")))
      return;
    comm_.SetInBufferSize(1024);
    comm_.SetInputLen(1);
    comm_.SetRTSEnable(true);
    comm_.SetRThreshold(1);
    comm_.SetHandshaking(platform::kHandshakeNone);
    comm_.SetInputMode(platform::kInputModeBinary);
    if (frame_.PortFixed) {
      OpenPort(frame_.PortIndex + 1);
    } else if (!OpenPort(frame_.PortIndex + 1)) {
      // On to the next port number; past the last one that can have a
      // device (at most 256) the scan starts again at port 1.
      ++frame_.PortIndex;
      const int count = std::min(kPortCount, comm_.PortCount());
      if (frame_.PortIndex >= count || frame_.PortIndex < 0) frame_.PortIndex = 0;
    }
  }
  PollEcu();
}

void LinkEngine::ClosePort() {
  timers_.KillTimer(kPollTimer);
  timers_.KillTimer(kWatchdogTimer);
  if (comm_.PortOpen()) comm_.SetPortOpen(false);
}

void LinkEngine::ResumeAfterDialog(int countdown) {
  OpenAndPoll();
  frame_.PollCountdown = countdown;
  // Without an ECU, or with a port that did not open, nothing above starts
  // the poll timer again; the link must go on scanning and polling.
  timers_.SetTimer(kPollTimer, kResumePeriodMs);
}

void LinkEngine::PollEcu() {
  if (!comm_.PortOpen()) return;
  if (!frame_.EcuConnected) {
    SendLinkRequest();
  } else if (frame_.TestRequest != 0) {
    SendOutputTest();
    if (frame_.TestRequest == 2) frame_.TestRequest = 0;
  } else {
    SendLiveRequest();
  }
}

void LinkEngine::SendTxFrame() {
  for (std::uint8_t b : frame_.TxFrame) comm_.Output(b);
}

void LinkEngine::SendLinkRequest() {
  if (frame_.PollCountdown < 1) {
    const FrameBytes request = LinkRequestFrame();
    std::copy(request.begin(), request.end(), frame_.TxFrame);
    SendTxFrame();
    frame_.PollCountdown = kLinkRequestEvery;
  }
  --frame_.PollCountdown;
}

void LinkEngine::SendLiveRequest() {
  const FrameBytes request = LiveRequestFrame();
  std::copy(request.begin(), request.end(), frame_.TxFrame);
  SendTxFrame();
  frame_.RxInFrame = false;
  timers_.KillTimer(kPollTimer);
  timers_.KillTimer(kWatchdogTimer);
  --frame_.PollCountdown;
  int period = LivePeriod();
  if (frame_.PollCountdown <= 0) {
    frame_.PollCountdown = 0;
    ShowLinkLost();
    frame_.LinkMode = 0;
    ClearLiveValues(frame_);
    period = kLostPeriodMs;
  }
  timers_.SetTimer(kPollTimer, period);
}

void LinkEngine::SendOutputTest() {
  std::fill(std::begin(frame_.TxFrame), std::end(frame_.TxFrame), std::uint8_t{0});
  for (std::uint8_t b : OutputTestBytes(frame_.TestCommand, frame_.TestOutput)) comm_.Output(b);
  frame_.RxInFrame = false;
  timers_.KillTimer(kPollTimer);
  timers_.KillTimer(kWatchdogTimer);
  --frame_.PollCountdown;
  if (frame_.PollCountdown <= 0) {
    frame_.PollCountdown = 0;
    timers_.SetTimer(kPollTimer, kLostPeriodMs);
  } else {
    timers_.SetTimer(kPollTimer, LivePeriod());
  }
}

void LinkEngine::OnCommEvent() {
  const int count = comm_.InBufferCount();
  if (comm_.CommEvent() != platform::kCommEvReceive) return;
  timers_.KillTimer(kWatchdogTimer);
  timers_.SetTimer(kWatchdogTimer, kWatchdogPeriodMs);
  // Only the bytes that were waiting when the event came: a peer that
  // never stops sending cannot hold the GUI thread here.
  for (int i = 0; i < count; ++i) {
    const QByteArray b = comm_.Input();
    if (b.isEmpty()) break;
    frame_.PollCountdown = kCountdownPerByte;
    FeedByte(static_cast<std::uint8_t>(b[0]));
  }
}

void LinkEngine::FeedByte(std::uint8_t b) {
  if (!AssembleFrameByte(b, frame_.RxInFrame, frame_.RxCount, frame_.RxFrame)) return;
  if (!frame_.EcuConnected) {
    if (IsFrame(frame_.RxFrame, wire::kFromEcu, wire::kLinkCommand, wire::kLinkReplyTrailer))
      AcceptLinkReply();
  } else if (IsFrame(frame_.RxFrame, wire::kFromEcu, wire::kLiveDataCommand,
                     wire::kLiveDataTrailer)) {
    DecodeLiveFrame();
  }
}

void LinkEngine::AcceptLinkReply() {
  const LinkReply reply = DecodeLinkReply(frame_.RxFrame);
  frame_.EcuConnected = true;
  frame_.LinkMode = 1;
  frame_.EcuModeFlag = reply.bootloader;
  SetBootModePane(reply.bootloader);
  frame_.EcuModelText = ModelName(reply.modelCode);
  frame_.EcuSerialText = reply.serial;
  frame_.EcuFirmwareText = reply.firmware;
  frame_.EcuHardwareText = reply.hardware;
}

void LinkEngine::DecodeLiveFrame() {
  timers_.KillTimer(kPollTimer);
  frame_.LiveValid = true;
  if (!frame_.LinkStatusShown) {
    frame_.LinkStatusShown = true;
    frame_.LinkStatusText = LinkConnectedText();
    panes_.SetPaneColour(kLinkPane, kGreen);
  }
  frame_.LinkMode = 1;
  DecodeLiveValues(frame_.RxFrame, frame_);
  frame_.UpdateLiveViewsForFrame();
  timers_.SetTimer(kPollTimer, LivePeriod());
}

void LinkEngine::ShowLinkLost() {
  frame_.LiveValid = false;
  if (!frame_.LinkStatusShown) return;
  frame_.LinkStatusShown = false;
  frame_.BootModeStatusText = BootModeOffText();
  frame_.LinkStatusText = LinkDisconnectedText();
  panes_.SetPaneColour(kBootModePane, kRed);
  panes_.SetPaneColour(kLinkPane, kRed);
}

void LinkEngine::Watchdog() {
  timers_.KillTimer(kWatchdogTimer);
  ShowLinkLost();
  frame_.LinkMode = 0;
  ClearLiveValues(frame_);
  timers_.SetTimer(kPollTimer, kAfterWatchdogMs);
  if (comm_.PortOpen()) comm_.SetPortOpen(false);
}

void LinkEngine::SetBootModePane(bool on) {
  frame_.BootModeStatusText = on ? BootModeOnText() : BootModeOffText();
  panes_.SetPaneColour(kBootModePane, on ? kGreen : kRed);
}

void LinkEngine::Blink() {
  if (++frame_.BlinkTicks >= kBlinkHalfPeriodTicks) {
    frame_.BlinkTicks = 0;
    frame_.BlinkPhase = !frame_.BlinkPhase;
  }
  if (frame_.EcuModeFlag != frame_.EcuModeShown) {
    SetBootModePane(frame_.EcuModeFlag);
    frame_.EcuModeShown = frame_.EcuModeFlag;
  }
}

bool LinkEngine::OnDeviceChange(DeviceChange change) {
  if (change != DeviceChange::RemoveComplete) return true;
  frame_.LiveValid = false;
  frame_.LinkMode = 0;
  if (!comm_.PortOpen()) {
    // The removed device was our port: the serial control has closed it, so
    // no request goes out any more and none kills the watchdog. It is armed
    // here in case a request had just stopped it, so that the link loss
    // (red panes, timer 0 at 250 ms, the port scan) follows within 2 s, as
    // it does when the requests stop getting through.
    timers_.SetTimer(kWatchdogTimer, kWatchdogPeriodMs);
  }
  ClearLiveValues(frame_);
  return true;
}

}  // namespace v9
