#include "v9/core/EcuInfoRequest.h"

#include "common/link/PortScan.h"
#include "v9/core/LinkEngine.h"

namespace v9 {

EcuInfoRequest::EcuInfoRequest(TransferHost& host, FrameModel& frame, LinkEngine& link)
    : host_(host),
      frame_(frame),
      link_(link),
      baudRate_(frame.BaudRate),
      scanPort_(common::link::ScanStartIndex(frame.PortIndex)) {}

void EcuInfoRequest::Begin() {
  if (!LinkUp(frame_)) return;
  host_.SetTimer(kRequestTimer, kRequestPeriodMs);
}

void EcuInfoRequest::OnTimer(int id) {
  if (id != kRequestTimer || !LinkUp(frame_)) return;
  if (!portOpen_)
    portOpen_ = common::link::ScanOpen(scanPort_, false, host_.PortCount(),
                                       [this](int n) { return host_.OpenPort(n, baudRate_); });
  if (portOpen_ && !replyAccepted_) {
    const FrameBytes request = LinkRequestFrame();
    host_.Send(request.data(), request.size());
  }
}

void EcuInfoRequest::OnBytes(const std::uint8_t* data, std::size_t count) {
  for (std::size_t i = 0; i < count && !replyAccepted_; ++i) {
    auto f = assembler_.Feed(data[i]);
    if (f && IsFrame(f->data(), wire::kFromEcu, wire::kLinkCommand, wire::kLinkReplyTrailer))
      Accept(*f);
  }
}

void EcuInfoRequest::Accept(const Frame& f) {
  host_.KillTimer(kRequestTimer);
  replyAccepted_ = true;
  const LinkReply reply = DecodeLinkReply(f.data());
  // A clear bootloader bit leaves the frame's mode as it was.
  if (reply.bootloader) link_.NoteBootloaderMode();
  StoreEcuIdentity(frame_, reply);
}

void EcuInfoRequest::End() {
  host_.KillTimer(kRequestTimer);
  host_.ClosePort();
}

}  // namespace v9
