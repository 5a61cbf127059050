#include "v9/core/EcuInfoRequest.h"

#include "platform/NumberText.h"
#include "v9/core/TextForms.h"

namespace v9 {
namespace {

constexpr int kPortNumbers = 256;
constexpr std::uint8_t kLinkCommand = 0x0A;
constexpr std::uint8_t kRequestTrailer = 0xF8;
constexpr std::uint8_t kReplyTrailer = 0xF9;

QString Version(std::uint8_t a, std::uint8_t b, std::uint8_t c) {
  return platform::QFormat("%d", a) + platform::QFormat(".%d", b) + platform::QFormat(".%d", c);
}

}  // namespace

EcuInfoRequest::EcuInfoRequest(TransferHost& host, FrameModel& frame)
    : host_(host),
      frame_(frame),
      baudRate_(frame.BaudRate),
      scanPort_(frame.PortIndex >= 0 && frame.PortIndex < kPortNumbers ? frame.PortIndex : 0) {}

void EcuInfoRequest::Begin() {
  if (frame_.LinkMode != 1) return;
  host_.SetTimer(kRequestTimer, kRequestPeriodMs);
}

void EcuInfoRequest::OnTimer(int id) {
  if (id != kRequestTimer || frame_.LinkMode != 1) return;
  if (!portOpen_) {
    portOpen_ = host_.OpenPort(scanPort_ + 1, baudRate_);
    if (!portOpen_) scanPort_ = (scanPort_ + 1) % kPortNumbers;
  }
  if (portOpen_ && !replyAccepted_) {
    const Frame request = BuildFrame(0x01, kLinkCommand, kRequestTrailer);
    host_.Send(request.data(), request.size());
  }
}

void EcuInfoRequest::OnBytes(const std::uint8_t* data, std::size_t count) {
  for (std::size_t i = 0; i < count && !replyAccepted_; ++i) {
    auto f = assembler_.Feed(data[i]);
    if (f && (*f)[1] == kLinkCommand && FrameIsSealed(*f, kReplyTrailer)) Accept(*f);
  }
}

void EcuInfoRequest::Accept(const Frame& f) {
  host_.KillTimer(kRequestTimer);
  replyAccepted_ = true;
  model_ = ModelName(f[2]);
  if (f[3] & 0x01) frame_.EcuModeFlag = true;
  serial_.clear();
  for (int i = 4; i <= 14; ++i) serial_ += ByteToSerialChar(f[i]);
  firmware_ = Version(f[56], f[57], f[58]);
  hardware_ = Version(f[59], f[60], f[61]);
  frame_.EcuModelText = model_;
  frame_.EcuSerialText = serial_;
  frame_.EcuFirmwareText = firmware_;
  frame_.EcuHardwareText = hardware_;
}

void EcuInfoRequest::End() {
  host_.KillTimer(kRequestTimer);
  host_.ClosePort();
}

}  // namespace v9
