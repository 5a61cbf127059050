#pragma once
// The link setup dialog's search for the ECU and its identity poll, fed
// like the link engines: the dialog owns the port and runs the search on a
// LinkHost, which opens a port on timer 0 (the links' port scan, unless the
// port is fixed) before the search sees the tick. The search sends the
// identity request every 500 ms on an open port and assembles the 64-byte
// answer from the bytes the port received.
#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "common/link/LinkHost.h"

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

class IdentitySearch : public common::link::LinkMachine {
 public:
  static constexpr int kTimer = 0;
  static constexpr int kSearchMs = 50;
  static constexpr int kRequestMs = 500;
  static constexpr int kPacketSize = 64;
  // The search's port settings, whatever the frame's link uses.
  static constexpr int kBaudRate = 19200;
  static constexpr int kInBufferSize = 4095;

  // `portFixed` is read at every tick (the frame's PortFixed).
  explicit IdentitySearch(const int& portFixed) : portFixed_(portFixed) {}

  int PollTimer() const override { return kTimer; }
  // The dialog's port number - 1.
  int& ScanIndex() override { return scanIndex_; }
  bool ScanFixed() const override { return portFixed_ != 0; }
  int ScanBaudRate() const override { return kBaudRate; }
  int ScanInBufferSize() const override { return kInBufferSize; }

  // Timer 0, after the host's scan step: a port that has just opened is
  // reported (onPortOpened); then, while no identity is shown, the
  // identity request goes out on the open port and the timer runs at
  // 500 ms.
  const common::link::LinkActions& OnTimer(int id, bool portOpen) override;
  // The bytes of one receive event, into the answer.
  const common::link::LinkActions& OnBytes(const std::uint8_t* data, std::size_t count) override;
  const common::link::LinkActions& OnPortRemoved() override;
  // The port closes; the timer goes on (APPLY).
  const common::link::LinkActions& ClosePort() override;
  // Nothing: after a dialog (READ) the search waits for APPLY.
  const common::link::LinkActions& ResumeAfterDialog(int countdown, bool portOpen) override;
  // Starts the search again (after APPLY): timer 0 at 50 ms.
  const common::link::LinkActions& Restart();
  // Stops the timer and closes the port (READ, CANCEL).
  const common::link::LinkActions& Stop();

  int IdentityShown = 0;
  int RxCount = 0;
  std::uint8_t RxByte = 0;
  std::uint8_t IdentityBuffer[kPacketSize] = {};

  // A port opened: the list shows the port of ScanIndex.
  std::function<void(int scanIndex)> onPortOpened;
  // A valid answer arrived.
  std::function<void(const EcuIdentity&)> onIdentity;

 private:
  void RequestIdentity(common::link::LinkActions& a);
  void ShowIdentity(common::link::LinkActions& a);

  const int& portFixed_;
  int scanIndex_ = 0;
  // The port was open at the last tick.
  bool portOpen_ = false;
};

}  // namespace mini
