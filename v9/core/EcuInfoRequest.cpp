/*
 * Repeats the link request on a timer until one valid reply has been stored in the frame. While no
 * port is open the ticks scan for one instead. Received bytes pass through the assembler to
 * Accept, whose flag replyAccepted_ ends both sending and parsing.
 */
#include "v9/core/EcuInfoRequest.h"

#include "common/link/PortScan.h"

namespace v9 {

EcuInfoRequest::EcuInfoRequest(TransferHost& host, FrameModel& frame, LinkEngine& link)
    : Transfer(host, LinkHandover(frame.BaudRate)),
      frame_(frame),
      link_(link),
      scanPort_(common::link::ScanStartIndex(frame.PortIndex)) {}

void EcuInfoRequest::Begin() {
  if (!LinkUp(frame_)) return;
  line_.SetTimer(kRequestTimer, kRequestPeriodMs);
}

void EcuInfoRequest::Tick(int id) {
  if (id != kRequestTimer || !LinkUp(frame_)) return;
  if (!PortOpen()) {
    ScanOpen(scanPort_, false);
    return;
  }
  SendRequest();
}

void EcuInfoRequest::LineQuiet() {
  if (LinkUp(frame_)) SendRequest();
}

void EcuInfoRequest::SendRequest() {
  // LineQuiet can call this apart from the timer, so stopping the timer alone would not keep a
  // request from going out after the reply.
  if (replyAccepted_) return;
  const FrameBytes request = LinkRequestFrame();
  line_.Send(request.data(), request.size());
}

void EcuInfoRequest::Take(const std::uint8_t* data, std::size_t count) {
  for (std::size_t i = 0; i < count && !replyAccepted_; ++i) {
    auto f = assembler_.Feed(data[i]);
    if (f && IsFrame(f->data(), wire::kFromEcu, wire::kLinkCommand, wire::kLinkReplyTrailer))
      Accept(*f);
  }
}

void EcuInfoRequest::Accept(const Frame& f) {
  line_.KillTimer(kRequestTimer);
  replyAccepted_ = true;
  const LinkReply reply = DecodeLinkReply(f.data());
  // A clear bootloader bit leaves the frame's mode as it was.
  if (reply.bootloader) link_.NoteBootloaderMode();
  StoreEcuIdentity(frame_, reply);
}

}  // namespace v9
