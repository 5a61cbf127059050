#pragma once
// A program's link engine on the owner's serial control and window timers.
//
// The engine (LinkMachine) works on the program's data and never touches a
// port or a timer: it takes timer ticks, received bytes and the port's
// removal, and answers with LinkActions. The host belongs to the window
// that owns the port; it takes the control's receive and removal events,
// runs the port scan before the engine's poll tick and applies what the
// engine answers.
#include <cstddef>
#include <cstdint>

#include "common/link/LinkActions.h"
#include "common/link/LinkTimers.h"
#include "platform/CommControl.h"

namespace common::link {

class LinkMachine {
 public:
  virtual ~LinkMachine() = default;

  // The timer whose tick polls; a closed port is opened (scanning) first.
  virtual int PollTimer() const = 0;
  // The timer that notices a silent link.
  virtual int WatchdogTimer() const = 0;
  // The scan's place: the index (port number - 1) it moves on, whether the
  // user fixed the port, and the baud rate the port is set up with.
  virtual int& ScanIndex() = 0;
  virtual bool ScanFixed() const = 0;
  virtual int ScanBaudRate() const = 0;

  // A timer tick; `portOpen` after the scan step of a poll tick.
  virtual LinkActions OnTimer(int id, bool portOpen) = 0;
  // Bytes the port received in one receive event (possibly none).
  virtual LinkActions OnBytes(const std::uint8_t* data, std::size_t count) = 0;
  // The port's device went away (the control has closed the port).
  virtual LinkActions OnPortRemoved(bool portOpen) = 0;
  // The port goes to a dialog: the poll and watchdog timers stop and the
  // port closes.
  virtual LinkActions ClosePort();
  // The port comes back from a dialog, after a scan step: the poll, the
  // request countdown and the tick running again.
  virtual LinkActions ResumeAfterDialog(int countdown, bool portOpen) = 0;
};

class LinkHost {
 public:
  // Takes the control's receive and removal events until destroyed.
  LinkHost(platform::CommControl& comm, LinkTimers& timers, LinkMachine& machine);
  ~LinkHost();
  LinkHost(const LinkHost&) = delete;
  LinkHost& operator=(const LinkHost&) = delete;

  // A window timer's tick; the poll tick scans a closed port first.
  void OnTimer(int id);
  // The poll tick now (the port scan, then the poll).
  void OpenAndPoll() { OnTimer(machine_.PollTimer()); }
  void ClosePort();
  void ResumeAfterDialog(int countdown);
  // Opens port n if the port is closed (without setting it up); true when
  // it opened.
  bool OpenPort(int n);
  // Carries out what the engine answered.
  void Apply(const LinkActions& actions);

  platform::CommControl& Comm() { return comm_; }
  bool PortOpen() const;

 private:
  void ScanIfClosed();
  void OnCommEvent();

  platform::CommControl& comm_;
  LinkTimers& timers_;
  LinkMachine& machine_;
};

}  // namespace common::link
