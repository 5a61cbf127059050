#include "platform/CommControl.h"

#include <sys/ioctl.h>

#include <QDeadlineTimer>
#include <QMetaObject>
#include <algorithm>
#include <map>
#include <utility>

#include "platform/PortMap.h"

namespace platform {

bool SerialSettings::Parse(const QString& text, SerialSettings& out) {
  const QStringList parts = text.split(QLatin1Char(','));
  if (parts.size() != 4) return false;
  SerialSettings s;
  bool ok = false;
  s.baud = parts[0].trimmed().toInt(&ok);
  if (!ok || s.baud <= 0) return false;
  const QString parity = parts[1].trimmed().toUpper();
  if (parity.size() != 1 || !QStringLiteral("NEOMS").contains(parity)) return false;
  s.parity = parity[0].toLatin1();
  s.dataBits = parts[2].trimmed().toInt(&ok);
  if (!ok || s.dataBits < 5 || s.dataBits > 8) return false;
  const QString stop = parts[3].trimmed();
  if (stop == QLatin1String("1")) s.stopBits = 1;
  else if (stop == QLatin1String("2")) s.stopBits = 2;
  else if (stop == QLatin1String("1.5")) s.stopBits = 15;
  else return false;
  out = s;
  return true;
}

QString SerialSettings::Text() const {
  return QStringLiteral("%1,%2,%3,%4")
      .arg(baud)
      .arg(QLatin1Char(parity))
      .arg(dataBits)
      .arg(stopBits == 15 ? QStringLiteral("1.5") : QString::number(stopBits));
}

// What the living serial controls have heard of the adapters, by port
// number.
struct HeardAdapters {
  std::map<int, int> holdMsByPort;
};

namespace {
// The record the controls share, while any of them lives.
std::weak_ptr<HeardAdapters>& SharedHeard() {
  static std::weak_ptr<HeardAdapters> shared;
  return shared;
}
}  // namespace

CommControl::CommControl() : heard_(SharedHeard().lock()) {
  if (!heard_) SharedHeard() = heard_ = std::make_shared<HeardAdapters>();
}

CommControl::~CommControl() = default;

int CommControl::HeardHoldMs() const {
  if (!DoIsOpen()) return 0;
  const auto heard = heard_->holdMsByPort.find(openedPort_);
  return heard == heard_->holdMsByPort.end() ? 0 : heard->second;
}

void CommControl::SetHeardHoldMs(int ms) {
  if (DoIsOpen() && ms > 0) heard_->holdMsByPort[openedPort_] = ms;
}

bool CommControl::SetSettings(const QString& settings) {
  // The text the settings were last read from is not read again.
  if (settingsText_.isNull() || settings != settingsText_) {
    SerialSettings s;
    if (!SerialSettings::Parse(settings, s)) {
      lastError_ = QStringLiteral("Invalid settings: ") + settings;
      return false;
    }
    settings_ = s;
    settingsText_ = settings;
  }
  return DoIsOpen() ? DoApply() : true;
}

bool CommControl::SetPortOpen(bool open) {
  if (!open) {
    if (DoIsOpen()) DoClose();
    return true;
  }
  if (DoIsOpen()) {
    lastError_ = QStringLiteral("Port already open");
    return false;
  }
  if (!DoOpen(commPort_)) return false;
  if (!DoApply()) {
    DoClose();
    return false;
  }
  openedPort_ = commPort_;
  return true;
}

void CommControl::SetRTSEnable(bool on) {
  rtsEnable_ = on;
  if (DoIsOpen()) DoApply();
}

void CommControl::SetHandshaking(int mode) {
  handshaking_ = (mode < kHandshakeNone || mode > kHandshakeRtsXonXoff) ? kHandshakeNone : mode;
  if (DoIsOpen()) DoApply();
}

bool CommControl::Output(const QByteArray& bytes) {
  if (!DoIsOpen()) {
    lastError_ = QStringLiteral("Port not open");
    return false;
  }
  return DoWrite(bytes);
}

QByteArray CommControl::Input() {
  if (!DoIsOpen()) return {};
  const int waiting = DoBytesAvailable();
  const int n = inputLen_ == 0 ? waiting : std::min(inputLen_, waiting);
  return n > 0 ? DoRead(n) : QByteArray();
}

void CommControl::NotifyReceived() {
  if (rThreshold_ <= 0 || !DoIsOpen() || DoBytesAvailable() < rThreshold_) return;
  commEvent_ = kCommEvReceive;
  if (onComm_) onComm_();
}

void CommControl::NotifyRemoved() {
  // What was heard there belonged to the adapter that was plugged in.
  heard_->holdMsByPort.erase(openedPort_);
  if (onRemoved_) onRemoved_();
}

// --- SerialCommControl ---

SerialCommControl::SerialCommControl(QObject* parent) : QObject(parent) {
  connect(&port_, &QSerialPort::readyRead, this, [this] {
    if (!closing_ && !takingIn_) NotifyReceived();
  });
  connect(&port_, &QSerialPort::errorOccurred, this, &SerialCommControl::OnError);
}

SerialCommControl::~SerialCommControl() {
  if (port_.isOpen()) ClosePort();
}

QString SerialCommControl::DevicePath() const { return port_.isOpen() ? device_ : QString(); }

bool SerialCommControl::DoOpen(int port) {
  const QString device = PortMap::DeviceForPort(port);
  if (device.isEmpty()) {
    // The scan finds no device on most of its ticks: the text is made once
    // a port.
    if (port != noDevicePort_) {
      noDeviceText_ = QStringLiteral("No device for port %1").arg(port);
      noDevicePort_ = port;
    }
    SetLastError(noDeviceText_);
    return false;
  }
  port_.setPortName(device);
  if (!port_.open(QIODevice::ReadWrite)) {
    SetLastError(device + QStringLiteral(": ") + port_.errorString());
    return false;
  }
  removalPending_ = false;
  device_ = device;
  SetLatencyTimerMs(latency_.Opened(OpenPortOfCalls()));
  return true;
}

OpenSerialPort SerialCommControl::OpenPortOfCalls() const { return {static_cast<int>(port_.handle()), device_}; }

void SerialCommControl::ClosePort() {
  latency_.PutBack(OpenPortOfCalls());
  port_.close();
}

void SerialCommControl::DoClose() {
  // Bytes written just before the close still go out, as they would with a
  // driver that writes at once (a last command the ECU does not answer);
  // a line that takes none of them does not hold the close up for long.
  // The wait also reads what arrived meanwhile, and QSerialPort reports it
  // from inside the wait: no receive event goes out from a port that is
  // closing, so its owner, which has stopped taking bytes (a link handing
  // its port to a transfer), is not called back halfway through the close.
  closing_ = true;
  QDeadlineTimer deadline(500);
  while (port_.bytesToWrite() > 0 && !deadline.hasExpired())
    if (!port_.waitForBytesWritten(static_cast<int>(deadline.remainingTime()))) break;
  ClosePort();
  closing_ = false;
}

void SerialCommControl::DoClearInput() {
  port_.clear(QSerialPort::Input);
  port_.readAll();
}

void SerialCommControl::DoTakeIn() {
  // Most ticks find the driver empty: asking it how much it holds costs
  // one call, where the wait below costs a poll and the port's error state.
  int held = 0;
  if (port_.handle() >= 0 && ::ioctl(port_.handle(), FIONREAD, &held) == 0 && held == 0) return;
  // A wait of no time reads what the device has, without blocking; having
  // nothing is no error of the port's.
  takingIn_ = true;
  if (!port_.waitForReadyRead(0) && port_.error() == QSerialPort::TimeoutError) port_.clearError();
  takingIn_ = false;
}

bool SerialCommControl::DoIsOpen() const { return port_.isOpen(); }

int SerialCommControl::DoBytesAvailable() const {
  const qint64 n = port_.bytesAvailable();
  return n > INT32_MAX ? INT32_MAX : static_cast<int>(n);
}

QByteArray SerialCommControl::DoRead(int maxBytes) { return port_.read(maxBytes); }

bool SerialCommControl::DoWrite(const QByteArray& bytes) {
  // QSerialPort queues the bytes in order; a short write cannot happen
  // here. Left to itself it writes them when the event loop next runs: on
  // a busy PC that is tens of milliseconds after every wait for the answer
  // began, so they leave now.
  if (port_.write(bytes) != bytes.size()) {
    SetLastError(port_.errorString());
    return false;
  }
  port_.flush();
  return true;
}

bool SerialCommControl::DoApply() {
  const SerialSettings& s = CurrentSettings();
  bool ok = port_.setBaudRate(s.baud);
  static constexpr QSerialPort::Parity kParity[] = {QSerialPort::NoParity, QSerialPort::EvenParity,
                                                    QSerialPort::OddParity, QSerialPort::MarkParity,
                                                    QSerialPort::SpaceParity};
  const int parityIndex = static_cast<int>(QByteArrayView("NEOMS").indexOf(s.parity));
  ok = ok && port_.setParity(kParity[parityIndex < 0 ? 0 : parityIndex]);
  ok = ok && port_.setDataBits(static_cast<QSerialPort::DataBits>(s.dataBits));
  ok = ok && port_.setStopBits(s.stopBits == 2    ? QSerialPort::TwoStop
                               : s.stopBits == 15 ? QSerialPort::OneAndHalfStop
                                                  : QSerialPort::OneStop);
  const int hs = Handshaking();
  ok = ok && port_.setFlowControl(hs == kHandshakeNone     ? QSerialPort::NoFlowControl
                                  : hs == kHandshakeXonXoff ? QSerialPort::SoftwareControl
                                                            : QSerialPort::HardwareControl);
  if (!ok) {
    SetLastError(port_.errorString());
    port_.clearError();
    return false;
  }
  // The RTS line: a pseudo-terminal has no modem lines and refuses it, and
  // with hardware handshaking the driver owns it, so its result is not a
  // reason to fail.
  if (hs == kHandshakeNone || hs == kHandshakeXonXoff) {
    port_.setRequestToSend(RTSEnable());
    port_.clearError();
  }
  return true;
}

void SerialCommControl::OnError(QSerialPort::SerialPortError error) {
  // Device removal. A USB serial device that is unplugged shows as a
  // resource error on the open port; a pseudo-terminal whose other side
  // closed reads end-of-file, which QSerialPort reports as a read error
  // (and reports again on every turn of the loop). Either way the handle is
  // dead: the port is closed, so that opening the same number again finds
  // the device when it is back, and the owner is told of the removal (what a
  // device-removal notice does for the link). Done from the event loop, not
  // inside QSerialPort's own signal.
  const bool gone = error == QSerialPort::ResourceError || error == QSerialPort::ReadError;
  if (!gone || removalPending_ || !port_.isOpen()) return;
  removalPending_ = true;
  SetLastError(port_.errorString());
  QMetaObject::invokeMethod(this, &SerialCommControl::OnDeviceGone, Qt::QueuedConnection);
}

void SerialCommControl::OnDeviceGone() {
  if (!removalPending_) return;
  removalPending_ = false;
  if (port_.isOpen()) ClosePort();
  port_.clearError();
  NotifyRemoved();
}

int SerialCommControl::PortCount() const {
  return std::clamp(static_cast<int>(PortMap::Devices().size()), 1, static_cast<int>(PortMap::kMaxPort));
}

}  // namespace platform
