#pragma once
// A program's link engine on a real serial control and window timers, as
// the frame runs it, for tests against an ECU emulator on a
// pseudo-terminal: the timers' ticks go to the link's host, the host feeds
// the engine. The fixture owns the engine (made by the test, on the test's
// frame data) and the emulator; the port list the scan sees is set with
// OfferPorts and put back at the end.
#include <QString>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "OfferedPorts.h"
#include "common/link/LinkHost.h"
#include "common/link/LinkTimers.h"
#include "platform/CommControl.h"
#include "platform/WindowTimers.h"

namespace testsupport {

template <class Engine, class Emulator>
class LinkOnPort : public ::testing::Test {
 protected:
  static constexpr int kWaitMs = 15000;

  void TearDown() override {
    link.reset();
    engine.reset();
  }
  // The port names the scan sees, in order (":"-separated).
  void OfferPorts(const QString& names) { ports.Offer(names); }
  // The engine goes on the port: its host takes the control's events and
  // the timers' ticks.
  void Attach(std::unique_ptr<Engine> e) {
    engine = std::move(e);
    link = std::make_unique<common::link::LinkHost>(comm, timers, *engine);
  }
  // Runs the event loop until `condition` holds (true) or the generous
  // deadline passes (false).
  static bool WaitFor(const std::function<bool()>& condition) { return QTest::qWaitFor(condition, kWaitMs); }

  platform::SerialCommControl comm;
  platform::WindowTimers windowTimers{[this](int id) {
    if (link) link->OnTimer(id);
  }};
  common::link::WindowLinkTimers timers{windowTimers};
  std::unique_ptr<Engine> engine;
  std::unique_ptr<common::link::LinkHost> link;
  Emulator emu;
  OfferedPorts ports;
};

}  // namespace testsupport
