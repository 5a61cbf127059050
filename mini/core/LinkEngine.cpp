/*
 * Runs the live link as a state machine: timer ticks and received bytes go in, and the sends and
 * timer changes come out in an Actions object. A tick asks the base class to send the poll, which
 * calls back into WriteRequest; received bytes then pair into words until a full frame is decoded
 * into the shared FrameModel. EcuConnected and its Shown copy carry the link's state between these
 * paths, so a change is posted once.
 */
#include "mini/core/LinkEngine.h"

#include "mini/core/TextForms.h"

namespace mini {

namespace {
constexpr std::uint8_t kPollFirst = 0x82;
constexpr std::uint8_t kPollThird = 0x89;
constexpr std::uint8_t kPollLast = 0xB8;
}  // namespace

LinkEngine::LinkEngine(FrameModel& frame) : PolledLink(frame, kCountdownPerFrame), frame_(frame) {}

const LinkEngine::Actions& LinkEngine::OnTimer(int id, bool portOpen) {
  Actions& a = NewActions();
  if (id == kPollTimer) LinkTick(portOpen, a);
  else if (id == kWatchdogTimer) Watchdog(a);
  else if (id == kLineTimer) LineTimerFired(a);
  return a;
}

void LinkEngine::LinkTick(bool portOpen, Actions& a) {
  PollTicked(a);
  if (portOpen) SendLiveRequest(a);
  // Compared after SendLiveRequest, which may have just cleared EcuConnected, so that loss is
  // posted in this same tick; a connection made by DecodeLiveFrame is posted at the next one.
  if (frame_.EcuConnected != frame_.EcuConnectedShown) {
    if (frame_.EcuConnected)
      frame_.PostStatus(2, QString::fromLatin1(kEcmConnectText), kPaneConnected);
    else
      frame_.PostStatus(2, QString::fromLatin1(kEcmDisconnectText), kPaneDisconnected);
  }
  frame_.EcuConnectedShown = frame_.EcuConnected;
}

const LinkEngine::Actions& LinkEngine::PollEcu(bool portOpen) {
  Actions& a = NewActions();
  PollTicked(a);
  if (portOpen) SendLiveRequest(a);
  return a;
}

const LinkEngine::Actions& LinkEngine::OnPortRemoved() {
  Actions& a = NewActions();
  LineClosed(a);
  return a;
}

void LinkEngine::SendLiveRequest(Actions& a) {
  if (RequestSent(a)) {
    frame_.EcuConnected = 0;
    frame_.ClearLiveValues();
    frame_.UpdateLiveViews();
  }
  a.Set(kPollTimer, LivePeriodMs());
  RequestWhenLineFree(a);
}

// The poll as it leaves, with the selector of that moment; the frame's
// words are counted from here.
common::link::wire::Exchange LinkEngine::WriteRequest(Actions& a) {
  a.Send(kPollFirst);
  // Only the low eight bits travel: a selector of 0x101 goes out as 0x01.
  a.Send(static_cast<std::uint8_t>(frame_.LiveViewSelector & 0xFF));
  a.Send(kPollThird);
  a.Send(kPollLast);
  frame_.RxPhase = 0;
  frame_.RxWordCount = 0;
  return kLiveExchange;
}

void LinkEngine::TakeByte(std::uint8_t b, Actions& a) {
  frame_.RxByte = b;
  bool valid = false;
  if (frame_.RxPhase == 0) {
    frame_.RxLowByte = b;
  } else {
    // Bytes 0x78 then 0x51 give 0x5178, the frame marker.
    const int word = JoinWord(frame_.RxLowByte, b);
    // Words after a complete frame wait in the spare slot; the frame is
    // decoded once.
    if (frame_.RxWordCount < LinkState::kFrameWords) {
      frame_.LiveFrameWords[frame_.RxWordCount] = word;
      ++frame_.RxWordCount;
      // The count stays at 32 until WriteRequest resets it, so a frame that fails the marker check
      // is not tried again before the next poll.
      if (frame_.RxWordCount == LinkState::kFrameWords) valid = DecodeLiveFrame(a);
    } else {
      frame_.LiveFrameWords[LinkState::kFrameWords] = word;
    }
  }
  // Must flip before AnswerCame: a request sent from there sets the phase to 0, and flipping
  // afterwards would take the next low byte for a high one.
  frame_.RxPhase = !frame_.RxPhase;
  // A poll that waited for the line may go out now and start the next
  // frame's words.
  if (valid) AnswerCame(a);
}

bool LinkEngine::DecodeLiveFrame(Actions& a) {
  FrameModel& f = frame_;
  LiveFrameStatus status;
  if (!mini::DecodeLiveFrame(f.LiveFrameWords, f, status)) return false;
  FrameArrived(a);
  f.LiveValid = 1;
  f.EcuConnected = 1;

  f.EcuMapSetB = status.mapSetB;
  if (f.EcuMapSetB != f.EcuMapSetBShown) {
    // The pending edit is committed before the page is shown again; EcuMapSetB already holds the
    // new set by then.
    f.CommitPendingEdit();
    f.ShowCurrentPage();
  }
  f.EcuMapSetBShown = f.EcuMapSetB;
  f.EcuModelIndex = status.modelIndex;
  if (f.EcuModelIndex != f.EcuModelIndexShown) f.UpdateTitleByModel();
  f.EcuModelIndexShown = f.EcuModelIndex;

  f.EcuErrorCode = status.errorCode;
  f.EcuErrorFlag = status.errorCode != 0;
  f.EcuDatalogRecords = status.datalogRecords;

  // The decoder leaves LiveAfr alone, so it is picked here before the views draw.
  f.LiveAfr = f.AfrMeterSource == 0 ? f.LiveAfrInternal : f.LiveAfrWideband;
  f.UpdateLiveViews();
  return true;
}

void LinkEngine::Watchdog(Actions& a) {
  if (!SilenceLosesTheLink(a)) return;
  FrameModel& f = frame_;
  f.EcuConnected = 0;
  // Cleared together with EcuConnected so that the next LinkTick sees no difference and posts no
  // second disconnect message.
  f.EcuConnectedShown = 0;
  f.EcuModelIndex = 0;
  f.EcuModelIndexShown = 0;
  // ClearLiveValues would lose this voltage, so it is carried across the clearing.
  const float afVolt = f.LiveAfVolt;
  f.ClearLiveValues();
  f.LiveAfVolt = afVolt;
  f.UpdateLiveViews();
  a.Set(kPollTimer, kStartPeriodMs);
  LineClosed(a);
  a.closePort = true;
  f.PostStatus(2, QString::fromLatin1(kEcuDisconnectText), kPaneDisconnected);
}

}  // namespace mini
