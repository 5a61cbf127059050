#pragma once
// The serial control: a serial port driven through properties, one byte
// at a time, with a receive event on the GUI thread.
//
// `CommControl` holds the properties and the events; the port itself is
// behind a few virtual operations, so the link code runs the same against
// `SerialCommControl` (a real port or a pseudo-terminal through QSerialPort)
// and against a fake in tests. No operation throws: failures come back as
// false (or an empty result) with a text in LastError().
#include <QByteArray>
#include <QObject>
#include <QSerialPort>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "platform/SerialLatency.h"

namespace platform {

struct HeardAdapters;

// CommEvent codes.
enum CommEventCode : int { kCommEvNone = 0, kCommEvReceive = 2 };
// InputMode values.
enum CommInputMode : int { kInputModeText = 0, kInputModeBinary = 1 };
// Handshaking values.
enum CommHandshaking : int {
  kHandshakeNone = 0,
  kHandshakeXonXoff = 1,
  kHandshakeRts = 2,
  kHandshakeRtsXonXoff = 3
};

// The parts of a Settings text such as "19200,N,8,1".
struct SerialSettings {
  int baud = 9600;
  char parity = 'N';  // N, E, O, M or S
  int dataBits = 8;   // 5..8
  int stopBits = 1;   // 1, 2, or 15 for 1.5
  // Reads a Settings text; false (and `out` unchanged) when it is malformed.
  static bool Parse(const QString& text, SerialSettings& out);
  QString Text() const;
};

class CommControl {
 public:
  using Handler = std::function<void()>;

  CommControl();
  virtual ~CommControl();
  CommControl(const CommControl&) = delete;
  CommControl& operator=(const CommControl&) = delete;

  // Port number 1..256 (see PortMap); takes effect at the next open.
  void SetCommPort(int port) { commPort_ = port; }

  // "baud,parity,data,stop"; false for a malformed text, which is not taken.
  bool SetSettings(const QString& settings);
  QString Settings() const { return settings_.Text(); }

  // Opens (true) or closes (false) the port. Opening an open port, a port
  // number without a device or a device that does not open gives false.
  // Closing a closed port is no error.
  bool SetPortOpen(bool open);
  bool PortOpen() const { return DoIsOpen(); }

  // The receive buffer size the driver is asked for. The buffers below
  // grow as needed, so no received byte is dropped whatever the size.
  void SetInBufferSize(int bytes) { inBufferSize_ = bytes; }
  int InBufferSize() const { return inBufferSize_; }
  // Bytes received and not yet taken by Input.
  int InBufferCount() const { return DoIsOpen() ? DoBytesAvailable() : 0; }
  // Drops every byte received and not yet taken (the control's
  // InBufferCount = 0), those the driver holds included.
  void ClearInBuffer() {
    if (DoIsOpen()) DoClearInput();
  }
  // Takes in what the driver has received and the control not yet (its
  // receive event comes later: the program did not run meanwhile), so that
  // InBufferCount counts it. No receive event is raised for it.
  void TakeInWaiting() {
    if (DoIsOpen()) DoTakeIn();
  }

  // Bytes taken per Input; 0 takes everything received.
  void SetInputLen(int n) { inputLen_ = n < 0 ? 0 : n; }
  int InputLen() const { return inputLen_; }
  // The receive event fires when at least RThreshold bytes wait; 0 turns
  // the event off.
  void SetRThreshold(int n) { rThreshold_ = n < 0 ? 0 : n; }
  int RThreshold() const { return rThreshold_; }
  void SetRTSEnable(bool on);
  bool RTSEnable() const { return rtsEnable_; }
  void SetHandshaking(int mode);
  int Handshaking() const { return handshaking_; }
  // Text or binary; Input and Output pass bytes either way.
  void SetInputMode(int mode) { inputMode_ = mode; }
  int InputMode() const { return inputMode_; }

  // Sends bytes in order; false when the port is closed or the write fails.
  // A single byte goes out without a copy on the heap (the writer copies
  // what it keeps).
  bool Output(std::uint8_t byte) {
    const char c = static_cast<char>(byte);
    return Output(QByteArray::fromRawData(&c, 1));
  }
  bool Output(const QByteArray& bytes);
  // Takes up to InputLen received bytes (all with InputLen 0), in the order
  // they arrived; empty when none wait or the port is closed.
  QByteArray Input();

  // The event that fired last (kCommEvReceive for received data).
  int CommEvent() const { return commEvent_; }

  // Receive event: called on the GUI thread when bytes wait; the handler
  // reads InBufferCount and Input.
  void SetOnComm(Handler h) { onComm_ = std::move(h); }
  // The open port's device went away. The port is closed already; opening
  // it again succeeds once the device is back.
  void SetOnRemoved(Handler h) { onRemoved_ = std::move(h); }

