/*
 * Finds and opens a serial port one try per call, keeping its place in the caller's index. A step
 * sets the closed port up, tries to open it and on failure may move the index on. The adapter's
 * hold time is also read and stored here.
 */
#include "common/link/PortScan.h"

#include <algorithm>

#include "common/link/Wire.h"
#include "platform/CommControl.h"

namespace common::link {

QString SerialSettingsText(int baud) {
  // The scan sets the port up on every tick at the same rate.
  thread_local int keptBaud = -1;
  thread_local QString kept;
  // The null test makes the first call build the text even for a rate of -1, the starting key.
  if (baud != keptBaud || kept.isNull()) {
    kept = QString::number(baud) + QStringLiteral(",N,8,1");
    keptBaud = baud;
  }
  return kept;
}

int NextScanIndex(int index, int portCount) {
  const int count = std::clamp(portCount, 1, kMaxScanPorts);
  const int next = index + 1;
  // With 4 ports, index 3 gives 4 and wraps to 0; a count of 0 is raised to 1, which also gives 0.
  return next >= count || next < 0 ? 0 : next;
}

bool SetUpPort(platform::CommControl& comm, int baud, int inBufferSize) {
  if (!comm.SetSettings(SerialSettingsText(baud))) return false;
  comm.SetInBufferSize(inBufferSize);
  // LinkHost::Receive calls Input once per waiting byte, so it counts on this length.
  comm.SetInputLen(1);
  comm.SetRTSEnable(true);
  comm.SetRThreshold(1);
  comm.SetHandshaking(platform::kHandshakeNone);
  comm.SetInputMode(platform::kInputModeBinary);
  return true;
}

bool OpenPort(platform::CommControl& comm, int n) {
  if (comm.PortOpen()) return false;
  comm.SetCommPort(n);
  return comm.SetPortOpen(true);
}

int PortHoldMs(const platform::CommControl& comm) {
  return comm.PortOpen() ? wire::HoldMs(comm.LatencyTimerMs(), comm.HeardHoldMs()) : wire::kLeastHoldMs;
}

void KeepHeardHold(platform::CommControl& comm, int holdMs) {
  // The stored hold only grows, and is capped at kMostHoldMs.
  if (holdMs > PortHoldMs(comm)) comm.SetHeardHoldMs(std::min(holdMs, wire::kMostHoldMs));
}

bool ScanStep(platform::CommControl& comm, int& index, bool fixed, int baud, int inBufferSize) {
  if (comm.PortOpen()) return true;
  // Refused settings leave the index alone, so the next step tries the same port number.
  if (!SetUpPort(comm, baud, inBufferSize)) return false;
  return ScanOpenCounting(index, fixed, [&comm] { return comm.PortCount(); },
                          [&comm](int n) { return OpenPort(comm, n); });
}

}  // namespace common::link
