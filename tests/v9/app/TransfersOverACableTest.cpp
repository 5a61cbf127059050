// The whole program against the ECU emulator over a line that takes a
// cable's time (every byte at the baud rate both ways, the answers handed
// over as a USB serial adapter does): every transfer, started at moments
// relative to the live request, at 9600, 19200 and 115200 baud and adapter
// latencies of 1, 16 and 32 ms, ends right with a sound ECU: no box but
// its success box, the tune or the ECU's pages what they must be. The live
// link stays shown connected while the ECU answers every request.
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EndlessWrongReplies.h"
#include "PacedLine.h"
#include "ProgramOverACable.h"
#include "TestSupport.h"
#include "v9/app/CMainFrame.h"
#include "v9/app/CUsEcmInfoDlg.h"
#include "v9/app/CUsbSpDlg.h"
#include "v9/res/Resources.h"

namespace v9 {
namespace {

using testsupport::PacedLine;
using testsupport::StartMoment;

constexpr int kMemoryRecords = 30;

using testsupport::Transfer;
using Case = testsupport::WireCase;

std::vector<Case> Cases() {
  std::vector<Case> cases;
  // The program standing still for 2 s: in the wait for a quiet line, as
  // the page begins and in the middle of it.
  for (Transfer t : {Transfer::ReadPage, Transfer::SendPage}) testsupport::AddStandStills(cases, t, {0, 300, 1200});
  for (Transfer t : {Transfer::ReadPage, Transfer::SendPage, Transfer::EcuIdentity})
    testsupport::AddEveryLineAndMoment(cases, t);
  // All 18 pages take a minute or more: three lines only.
  cases.push_back({Transfer::ReadAll, {19200, 16}, testsupport::kTenMsIntoAFrame});
  cases.push_back({Transfer::ReadAll, {19200, 32}, testsupport::kHalfWayThroughAFrame});
  cases.push_back({Transfer::ReadAll, {115200, 1}, testsupport::kAsAFrameBegins});
  cases.push_back({Transfer::SendAll, {19200, 16}, testsupport::kTenMsIntoAFrame});
  cases.push_back({Transfer::SendAll, {115200, 32}, testsupport::kHalfWayThroughAFrame});
  for (Transfer t : {Transfer::DatalogRead, Transfer::DatalogErase}) testsupport::AddLinesAcrossTheRange(cases, t);
  // Once the link has polled a while at 9600, where its requests pile up.
  for (Transfer t : {Transfer::ReadPage, Transfer::DatalogRead, Transfer::EcuIdentity})
    cases.push_back({t, {9600, 16}, testsupport::kAfterThreeSecondsOfPolls});
  // An adapter that holds the frame's tail 128 ms: at 9600 baud it comes
  // after the information dialog's first tick has opened the port.
  cases.push_back({Transfer::EcuIdentity, {9600, 128}, testsupport::kTenMsIntoAFrame});
  return cases;
}

class OverACable : public ProgramOverACable {
 protected:
  void StartOn(const PacedLine& line, QStringList args = {}) { StartOnTheLine(line, 901, args); }
};

class TransferOverACable : public OverACable, public ::testing::WithParamInterface<Case> {};

TEST_P(TransferOverACable, WithASoundEcuEndsRightWithoutABox) {
  const Case& c = GetParam();
  QStringList args{"--serial=Q9TEST00077", "--firmware=4.5.6"};
  args << QStringLiteral("--datalog=%1,2,3").arg(kMemoryRecords);
  ASSERT_NO_FATAL_FAILURE(StartOn(c.line, args));
  ASSERT_TRUE(WaitFor([&] { return frame->LiveValid && emu.Count("live-request") >= 3; }));

  const Pages before = PcPages();
  frame->EcuSerialText.clear();
  modal.closeWhen = [](QDialog& d) {
    auto* info = dynamic_cast<CUsEcmInfoDlg*>(&d);
    return info && !info->SerialEdit->text().isEmpty();
  };
  ASSERT_TRUE(testsupport::AtTheMoment(emu, "live-request", c.moment, c.line, 64));
  modal.watch = testsupport::StandStillOnce(c.standStillAfterMs);
  // What the emulator takes from here on is the transfer's.
  const qsizetype transferLines = emu.Lines().size();
  switch (c.transfer) {
    case Transfer::ReadPage:
    case Transfer::SendPage:
    case Transfer::ReadAll:
    case Transfer::SendAll: testsupport::PressTransferKey(*frame, c.transfer); break;
    case Transfer::EcuIdentity: frame->Action(v9res::ID_ECM_INFORMATION)->trigger(); break;
    case Transfer::DatalogRead: frame->RunDatalogMemory(MemoryOperation::Read, {}, nullptr); break;
    case Transfer::DatalogErase: frame->RunDatalogMemory(MemoryOperation::EraseConfig, {2, 3}, nullptr); break;
  }
  ASSERT_FALSE(modal.timedOut);
  // The transfer's first request waited until the live frame on the wire
  // had reached the PC.
  EXPECT_FALSE(testsupport::FirstRequestSpokeOver(emu.Lines(), transferLines))
      << emu.Lines().mid(transferLines, 3).join(", ").toStdString();

  const Pages after = PcPages();
  switch (c.transfer) {
    case Transfer::ReadPage:
    case Transfer::ReadAll:
      ASSERT_TRUE(boxes.boxes.empty()) << testsupport::BoxText(boxes);
      ExpectPagesRead(before, after, c.transfer == Transfer::ReadAll);
      break;
    case Transfer::SendPage:
    case Transfer::SendAll: {
      ASSERT_TRUE(boxes.boxes.empty()) << testsupport::BoxText(boxes);
      const bool all = c.transfer == Transfer::SendAll;
      ASSERT_TRUE(WaitForCommits(all ? kPageCount : 1));
      int sent = 0;
      for (int id = 0; id < kPageCount; ++id) {
        const PageWords ecu = EcuPage(id);
        if (ecu == after[id] && ecu != ecuPages[id]) ++sent;
        else EXPECT_EQ(ecu, ecuPages[id]) << "page " << id;
      }
      EXPECT_EQ(sent, all ? kPageCount : 1);
      break;
    }
    case Transfer::EcuIdentity:
      EXPECT_TRUE(boxes.boxes.empty()) << testsupport::BoxText(boxes);
      EXPECT_EQ(frame->EcuSerialText, "Q9TEST00077");
      EXPECT_EQ(frame->EcuFirmwareText, "4.5.6");
      EXPECT_EQ(after, before);
      break;
    case Transfer::DatalogRead:
      ASSERT_EQ(boxes.boxes.size(), 1u);
      EXPECT_EQ(boxes.boxes[0].text, "Read flash memory......Success");
      EXPECT_EQ(frame->DatalogRecordCount, kMemoryRecords);
      EXPECT_EQ(after, before);
      break;
    case Transfer::DatalogErase:
      ASSERT_EQ(boxes.boxes.size(), 1u);
      EXPECT_EQ(boxes.boxes[0].text, "Erase flash memory......Success");
      EXPECT_EQ(emu.Count("datalog erased 2 3"), 1);
      EXPECT_EQ(after, before);
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(QueltECM9, TransferOverACable, ::testing::ValuesIn(Cases()), testsupport::CaseTestName);

// An ECU that answers the request for record 7 with a record of another
// index and sends it again and again, unasked, for as long as the program
// sends nothing: the repeats are no answer, so the read ends with its box
// some 2 s after its request (the last record asked for came 1 ms before
// it), and the PC datalog is as it was.
TEST_F(OverACable, ARecordRepeatedWithoutEndEndsTheMemoryReadWithItsBoxAfterTwoSeconds) {
  ASSERT_NO_FATAL_FAILURE(StartOn({19200, 16}, {"--datalog=40,2,3", "--fail=datalog-repeat-record", "--fault-record=7"}));
  ASSERT_TRUE(WaitFor([&] { return frame->LiveValid && emu.Count("live-request") >= 3; }));
  frame->DatalogRecordCount = frame->DatalogWriteIndex = 3;
  for (int c = 0; c < 19; ++c)
    for (int k = 0; k < 3; ++k) frame->Sample(c, k) = 1000 * c + k;
  const std::vector<std::int32_t> pcLog = frame->DatalogChannels;

  // The emulator's 9th memory request: the header's, records 0 to 6, then
  // record 7.
  testsupport::EndlessWrongReplies wrong(modal, boxes, platform::IDYES, emu, "raw", 9);
  frame->RunDatalogMemory(MemoryOperation::Read, {}, nullptr);
  EXPECT_FALSE(wrong.gaveUp) << "the read was still running 10 s after the repeats began";
  ASSERT_EQ(boxes.boxes.size(), 1u) << testsupport::BoxText(boxes);
  const QRegularExpressionMatch text =
      QRegularExpression(QStringLiteral("^The ECU sent (\\d+) bytes, but not the record 7 asked for, Please retry again\\.$"))
          .match(boxes.boxes[0].text);
  ASSERT_TRUE(text.hasMatch()) << boxes.boxes[0].text.toStdString();
  // The record came again all the while, five times a second.
  EXPECT_GE(text.captured(1).toInt(), 36 * 8);
  EXPECT_EQ(boxes.boxes[0].title, "QueltECM v9 < Communication error >");
  EXPECT_GE(wrong.BoxAfterMs(), 1700);
  EXPECT_LE(wrong.BoxAfterMs(), 3000);
  EXPECT_EQ(emu.Count("raw"), 9);
  EXPECT_EQ(frame->DatalogRecordCount, 3);
  EXPECT_EQ(frame->DatalogWriteIndex, 3);
  EXPECT_TRUE(frame->DatalogChannels == pcLog);
}

// The live link alone with the default 50 ms period: a request and its
// frame take longer on the line at 9600 (67 ms each).
using LiveLinkOverACable = testsupport::LiveLinkOf<OverACable>;
TEST_P(LiveLinkOverACable, StaysShownConnectedWhileTheEcuAnswersEveryRequest) {
  ExpectShownConnectedWhileTheEcuAnswers("live-request");
}
INSTANTIATE_TEST_SUITE_P(QueltECM9, LiveLinkOverACable, ::testing::ValuesIn(testsupport::kLiveLinkLines),
                         testsupport::LineTestName);

}  // namespace
}  // namespace v9
