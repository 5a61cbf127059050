#include "mini/core/LinkEngine.h"

#include "mini/core/TextForms.h"
#include "platform/NumberText.h"
#include "platform/WindowTimers.h"

namespace mini {

namespace {
constexpr int kPortCount = 256;
constexpr std::uint8_t kPollFirst = 0x82;
constexpr std::uint8_t kPollThird = 0x89;
constexpr std::uint8_t kPollLast = 0xB8;

float Hundredths(int word) { return static_cast<float>(word) / 100.0f; }
}  // namespace

void WindowLinkTimers::SetTimer(int id, int milliseconds) { timers_.SetTimer(id, milliseconds); }
void WindowLinkTimers::KillTimer(int id) { timers_.KillTimer(id); }

LinkEngine::LinkEngine(FrameModel& frame, platform::CommControl& comm, LinkTimers& timers)
    : frame_(frame), comm_(comm), timers_(timers) {
  comm_.SetOnComm([this] { OnCommEvent(); });
  // The port's device went away and the control closed the port: no poll
  // goes out any more, so none counts down and none stops the watchdog. It
  // is armed here in case a poll had just stopped it, so that the link
  // loss (status, cleared values, the port search) follows within 2 s.
  comm_.SetOnRemoved([this] { timers_.SetTimer(kWatchdogTimer, kWatchdogMs); });
}

LinkEngine::~LinkEngine() {
  comm_.SetOnComm(nullptr);
  comm_.SetOnRemoved(nullptr);
}

void LinkEngine::OnTimer(int id) {
  if (id == kPollTimer) OpenAndPoll();
  else if (id == kWatchdogTimer) Watchdog();
}

void LinkEngine::ApplyPortSettings() {
  comm_.SetSettings(platform::QFormat("%d", frame_.BaudRate) + QStringLiteral(",N,8,1"));
  comm_.SetInBufferSize(1024);
  comm_.SetInputLen(1);
  comm_.SetRTSEnable(true);
  comm_.SetRThreshold(1);
  comm_.SetHandshaking(platform::kHandshakeNone);
  comm_.SetInputMode(platform::kInputModeBinary);
}

int LinkEngine::OpenAndPoll() {
  if (!comm_.PortOpen()) {
    ApplyPortSettings();
    if (frame_.PortFixed) {
      OpenPort(frame_.PortIndex + 1);
    } else if (!OpenPort(frame_.PortIndex + 1)) {
      ++frame_.PortIndex;
      if (frame_.PortIndex >= kPortCount || frame_.PortIndex < 0) frame_.PortIndex = 0;
    }
  }
  PollEcu();
  if (frame_.EcuConnected != frame_.EcuConnectedShown) {
    if (frame_.EcuConnected)
      frame_.PostStatus(2, QString::fromLatin1(kEcmConnectText), kPaneConnected);
    else
      frame_.PostStatus(2, QString::fromLatin1(kEcmDisconnectText), kPaneDisconnected);
  }
  frame_.EcuConnectedShown = frame_.EcuConnected;
  return frame_.EcuConnected;
}

void LinkEngine::ClosePort() {
  timers_.KillTimer(kPollTimer);
  timers_.KillTimer(kWatchdogTimer);
  if (comm_.PortOpen()) comm_.SetPortOpen(false);
}

void LinkEngine::ResumeAfterDialog() {
  OpenAndPoll();
  frame_.PollCountdown = kCountdownAfterDialog;
  // Without a port that opens no poll restarts the tick; the link must go
  // on scanning.
  timers_.SetTimer(kPollTimer, kStartPeriodMs);
}

int LinkEngine::OpenPort(int n) {
  if (comm_.PortOpen()) return 0;
  comm_.SetCommPort(n);
  return comm_.SetPortOpen(true) ? 1 : 0;
}

void LinkEngine::PollEcu() {
  if (comm_.PortOpen()) SendLiveRequest();
}

void LinkEngine::SendByte(int value) { comm_.Output(static_cast<std::uint8_t>(value & 0xFF)); }

void LinkEngine::SendLiveRequest() {
  SendByte(kPollFirst);
  SendByte(frame_.LiveViewSelector);
  SendByte(kPollThird);
  SendByte(kPollLast);
  frame_.RxPhase = 0;
  timers_.KillTimer(kPollTimer);
  timers_.KillTimer(kWatchdogTimer);
  --frame_.PollCountdown;
  if (frame_.PollCountdown <= 0) {
    frame_.PollCountdown = 0;
    frame_.EcuConnected = 0;
    frame_.ClearLiveValues();
    frame_.UpdateLiveViews();
  }
  timers_.SetTimer(kPollTimer, frame_.MonitorInterval * 10);
  frame_.RxWordCount = 0;
}

void LinkEngine::OnCommEvent() {
  const int count = comm_.InBufferCount();
  if (comm_.CommEvent() != platform::kCommEvReceive) return;
  timers_.SetTimer(kWatchdogTimer, kWatchdogMs);
  // Only the bytes that were waiting when the event came: a peer that
  // never stops sending cannot hold the GUI thread here.
  for (int i = 0; i < count; ++i) {
    const QByteArray b = comm_.Input();
    if (b.isEmpty()) break;
    ReceiveByte(static_cast<std::uint8_t>(b[0]));
  }
}

void LinkEngine::ReceiveByte(std::uint8_t b) {
  frame_.RxByte = b;
  frame_.PollCountdown = kCountdownPerByte;
  if (frame_.RxPhase == 0) {
    frame_.RxLowByte = b;
  } else {
    const int word = (b << 8) | frame_.RxLowByte;
    // Words after a complete frame wait in the spare slot; the frame is
    // decoded once.
    if (frame_.RxWordCount < LinkState::kFrameWords) {
      frame_.LiveFrameWords[frame_.RxWordCount] = word;
      ++frame_.RxWordCount;
      if (frame_.RxWordCount == LinkState::kFrameWords) DecodeLiveFrame();
    } else {
      frame_.LiveFrameWords[LinkState::kFrameWords] = word;
    }
  }
  frame_.RxPhase = !frame_.RxPhase;
}

void LinkEngine::DecodeLiveFrame() {
  const int* w = frame_.LiveFrameWords;
  if (w[0] != kLiveFrameMarker) return;
  FrameModel& f = frame_;
  f.LiveValid = 1;
  f.EcuConnected = 1;
  f.LiveRpm = static_cast<float>(w[1]);
  f.LiveTpsVolt = static_cast<float>(w[2]) * 5.0f / 4095.0f;
  f.LiveTps = Hundredths(w[3]);
  f.LiveMap = Hundredths(w[4]);
  f.LiveAfVolt = Hundredths(w[5]);
  f.LiveBarometer = Hundredths(w[6]);
  f.LiveBattery = Hundredths(w[7]);
  f.LiveTableValue = Hundredths(w[8]) - 100.0f;
  f.LiveIgnition = Hundredths(w[9]);
  f.LiveIgnitionPw = Hundredths(w[10]);
  f.LiveInjDegree = Hundredths(w[11]);
  f.LiveVe = Hundredths(w[12]);
  f.LiveInjection = Hundredths(w[14]);
  f.LiveEct = Hundredths(w[15]);
  f.LiveEnrichment[0] = Hundredths(w[16]) - 20.0f;
  f.LiveEnrichment[1] = Hundredths(w[17]) - 10.0f;
  f.LiveIat = Hundredths(w[18]);
  f.LiveEnrichment[2] = Hundredths(w[19]) - 20.0f;
  f.LiveEnrichment[3] = Hundredths(w[20]) - 10.0f;
  f.LiveEnrichment[4] = static_cast<float>(w[21]);
  f.LiveAfrInternal = Hundredths(w[22]);

  f.EcuMapSetB = (w[23] >> 15) & 1;
  if (f.EcuMapSetB != f.EcuMapSetBShown) {
    f.CommitPendingEdit();
    f.ShowCurrentPage();
  }
  f.EcuMapSetBShown = f.EcuMapSetB;
  f.EcuModelIndex = (w[23] >> 8) & 0x7F;
  if (f.EcuModelIndex != f.EcuModelIndexShown) f.UpdateTitleByModel();
  f.EcuModelIndexShown = f.EcuModelIndex;

  f.EcuErrorCode = w[24];
  f.EcuErrorFlag = w[24] != 0;
  f.LiveSpeed = Hundredths(w[25]);
  f.LiveAfrWideband = Hundredths(w[26]);
  f.LiveIdleTable = static_cast<float>(w[30]);
  f.EcuDatalogRecords = w[31];

  f.LiveAfr = f.AfrMeterSource == 0 ? f.LiveAfrInternal : f.LiveAfrWideband;
  f.UpdateLiveViews();
}

void LinkEngine::Watchdog() {
  timers_.KillTimer(kWatchdogTimer);
  FrameModel& f = frame_;
  f.EcuConnected = 0;
  f.EcuConnectedShown = 0;
  f.EcuModelIndex = 0;
  f.EcuModelIndexShown = 0;
  const float afVolt = f.LiveAfVolt;
  f.ClearLiveValues();
  f.LiveAfVolt = afVolt;
  f.UpdateLiveViews();
  timers_.SetTimer(kPollTimer, kStartPeriodMs);
  if (comm_.PortOpen()) comm_.SetPortOpen(false);
  f.PostStatus(2, QString::fromLatin1(kEcuDisconnectText), kPaneDisconnected);
}

}  // namespace mini
