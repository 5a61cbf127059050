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
#include <map>
#include <vector>

#include "common/link/DueTimes.h"
#include "common/link/LinkActions.h"
#include "common/link/LinkTimers.h"
#include "common/link/Wire.h"
#include "platform/CommControl.h"

namespace common::link {

// What the host knows of its port as an event comes: the moment, on the
// host's clock (LinkTimers::NowMs), and the hold of its adapter
// (common/link/Wire.h).
struct PortNow {
  long long atMs = -1;
  int holdMs = wire::kLeastHoldMs;
};

class LinkMachine {
 public:
  virtual ~LinkMachine() = default;

  // The timer whose tick polls; a closed port is opened (scanning) first.
  virtual int PollTimer() const = 0;
  // The scan's place: the index (port number - 1) it moves on, whether the
  // user fixed the port, and the baud rate and input buffer the port is
  // set up with.
  virtual int& ScanIndex() = 0;
  virtual bool ScanFixed() const = 0;
  virtual int ScanBaudRate() const = 0;
  virtual int ScanInBufferSize() const { return 1024; }

  // Every event answers with the machine's own actions, valid until the
  // next event: the lists keep their storage from one event to the next,
  // so that a live frame allocates nothing.
  //
  // A timer tick; `portOpen` after the scan step of a poll tick.
  virtual const LinkActions& OnTimer(int id, bool portOpen) = 0;
  // The same, with the port as it is now, for a machine that times the
  // line.
  virtual const LinkActions& OnTimerAt(int id, bool portOpen, const PortNow& port) {
    static_cast<void>(port);
    return OnTimer(id, portOpen);
  }
  // Bytes the port received in one receive event (possibly none).
  virtual const LinkActions& OnBytes(const std::uint8_t* data, std::size_t count) = 0;
  // The same, with the port as it was when they came, for a machine that
  // times what it hears.
  virtual const LinkActions& OnBytesAt(const std::uint8_t* data, std::size_t count, const PortNow& port) {
    static_cast<void>(port);
    return OnBytes(data, count);
  }
  // The port's device went away (the control has closed the port).
  virtual const LinkActions& OnPortRemoved() = 0;
  // The port goes to a dialog: the machine's timers stop and the port
  // closes.
  virtual const LinkActions& ClosePort() = 0;
  // The port comes back from a dialog, after a scan step.
  virtual const LinkActions& ResumeAfterDialog(int countdown, bool portOpen, const PortNow& port = {}) = 0;
  // The program stood still until now: it heard nothing of the line and
  // sent nothing meanwhile, so that time is not the line's.
  virtual const LinkActions& StoodStill(const PortNow& port) {
    static_cast<void>(port);
    return NewActions();
  }

 protected:
  // The actions of the event being handled, emptied.
  LinkActions& NewActions() {
    actions_.Clear();
    return actions_;
  }
  // The actions as the event has filled them so far.
  LinkActions& CurrentActions() { return actions_; }

 private:
  LinkActions actions_;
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
  // Hands the bytes waiting in the port to the machine.
  void Receive();
  PortNow Now() const;
  // The program runs now: when later than any of the machine's timers was
  // due, by more than a wake-up's lateness, it stood still since, and the
  // machine hears so.
  void Ran();

  // The machine's running timers: when each fires next, and how often each
  // was started or stopped.
  DueTimes due_;
  std::map<int, unsigned> starts_;

  platform::CommControl& comm_;
  LinkTimers& timers_;
  LinkMachine& machine_;
  // The bytes of the receive event being handled (kept for the next).
  std::vector<std::uint8_t> received_;
};

}  // namespace common::link