  QString LastError() const { return lastError_; }

  // The latency timer the system reports for the USB serial adapter of
  // the open port, read as the port opened (after the low latency a serial
  // control asks for then): how long the adapter holds received bytes back
  // at most (1..255 ms), or 0 where nothing says.
  int LatencyTimerMs() const { return DoIsOpen() ? latencyTimerMs_ : 0; }

  // How many port numbers can have a device behind them: a scan over the
  // port numbers need not go past it.
  virtual int PortCount() const { return 256; }

  // What was heard of the adapter behind the open port's number: the
  // longest it has been seen to hold received bytes back (0: nothing
  // heard, or the port closed), as the link code learns it from the
  // answers (common/link/Wire.h). The serial controls alive at a time (a
  // program's frame and its dialogs, which take the port over in turn)
  // share what was heard on each port number: it stays for the next
  // opening by any of them while the device stays, is forgotten once the
  // device goes away (NotifyRemoved), and goes with the last of them, so
  // that controls made anew start from nothing heard.
  int HeardHoldMs() const;
  // Keeps `ms` (more than 0) as the hold heard on the open port; nothing
  // is kept while the port is closed.
  void SetHeardHoldMs(int ms);

 protected:
  // Called by an implementation when bytes arrived.
  void NotifyReceived();
  // Called by an implementation after it closed a port whose device is
  // gone: what was heard on the port is forgotten, then the owner is told.
  void NotifyRemoved();
  void SetLastError(const QString& text) { lastError_ = text; }
  const SerialSettings& CurrentSettings() const { return settings_; }
  // Called by an implementation when a port opens.
  void SetLatencyTimerMs(int ms) { latencyTimerMs_ = ms; }

  virtual bool DoOpen(int port) = 0;
  virtual void DoClose() = 0;
  virtual bool DoIsOpen() const = 0;
  virtual int DoBytesAvailable() const = 0;
  virtual QByteArray DoRead(int maxBytes) = 0;
  virtual bool DoWrite(const QByteArray& bytes) = 0;
  // Applies Settings, RTSEnable and Handshaking to the open port.
  virtual bool DoApply() { return true; }
  virtual void DoClearInput() {
    while (DoBytesAvailable() > 0) DoRead(DoBytesAvailable());
  }
  // Where the driver keeps bytes of its own, they are taken into the
  // control's buffer without a receive event.
  virtual void DoTakeIn() {}

 private:
  int commPort_ = 1;
  SerialSettings settings_;
  // The text settings_ was read from.
  QString settingsText_;
  int inBufferSize_ = 1024;
  int inputLen_ = 0;
  int rThreshold_ = 0;
  bool rtsEnable_ = false;
  int handshaking_ = kHandshakeNone;
  int inputMode_ = kInputModeText;
  int commEvent_ = kCommEvNone;
  int latencyTimerMs_ = 0;
  // The number the open port opened as (what was heard is kept under it).
  int openedPort_ = 0;
  std::shared_ptr<HeardAdapters> heard_;
  QString lastError_;
  Handler onComm_;
  Handler onRemoved_;
};

// The serial control over QSerialPort; port numbers name devices through
// PortMap. Lives on the GUI thread, which also runs its events.
//
// Its open port's latency is a PortLatency (SerialLatency.h): low latency
// asked for as the port opens, the flags put back before it closes,
// whatever closes it (an ordinary close, its device gone, the control
// destroyed).
class SerialCommControl : public QObject, public CommControl {
  Q_OBJECT
 public:
  explicit SerialCommControl(QObject* parent = nullptr);
  ~SerialCommControl() override;

  // The device of the open port (empty when closed).
  QString DevicePath() const;
  // The devices present now (at least 1, so that port 1 is always tried).
  int PortCount() const override;

 protected:
  bool DoOpen(int port) override;
  void DoClose() override;
  bool DoIsOpen() const override;
  int DoBytesAvailable() const override;
  QByteArray DoRead(int maxBytes) override;
  bool DoWrite(const QByteArray& bytes) override;
  bool DoApply() override;
  void DoClearInput() override;
  void DoTakeIn() override;

 private:
  void OnError(QSerialPort::SerialPortError error);
  void OnDeviceGone();
  // The open port as the latency calls name it (SerialLatency.h).
  OpenSerialPort OpenPortOfCalls() const;
  // Puts the port's flags back, then closes it.
  void ClosePort();

  QSerialPort port_;
  PortLatency latency_;
  QString device_;
  // The last port found without a device, and the error text that says so.
  int noDevicePort_ = 0;
  QString noDeviceText_;
  bool removalPending_ = false;
  // Within DoClose: received bytes raise no receive event.
  bool closing_ = false;
  // Bytes are taken in without a receive event.
  bool takingIn_ = false;
};

}  // namespace platform
