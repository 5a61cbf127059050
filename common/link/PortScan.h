#pragma once
// The search for the ECU's port, as the links, the link setup's identity
// search, the ECU information request and the firmware update run it: on a
// tick with the port closed, port number index + 1 is tried; when it does
// not open and the user did not fix the port, the index moves on to the
// next number, and back to the first past the last number that can have a
// device behind it. A port that opens stays open whether an ECU answers on
// it or not.
#include <QString>

namespace platform {
class CommControl;
}

namespace common::link {

// The highest port number a scan tries.
inline constexpr int kMaxScanPorts = 256;

// "<baud>,N,8,1".
QString SerialSettingsText(int baud);

// The scan's next index (port number - 1) after port index + 1 did not
// open: index + 1, or 0 once it reaches the number of ports that can have a
// device (`portCount`, at most 256) or when it lies outside them.
int NextScanIndex(int index, int portCount);

// Where a scan starts from a port index kept elsewhere: the index itself,
// or 0 when it names no port number a scan tries.
inline int ScanStartIndex(int index) { return index >= 0 && index < kMaxScanPorts ? index : 0; }

// One step of the scan on a closed port, whatever opens it: `open` tries
// port number index + 1 (true when it opened); when that fails and the
// port is not fixed, the index moves on over `portCount()` ports (asked
// only then). True when the port opened.
template <class Count, class Open>
bool ScanOpenCounting(int& index, bool fixed, Count&& portCount, Open&& open) {
  if (open(index + 1)) return true;
  if (!fixed) index = NextScanIndex(index, portCount());
  return false;
}
template <class Open>
bool ScanOpen(int& index, bool fixed, int portCount, Open&& open) {
  return ScanOpenCounting(index, fixed, [portCount] { return portCount; }, open);
}

// Sets a closed port up for a link: the settings text of `baud`, the input
// buffer, one byte per Input, RTS on, a receive event for every byte, no
// handshaking, binary input. False when the settings text is refused.
bool SetUpPort(platform::CommControl& comm, int baud, int inBufferSize);

// Opens port `n` if the port is closed; true when it opened. The line's
// waits then count the hold of that port's adapter (PortHoldMs).
bool OpenPort(platform::CommControl& comm, int n);

// The hold of the open port's adapter as known now (common/link/Wire.h,
// HoldMs): what the system reports of it, or the longer hold heard there;
// kLeastHoldMs where nothing is known.
int PortHoldMs(const platform::CommControl& comm);
// The open port's adapter was heard to hold bytes `holdMs`: the port keeps
// it for its next opening when it is longer than the hold known.
void KeepHeardHold(platform::CommControl& comm, int holdMs);

// One step of the scan on a serial control (an open port is left as it
// is): set up, open port index + 1 and, when that fails and the port is
// not fixed, move the index on. Refused settings end the step before the
// open. True when the port is open afterwards. The control is asked how
// many ports it has only when the index moves on.
bool ScanStep(platform::CommControl& comm, int& index, bool fixed, int baud, int inBufferSize = 1024);

}  // namespace common::link
