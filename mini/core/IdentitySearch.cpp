#include "mini/core/IdentitySearch.h"

#include "common/link/PortScan.h"
#include "mini/core/StaticTables.h"
#include "mini/core/TextForms.h"

namespace mini {

QByteArray IdentityRequestBytes() {
  QByteArray r(28, '\0');
  r[0] = 0x01;
  r[1] = 0x07;
  r[26] = 0x55;
  r[27] = static_cast<char>(0xAA);
  return r;
}

bool IsIdentityPacket(const QByteArray& p) {
  return p.size() >= 64 && static_cast<std::uint8_t>(p[0]) == 0x07 &&
         static_cast<std::uint8_t>(p[14]) == 0x55 && static_cast<std::uint8_t>(p[15]) == 0xAA;
}

EcuIdentity DecodeIdentity(const QByteArray& p) {
  EcuIdentity id;
  id.model = IdentityModelText(static_cast<std::uint8_t>(p[1]));
  for (int i = 2; i <= 12; ++i) id.serial += ByteToSerialChar(static_cast<std::uint8_t>(p[i]));
  id.unitType = UnitTypeText();
  id.firmware = FormatFirmwareVersion(static_cast<std::uint8_t>(p[13]));
  return id;
}

IdentitySearch::IdentitySearch(platform::CommControl& comm, common::link::LinkTimers& timers, const int& portFixed)
    : comm_(comm), timers_(timers), portFixed_(portFixed) {
  comm_.SetOnComm([this] { OnCommEvent(); });
}

IdentitySearch::~IdentitySearch() { comm_.SetOnComm(nullptr); }

void IdentitySearch::OnTimer(int id) {
  if (id == kTimer && !IdentityShown) OnLinkTick();
}

void IdentitySearch::OnLinkTick() {
  if (!comm_.PortOpen()) {
    common::link::SetUpPort(comm_, 19200, 4095);
    if (portFixed_) {
      TryOpenPort(ScanIndex + 1);
    } else if (!TryOpenPort(ScanIndex + 1)) {
      ScanIndex = common::link::NextScanIndex(ScanIndex, comm_.PortCount());
    }
  }
  if (comm_.PortOpen() && !IdentityShown) RequestIdentity();
}

int IdentitySearch::TryOpenPort(int n) {
  if (comm_.PortOpen()) return 0;
  comm_.SetCommPort(n);
  if (!comm_.SetPortOpen(true)) return 0;
  if (onPortOpened) onPortOpened(ScanIndex);
  return 1;
}

void IdentitySearch::RequestIdentity() {
  timers_.SetTimer(kTimer, kRequestMs);
  if (!comm_.PortOpen()) return;
  const QByteArray request = IdentityRequestBytes();
  for (char b : request) comm_.Output(static_cast<std::uint8_t>(b));
  RxCount = 0;
}

void IdentitySearch::OnCommEvent() {
  const int count = comm_.InBufferCount();
  if (comm_.CommEvent() != platform::kCommEvReceive) return;
  for (int i = 0; i < count; ++i) {
    const QByteArray b = comm_.Input();
    if (b.isEmpty()) break;
    RxByte = static_cast<std::uint8_t>(b[0]);
    // Bytes after the 64th wait for the next request, which starts a new
    // answer.
    if (IdentityShown || RxCount >= kPacketSize) continue;
    IdentityBuffer[RxCount++] = RxByte;
    if (RxCount == kPacketSize) {
      const QByteArray packet(reinterpret_cast<const char*>(IdentityBuffer), kPacketSize);
      if (IsIdentityPacket(packet)) ShowIdentity();
    }
  }
}

void IdentitySearch::ShowIdentity() {
  timers_.KillTimer(kTimer);
  IdentityShown = 1;
  const QByteArray packet(reinterpret_cast<const char*>(IdentityBuffer), kPacketSize);
  if (onIdentity) onIdentity(DecodeIdentity(packet));
}

void IdentitySearch::ClosePort() {
  if (comm_.PortOpen()) comm_.SetPortOpen(false);
}

void IdentitySearch::Restart() {
  IdentityShown = 0;
  timers_.SetTimer(kTimer, kSearchMs);
}

void IdentitySearch::Stop() {
  timers_.KillTimer(kTimer);
  ClosePort();
}

}  // namespace mini
