#pragma once
// The whole program whose window's own link stands still (its port search
// finds no device): the test's link engine, fed by the test, drives the
// frame once the test connects it.
#include <QSize>
#include <gtest/gtest.h>

#include <memory>

#include "OfferedPorts.h"
#include "StartedProgram.h"
#include "v9/core/FakeLink.h"

namespace v9 {

class ProgramOnATestLink : public ProgramUnderTest {
 protected:
  // Starts the program and shows its main window at `size`.
  void StartShown(QSize size) {
    ports.Offer("/nonexistent/ttyACM9");
    ASSERT_NO_FATAL_FAILURE(Start());
    frame->LinkHost->ClosePort();
    ASSERT_TRUE(ShowMainWindow(size));
  }
  // The test's link engine finds the ECU: the frame is connected.
  void ConnectTestLink() {
    link = std::make_unique<linktest::TestLink>(*frame);
    ASSERT_TRUE(frame->EcuConnected);
  }
  void TearDown() override {
    link.reset();
    ProgramUnderTest::TearDown();
  }

  testsupport::OfferedPorts ports;
  std::unique_ptr<linktest::TestLink> link;
};

}  // namespace v9
