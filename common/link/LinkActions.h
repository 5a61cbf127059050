#pragma once
// What a fed link engine asks of the port and the timers after one event.
// The owner applies it in this order: stop the timers of killTimers, start
// those of setTimers, drop what the port has received if asked (purge),
// send the bytes, then close the port if asked. A
// timer in both lists is restarted; one stopped after it was started is in
// killTimers only. Clear empties the lists and keeps their storage, so that
// actions used again allocate nothing once they have grown.
#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace common::link {

struct LinkActions {
  std::vector<std::uint8_t> send;
  std::vector<std::pair<int, int>> setTimers;  // id, milliseconds
  std::vector<int> killTimers;
  bool closePort = false;
  // Every byte received and not yet taken is dropped before the bytes go
  // out: what the line held is no answer to them.
  bool purge = false;
  // The port's adapter was heard to hold bytes this long (0: nothing new):
  // the owner's port keeps it (common/link/PortScan.h, KeepHeardHold).
  int heardHoldMs = 0;

  void Clear() {
    send.clear();
    setTimers.clear();
    killTimers.clear();
    closePort = false;
    purge = false;
    heardHoldMs = 0;
  }
  // Timer `id` (re)started with the period.
  void Set(int id, int milliseconds) {
    std::erase_if(setTimers, [id](const std::pair<int, int>& t) { return t.first == id; });
    setTimers.emplace_back(id, milliseconds);
  }
  // Timer `id` stopped; a start asked for earlier is dropped.
  void Kill(int id) {
    std::erase_if(setTimers, [id](const std::pair<int, int>& t) { return t.first == id; });
    if (std::find(killTimers.begin(), killTimers.end(), id) == killTimers.end()) killTimers.push_back(id);
  }
  void Purge() { purge = true; }
  void Send(std::uint8_t byte) { send.push_back(byte); }
  template <class Bytes>
  void SendAll(const Bytes& bytes) {
    for (auto b : bytes) send.push_back(static_cast<std::uint8_t>(b));
  }
  // The running timer of `id` after these actions, or -1 when they stop it
  // or do not touch it.
  int PeriodSet(int id) const {
    for (const auto& [t, ms] : setTimers)
      if (t == id) return ms;
    return -1;
  }
  bool Kills(int id) const { return std::find(killTimers.begin(), killTimers.end(), id) != killTimers.end(); }
};

// Carries out `a` on the owner's port and timers in the order above:
// `port` offers KillTimer(id), SetTimer(id, ms), Purge(), Send(bytes,
// count) and ClosePort().
template <class Port>
void CarryOut(const LinkActions& a, Port& port) {
  for (int id : a.killTimers) port.KillTimer(id);
  for (const auto& [id, ms] : a.setTimers) port.SetTimer(id, ms);
  if (a.purge) port.Purge();
  if (!a.send.empty()) port.Send(a.send.data(), a.send.size());
  if (a.closePort) port.ClosePort();
}

}  // namespace common::link
