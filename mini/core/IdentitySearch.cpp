/*
 * Restart arms the timer, whose ticks open the port and then repeat the request until an answer
 * passes the check. Take gathers the answer in IdentityBuffer, and ShowIdentity stops the timer
 * and hands over the decoded result. IdentityShown is the latch between them: while it is set,
 * ticks and received bytes are ignored until Restart clears it.
 */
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
  // Without the casts, 0xAA would compare as -86 where char is signed and never match.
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

void IdentitySearch::Tick(int id) {
  if (id != kTimer || IdentityShown) return;
  if (!PortOpen()) {
    if (ScanOpen(scanIndex_, portFixed_ != 0) && onPortOpened)
      onPortOpened(scanIndex_);
    return;
  }
  RequestIdentity();
}

void IdentitySearch::LineQuiet() {
  if (!IdentityShown) RequestIdentity();
}

void IdentitySearch::LineNotQuiet(const QString& text) {
  // Stopping comes first, so a callback that calls Restart is not undone.
  Stop();
  if (onLineBusy) onLineBusy(text);
}

void IdentitySearch::RequestIdentity() {
  line_.SetTimer(kTimer, kRequestMs);
  const QByteArray request = IdentityRequestBytes();
  line_.Send(reinterpret_cast<const std::uint8_t*>(request.constData()), static_cast<std::size_t>(request.size()));
  // A partial answer is dropped: after 40 bytes, the next one still starts at index 0.
  RxCount = 0;
}

void IdentitySearch::Take(const std::uint8_t* data, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    RxByte = data[i];
    // Bytes after the 64th wait for the next request, which starts a new
    // answer.
    if (IdentityShown || RxCount >= kPacketSize) continue;
    IdentityBuffer[RxCount++] = RxByte;
    if (RxCount == kPacketSize) {
      const QByteArray packet(reinterpret_cast<const char*>(IdentityBuffer), kPacketSize);
      // A full packet that fails the check leaves RxCount at 64, so nothing more is stored until
      // the next request.
      if (IsIdentityPacket(packet)) ShowIdentity();
    }
  }
}

void IdentitySearch::ShowIdentity() {
  line_.KillTimer(kTimer);
  // Set before the callback, which may therefore call Restart.
  IdentityShown = 1;
  const QByteArray packet(reinterpret_cast<const char*>(IdentityBuffer), kPacketSize);
  if (onIdentity) onIdentity(DecodeIdentity(packet));
}

void IdentitySearch::Restart() {
  IdentityShown = 0;
  line_.SetTimer(kTimer, kSearchMs);
}

void IdentitySearch::Stop() {
  line_.KillTimer(kTimer);
  ClosePort();
}

}  // namespace mini
