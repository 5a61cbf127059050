/*
 * Runs the ECU identity request on a simulated line whose ECU is disconnected, so that answers
 * come only from what a test injects. The request opens the port at its first tick, waits for a
 * quiet line, then repeats a 64-byte frame until a valid reply arrives. The reply's texts and mode
 * flag end up in the shared FrameModel, where the tests look for them. Time passes only through
 * Step, so each test decides how far the request gets.
 */
#include <gtest/gtest.h>

#include <memory>

#include "FakeLink.h"
#include "SimulatedLine.h"
#include "v9/core/EcuInfoRequest.h"
#include "LinkFlagWriter.h"

namespace v9 {
namespace {

// An identity reply: model code, flags, serial bytes, firmware and
// hardware versions, sum, F9.
std::vector<std::uint8_t> Reply(std::uint8_t model, std::uint8_t flags,
                                std::vector<std::uint8_t> serial, std::uint8_t fw[3],
                                std::uint8_t hw[3]) {
  std::vector<std::uint8_t> f(64, 0);
  f[0] = 0x02;
  f[1] = 0x0A;
  f[2] = model;
  f[3] = flags;
  // The serial occupies bytes 4 to 14. A longer one is cut at eleven bytes, and a shorter one
  // leaves zeros behind it.
  for (size_t i = 0; i < serial.size() && i < 11; ++i) f[4 + i] = serial[i];
  for (int i = 0; i < 3; ++i) {
    f[56 + i] = fw[i];
    f[59 + i] = hw[i];
  }
  // The sum covers bytes 0 to 61, so it has to be taken after the fields are filled in. Only its
  // low eight bits are stored.
  unsigned sum = 0;
  for (int i = 0; i < 62; ++i) sum += f[i];
  f[62] = static_cast<std::uint8_t>(sum);
  f[63] = 0xF9;
  return f;
}

class EcuInfoRequestTest : public ::testing::Test {
 protected:
  // The request is built last, when the frame already holds the link mode, port and baud rate.
  void SetUp() override {
    testsupport::SetLinkFlag(frame->LinkMode, 1);
    frame->PortIndex = 4;
    frame->BaudRate = 57600;
    line.ecuConnected = false;
    requestPtr = std::make_unique<EcuInfoRequest>(line, *frame, link);
  }
  void RunUntil(long ms) {
    // Steps until nothing more is due by the given time. Called with the line's current time, it
    // handles what is already waiting without letting the clock move on.
    while (line.Step(request(), ms)) {
    }
  }
  // The port opens at the first tick; the first request leaves once the
  // line has been quiet.
  void RunToTheFirstRequest() {
    while (line.sent.empty() && line.Step(request(), 100000)) {
    }
    ASSERT_FALSE(line.sent.empty());
  }
  std::uint8_t fw[3] = {1, 2, 10};
  std::uint8_t hw[3] = {3, 0, 7};
  // The order of these members matters: the link is constructed from the frame and the panes, and
  // the request, declared last, is destroyed before the objects it was given.
  std::unique_ptr<FrameModel> frame = std::make_unique<FrameModel>();
  linktest::RecordingPanes panes;
  LinkEngine link{*frame, panes};
  SimulatedLine line;
  std::unique_ptr<EcuInfoRequest> requestPtr;
  EcuInfoRequest& request() { return *requestPtr; }
};

TEST_F(EcuInfoRequestTest, RequestsEvery100MsOnTheLinksPortAndBaudUntilTheReply) {
  request().Begin();
  RunUntil(350);
  // The index counts from zero and the ports from one, so index 4 opens port 5.
  EXPECT_EQ(line.openedPort, 5);
  EXPECT_EQ(line.openedBaud, 57600);
  ASSERT_EQ(line.sent.size(), 3u * 64);
  EXPECT_EQ(line.sent[0], 0x01);
  EXPECT_EQ(line.sent[1], 0x0A);
  for (int i = 2; i < 62; ++i) EXPECT_EQ(line.sent[i], 0);
  // The request carries the same kind of sum as the reply: 0x01 + 0x0A = 0x0B, as the other bytes
  // are 0.
  EXPECT_EQ(line.sent[62], 0x0B);
  EXPECT_EQ(line.sent[63], 0xF8);

  line.Inject(
      Reply(250, 0, {0x31, 0x32, 0x33, 0x41, 0x42, 0x43, 0x30, 0x30, 0x30, 0x30, 0x31}, fw, hw));
  // Leaves time for several more 100 ms ticks, so a request that kept repeating would show in the
  // byte count below.
  RunUntil(1000);
  EXPECT_TRUE(request().ReplyAccepted());
  EXPECT_EQ(line.sent.size(), 3u * 64);  // no request after the reply
  EXPECT_EQ(request().SerialText(), "123ABC00001");
  EXPECT_EQ(request().FirmwareText(), "1.2.10");
  EXPECT_EQ(request().HardwareText(), "3.0.7");
  EXPECT_EQ(request().ModelText(), "No Model Found.");
  EXPECT_EQ(frame->EcuSerialText, "123ABC00001");
  EXPECT_EQ(frame->EcuFirmwareText, "1.2.10");
  EXPECT_EQ(frame->EcuHardwareText, "3.0.7");
  EXPECT_EQ(frame->EcuModelText, "No Model Found.");
  EXPECT_TRUE(line.portOpen);  // until the dialog closes
  request().End();
  EXPECT_FALSE(line.portOpen);
  EXPECT_TRUE(line.timers.empty());
}

TEST_F(EcuInfoRequestTest, StrayBytesBeforeTheReplyAreSkippedAndABadSumDropped) {
  request().Begin();
  RunToTheFirstRequest();
  line.Inject({0x00, 0x55, 0x13});
  auto bad = Reply(1, 0, {0x39}, fw, hw);
  // Flipping the bits of the sum makes it wrong for certain while the rest of the frame stays well
  // formed.
  bad[62] ^= 0xFF;
  line.Inject(bad);
  RunUntil(line.now);
  EXPECT_FALSE(request().ReplyAccepted());
  line.Inject({0x7F});
  // Flag bit 0 is set here, and that is what turns the mode flag on in the last check.
  line.Inject(Reply(1, 1, {0x39, 0x61, 0x00, 0x5A}, fw, hw));
  RunUntil(line.now);
  EXPECT_TRUE(request().ReplyAccepted());
  EXPECT_EQ(request().SerialText(), "9Z");  // lower case and 0 bytes add nothing
  EXPECT_TRUE(frame->EcuModeFlag);
}

TEST_F(EcuInfoRequestTest, AClearBootloaderBitLeavesTheModeFlag) {
  // The flag is already on, and a reply without the bit must not turn it off: replies only ever
  // set it.
  testsupport::SetLinkFlag(frame->EcuModeFlag, true);
  request().Begin();
  RunToTheFirstRequest();
  line.Inject(Reply(1, 0, {}, fw, hw));
  RunUntil(line.now);
  EXPECT_TRUE(request().ReplyAccepted());
  EXPECT_TRUE(frame->EcuModeFlag);
}

TEST_F(EcuInfoRequestTest, PortsThatDoNotOpenAreSkippedOnePerTickAndTheScanWraps) {
  frame->PortIndex = 254;
  EcuInfoRequest scan(line, *frame, link);
  line.openFails = true;
  scan.Begin();
  std::vector<int> tried;
  for (int i = 0; i < 3; ++i) {
    line.Step(scan, 100000);
    tried.push_back(line.openedPort);
  }
  // Index 254 is port 255. Each failed open moves on by one port, and after 256 the scan starts
  // again at 1.
  EXPECT_EQ(tried, (std::vector<int>{255, 256, 1}));
  EXPECT_TRUE(line.sent.empty());
  line.openFails = false;
  line.Step(scan, 100000);
  EXPECT_EQ(line.openedPort, 2);
  EXPECT_TRUE(line.sent.empty());  // the line is waited on first
  line.Step(scan, 100000);
  EXPECT_EQ(line.sent.size(), 64u);
}

TEST_F(EcuInfoRequestTest, WithoutTheLinkNothingIsOpenedOrSent) {
  // The request was built while the link mode was still on, so this passes only if the mode is
  // looked at again from Begin onwards.
  testsupport::SetLinkFlag(frame->LinkMode, 0);
  request().Begin();
  RunUntil(5000);
  EXPECT_EQ(line.openCalls, 0);
  EXPECT_TRUE(line.sent.empty());
}

}  // namespace
}  // namespace v9
