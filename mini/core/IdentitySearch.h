#pragma once
// The link setup dialog's search for the ECU and its identity poll, on the
// dialog's own serial control: opens a port (scanning unless the port is
// fixed), sends the identity request every 500 ms and assembles the 64-byte
// answer. Fed by the dialog's timer 0 and the control's receive event.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>

#include "common/link/LinkTimers.h"
#include "platform/CommControl.h"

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

class IdentitySearch {
 public:
  static constexpr int kTimer = 0;
  static constexpr int kSearchMs = 50;
  static constexpr int kRequestMs = 500;
  static constexpr int kPacketSize = 64;

  // `portFixed` is read at every tick (the frame's PortFixed).
  IdentitySearch(platform::CommControl& comm, common::link::LinkTimers& timers, const int& portFixed);
  ~IdentitySearch();

  // Timer 0.
  void OnTimer(int id);
  // One step of the search: open a port if none is open, then poll.
  void OnLinkTick();
  // Opens port n if the dialog's port is closed; 1 when it opened.
  int TryOpenPort(int n);
  void RequestIdentity();
  void OnCommEvent();
  // Starts the search again (after APPLY).
  void Restart();
  // Stops the timer and closes the port (READ, CANCEL).
  void Stop();
  void ClosePort();

  int IdentityShown = 0;
  int RxCount = 0;
  int ScanIndex = 0;
  std::uint8_t RxByte = 0;
  std::uint8_t IdentityBuffer[kPacketSize] = {};

  // A port opened: the list shows the port of ScanIndex.
  std::function<void(int scanIndex)> onPortOpened;
  // A valid answer arrived.
  std::function<void(const EcuIdentity&)> onIdentity;

 private:
  void ShowIdentity();

  platform::CommControl& comm_;
  common::link::LinkTimers& timers_;
  const int& portFixed_;
};

}  // namespace mini
