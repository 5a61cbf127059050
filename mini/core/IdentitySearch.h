#pragma once
// The link setup dialog's search for the ECU and its identity poll, a
// transfer machine on the dialog's port and timers: timer 0 opens a port
// (the links' port scan, unless the port is fixed) and, once the line is
// quiet (the live link's last frame may still be on its way:
// common/transfer/Transfer.h), the search sends the identity request every
// 500 ms on the open port and assembles the 64-byte answer from the bytes
// the port received. It never ends by itself: APPLY closes the port and
// starts it again, READ and CANCEL stop it. A line that does not go quiet
// stops it too, and its owner is told (onLineBusy).
#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "common/transfer/Transfer.h"
#include "mini/core/LiveFrame.h"

namespace mini {

// What an identity answer shows.
struct EcuIdentity {
  QString model;  // empty: the model index is outside 1..23
  QString serial;
  QString unitType;
  QString firmware;
};

// The 28 bytes of the identity request.
QByteArray IdentityRequestBytes();
// True for a 64-byte answer with 0x07, 0x55, 0xAA at bytes 0, 14, 15.
bool IsIdentityPacket(const QByteArray& packet);
EcuIdentity DecodeIdentity(const QByteArray& packet);

class IdentitySearch : public common::transfer::Transfer {
 public:
  static constexpr int kTimer = 0;
  static constexpr int kSearchMs = 50;
  static constexpr int kRequestMs = 500;
  static constexpr int kPacketSize = 64;
  // The search's port settings, whatever the frame's link uses.
  static constexpr int kBaudRate = 19200;
  static constexpr int kInBufferSize = 4095;

  // `portFixed` is read at every tick (the frame's PortFixed).
  IdentitySearch(common::transfer::TransferHost& host, const int& portFixed)
      : Transfer(host, {kBaudRate, kLiveExchange}), portFixed_(portFixed) {}

  // The dialog's port number - 1.
  int& ScanIndex() { return scanIndex_; }

  // The dialog has opened: the search starts (timer 0 at 50 ms).
  void Begin() override { Restart(); }
  // Starts the search again (after APPLY): timer 0 at 50 ms.
  void Restart();
  // The port closes; the timer goes on (APPLY).
  void ClosePortForApply() { ClosePort(); }
  // Stops the timer and closes the port (READ, CANCEL); Restart starts
  // the search again.
  void Stop();

  int IdentityShown = 0;
  int RxCount = 0;
  std::uint8_t RxByte = 0;
  std::uint8_t IdentityBuffer[kPacketSize] = {};

  // A port opened: the list shows the port of ScanIndex.
  std::function<void(int scanIndex)> onPortOpened;
  // A valid answer arrived.
  std::function<void(const EcuIdentity&)> onIdentity;
  // The line did not go quiet before the first request: the search has
  // stopped (Restart starts it again); `text` says what came.
  std::function<void(const QString& text)> onLineBusy;

 private:
  // Timer 0: a closed port is tried (a port that opens is reported); on
  // an open port, while no identity is shown, the identity request goes
  // out and the timer runs at 500 ms.
  void Tick(int id) override;
  void LineQuiet() override;
  void LineNotQuiet(const QString& text) override;
  // The bytes of one receive event, into the answer.
  void Take(const std::uint8_t* data, std::size_t count) override;
  void KillAllTimers() override { line_.KillTimer(kTimer); }
  void RequestIdentity();
  void ShowIdentity();

  const int& portFixed_;
  int scanIndex_ = 0;
};

}  // namespace mini
