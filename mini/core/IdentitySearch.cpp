#include "mini/core/IdentitySearch.h"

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

const common::link::LinkActions& IdentitySearch::OnTimer(int id, bool portOpen) {
  common::link::LinkActions& a = NewActions();
  if (id != kTimer || IdentityShown) return a;
  if (portOpen && !portOpen_ && onPortOpened) onPortOpened(scanIndex_);
  portOpen_ = portOpen;
  if (portOpen) RequestIdentity(a);
  return a;
}

void IdentitySearch::RequestIdentity(common::link::LinkActions& a) {
  a.Set(kTimer, kRequestMs);
  a.SendAll(IdentityRequestBytes());
  RxCount = 0;
}

const common::link::LinkActions& IdentitySearch::OnBytes(const std::uint8_t* data, std::size_t count) {
  common::link::LinkActions& a = NewActions();
  for (std::size_t i = 0; i < count; ++i) {
    RxByte = data[i];
    // Bytes after the 64th wait for the next request, which starts a new
    // answer.
    if (IdentityShown || RxCount >= kPacketSize) continue;
    IdentityBuffer[RxCount++] = RxByte;
    if (RxCount == kPacketSize) {
      const QByteArray packet(reinterpret_cast<const char*>(IdentityBuffer), kPacketSize);
      if (IsIdentityPacket(packet)) ShowIdentity(a);
    }
  }
  return a;
}

void IdentitySearch::ShowIdentity(common::link::LinkActions& a) {
  a.Kill(kTimer);
  IdentityShown = 1;
  const QByteArray packet(reinterpret_cast<const char*>(IdentityBuffer), kPacketSize);
  if (onIdentity) onIdentity(DecodeIdentity(packet));
}

const common::link::LinkActions& IdentitySearch::OnPortRemoved() {
  portOpen_ = false;
  return NewActions();
}

const common::link::LinkActions& IdentitySearch::ClosePort() {
  common::link::LinkActions& a = NewActions();
  portOpen_ = false;
  a.closePort = true;
  return a;
}

const common::link::LinkActions& IdentitySearch::ResumeAfterDialog(int, bool) { return NewActions(); }

const common::link::LinkActions& IdentitySearch::Restart() {
  common::link::LinkActions& a = NewActions();
  IdentityShown = 0;
  a.Set(kTimer, kSearchMs);
  return a;
}

const common::link::LinkActions& IdentitySearch::Stop() {
  ClosePort();
  common::link::LinkActions& a = CurrentActions();
  a.Kill(kTimer);
  return a;
}

}  // namespace mini
