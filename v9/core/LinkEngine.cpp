#include "v9/core/LinkEngine.h"

#include <algorithm>

#include "v9/core/Defaults.h"
#include "v9/core/LinkFrame.h"
#include "v9/core/LiveFrame.h"
#include "v9/core/TextForms.h"

namespace v9 {

namespace {
constexpr int kStartPeriodMs = 50;
constexpr int kLostPeriodMs = 200;
constexpr int kAfterWatchdogMs = 250;
constexpr int kLinkRequestEvery = 21;
constexpr int kCountdownPerFrame = 30;
constexpr int kBlinkHalfPeriodTicks = 10;
}  // namespace

QString StatusPaneText(const char* text) {
  return QString::fromLatin1(text) + QString(500, QLatin1Char(' '));
}

void StoreEcuIdentity(FrameModel& frame, const LinkReply& reply) {
  frame.EcuModelText = ModelName(reply.modelCode);
  frame.EcuSerialText = reply.serial;
  frame.EcuFirmwareText = reply.firmware;
  frame.EcuHardwareText = reply.hardware;
}

LinkEngine::LinkEngine(FrameModel& frame, LinkStatusPanes& panes)
    : PolledLink(frame, kCountdownPerFrame), frame_(frame), panes_(panes) {}

const LinkEngine::Actions& LinkEngine::Start() {
  Actions& a = NewActions();
  frame_.PortIndex = 0;
  frame_.BaudRate = 19200;
  frame_.MonitorInterval = 5;
  a.Set(kPollTimer, kStartPeriodMs);
  a.Set(kBlinkTimer, kStartPeriodMs);
  return a;
}

const LinkEngine::Actions& LinkEngine::OnTimer(int id, bool portOpen) {
  Actions& a = NewActions();
  switch (id) {
    case kPollTimer: PollEcu(portOpen, a); break;
    case kWatchdogTimer: Watchdog(a); break;
    case kLineTimer: LineTimerFired(a); break;
    case kBlinkTimer: Blink(); break;
    default: break;
  }
  return a;
}

void LinkEngine::PollEcu(bool portOpen, Actions& a) {
  PollTicked(a);
  if (!portOpen) return;
  if (!frame_.EcuConnected) {
    SendLinkRequest(a);
  } else if (frame_.TestRequest != 0) {
    SendOutputTest(a);
    if (frame_.TestRequest == 2) frame_.TestRequest = 0;
  } else {
    SendLiveRequest(a);
  }
}

void LinkEngine::SendTxFrame(const FrameBytes& request, Actions& a) {
  std::copy(request.begin(), request.end(), frame_.TxFrame);
  a.SendAll(frame_.TxFrame);
}

common::link::wire::Exchange LinkEngine::WriteRequest(Actions& a) {
  switch (request_) {
    case Request::Link:
      SendTxFrame(LinkRequestFrame(), a);
      return kFrameExchange;
    case Request::Live:
      SendTxFrame(LiveRequestFrame(), a);
      frame_.RxInFrame = false;
      return kFrameExchange;
    case Request::OutputTest: {
      std::fill(std::begin(frame_.TxFrame), std::end(frame_.TxFrame), std::uint8_t{0});
      const auto bytes = OutputTestBytes(frame_.TestCommand, frame_.TestOutput);
      a.SendAll(bytes);
      frame_.RxInFrame = false;
      // The ECU does not answer it.
      return {static_cast<int>(bytes.size()), 0};
    }
  }
  return {};
}

void LinkEngine::SendLinkRequest(Actions& a) {
  if (frame_.PollCountdown < 1) {
    request_ = Request::Link;
    RequestWhenLineFree(a);
    frame_.PollCountdown = kLinkRequestEvery;
  }
  --frame_.PollCountdown;
}

void LinkEngine::SendLiveRequest(Actions& a) {
  // An output test that waits for the line goes out first: a test sent
  // once is not lost to the live request of a later tick.
  if (!(RequestWaiting() && request_ == Request::OutputTest)) request_ = Request::Live;
  RequestWhenLineFree(a);
  int period = LivePeriodMs();
  if (RequestSent(a)) {
    ShowLinkLost();
    frame_.LinkMode = 0;
    ClearLiveValues(frame_);
    period = kLostPeriodMs;
  }
  a.Set(kPollTimer, period);
}

void LinkEngine::SendOutputTest(Actions& a) {
  request_ = Request::OutputTest;
  RequestWhenLineFree(a);
  // The ECU does not answer an output test: while one runs only the
  // judge's silence, measured from the test's request, loses the link.
  a.Set(kPollTimer, UnansweredRequestSent(a) ? kLostPeriodMs : LivePeriodMs());
}

void LinkEngine::TakeByte(std::uint8_t b, Actions& a) {
  if (!AssembleFrameByte(b, frame_.RxInFrame, frame_.RxCount, frame_.RxFrame)) return;
  if (!frame_.EcuConnected) {
    if (!IsFrame(frame_.RxFrame, wire::kFromEcu, wire::kLinkCommand, wire::kLinkReplyTrailer)) return;
    FrameArrived(a);
    AcceptLinkReply();
  } else {
    if (!IsFrame(frame_.RxFrame, wire::kFromEcu, wire::kLiveDataCommand, wire::kLiveDataTrailer)) return;
    FrameArrived(a);
    DecodeLiveFrame(a);
  }
  // A request that waited for the line may go out now.
  AnswerCame(a);
}

void LinkEngine::AcceptLinkReply() {
  const LinkReply reply = DecodeLinkReply(frame_.RxFrame);
  frame_.EcuConnected = true;
  frame_.LinkMode = 1;
  frame_.EcuModeFlag = reply.bootloader;
  SetBootModePane(reply.bootloader);
  StoreEcuIdentity(frame_, reply);
}

void LinkEngine::DecodeLiveFrame(Actions& a) {
  a.Kill(kPollTimer);
  frame_.LiveValid = true;
  if (!frame_.LinkStatusShown) {
    frame_.LinkStatusShown = true;
    frame_.LinkStatusText = LinkConnectedText();
    panes_.SetPaneColour(kLinkPane, kGreen);
  }
  frame_.LinkMode = 1;
  DecodeLiveValues(frame_.RxFrame, frame_);
  frame_.EcuModeFlag = LiveEcuMode(frame_.RxFrame);
  frame_.UpdateLiveViewsForFrame();
  a.Set(kPollTimer, LivePeriodMs());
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

void LinkEngine::Watchdog(Actions& a) {
  if (!SilenceLosesTheLink(a)) return;
  ShowLinkLost();
  frame_.LinkMode = 0;
  ClearLiveValues(frame_);
  // Still asking for the ECU's link reply, the poll keeps its start period,
  // so that a link request goes out every 21 ticks as at the start.
  a.Set(kPollTimer, frame_.EcuConnected ? kAfterWatchdogMs : kStartPeriodMs);
  LineClosed(a);
  a.closePort = true;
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

const LinkEngine::Actions& LinkEngine::OnPortRemoved() {
  OnDeviceChange(DeviceChange::RemoveComplete);
  Actions& a = CurrentActions();
  LineClosed(a);
  return a;
}

const LinkEngine::Actions& LinkEngine::OnDeviceChange(DeviceChange change) {
  Actions& a = NewActions();
  if (change != DeviceChange::RemoveComplete) return a;
  // When the removed device was our port, the serial control has closed
  // it; the judge, which no request stops, shows the link lost (red panes,
  // timer 0 at 250 ms, the port scan) once its silence has passed.
  frame_.LiveValid = false;
  frame_.LinkMode = 0;
  ClearLiveValues(frame_);
  return a;
}

void LinkEngine::EnterBootMode() { frame_.LinkMode = 1; }

void LinkEngine::ForgetEcu() { frame_.EcuConnected = false; }

void LinkEngine::NoteBootloaderMode() { frame_.EcuModeFlag = true; }

void LinkEngine::ShowBootMode(bool on) {
  frame_.EcuModeFlag = on;
  SetBootModePane(on);
}

}  // namespace v9
