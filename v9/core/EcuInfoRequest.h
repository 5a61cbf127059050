#pragma once
// The ECU information exchange: finds a port that opens (the link's port
// first, then the next numbers), sends the link request every 100 ms on
// timer 0 until the identity reply arrives, and then writes the ECU's
// model, serial number, firmware and hardware version into the frame. The
// first request goes out once the line is quiet (the live link's last
// frame may still be on its way; common/transfer/Transfer.h). It ends by
// itself only when that line never goes quiet (Failed); else the dialog
// stays open until the user closes it, and then calls End.
#include <QString>
#include <cstddef>
#include <cstdint>

#include "v9/core/FrameModel.h"
#include "v9/core/Transfer.h"
#include "v9/core/TransferFrames.h"

namespace v9 {

class EcuInfoRequest : public Transfer {
 public:
  static constexpr int kRequestTimer = 0;
  static constexpr int kRequestPeriodMs = 100;

  // A bootloader reply goes to `link`'s mode.
  EcuInfoRequest(TransferHost& host, FrameModel& frame, LinkEngine& link);

  // Starts the request timer; without the frame's link (LinkUp) it does
  // nothing and the dialog shows empty fields.
  void Begin() override;
  // The dialog closes: the timer stops and the port closes.
  void End() { Cancel(); }

  bool ReplyAccepted() const { return replyAccepted_; }
  // The port number tried next while no port is open.
  int NextPortNumber() const { return scanPort_ + 1; }

  // The texts the edit boxes show (empty until a reply was accepted).
  QString ModelText() const { return Accepted(frame_.EcuModelText); }
  QString SerialText() const { return Accepted(frame_.EcuSerialText); }
  QString FirmwareText() const { return Accepted(frame_.EcuFirmwareText); }
  QString HardwareText() const { return Accepted(frame_.EcuHardwareText); }

 private:
  void LineQuiet() override;
  void Tick(int id) override;
  void Take(const std::uint8_t* data, std::size_t count) override;
  void KillAllTimers() override { line_.KillTimer(kRequestTimer); }
  void SendRequest();
  void Accept(const Frame& f);
  QString Accepted(const QString& text) const { return replyAccepted_ ? text : QString(); }

  FrameModel& frame_;
  LinkEngine& link_;
  int scanPort_;
  bool replyAccepted_ = false;
  FrameAssembler assembler_{wire::kFromEcu};
};

}  // namespace v9
