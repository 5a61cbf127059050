// The whole program against the ECU emulator over a line that takes a
// cable's time (every byte at the baud rate both ways, the answers handed
// over as a USB serial adapter does): every transfer and the link setup's
// search for the ECU's identity, started at moments relative to the live
// poll, at 9600, 19200 and 115200 baud and adapter latencies of 1, 16 and
// 32 ms, ends right with a sound ECU: no box but its success box, the
// tune or the ECU's pages what they must be. The live link stays shown
// connected while the ECU answers every poll.
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EndlessWrongReplies.h"
#include "PacedLine.h"
#include "ProgramOverACable.h"
#include "TestSupport.h"
#include "mini/app/CMainFrame.h"
#include "mini/app/CMainSetupDlg.h"
#include "mini/app/CStatusBarWnd.h"
#include "mini/app/DatalogCommands.h"
#include "mini/core/LinkSetupRules.h"
#include "mini/res/Resources.h"
#include "tools/ecu8emu/FlashLog.h"

namespace mini {
namespace {

using testsupport::PacedLine;
using testsupport::StartMoment;

constexpr int kFlashRecords = 30;
// The page R and Enter move on tab 0 with table set A: ignition by TPS, A.
constexpr int kTabPage = 1;

using testsupport::Transfer;
using Case = testsupport::WireCase;

std::vector<Case> Cases() {
  std::vector<Case> cases;
  // The program standing still for 2 s: in the wait for a quiet line, as
  // the page begins and in the middle of it. Not in a send between the
  // ECU's go and the words: an ECU that waits a second for them without a
  // byte gives the page up (as the stand-in does), and the read-back then
  // rightly ends in "No response".
  testsupport::AddStandStills(cases, Transfer::ReadPage, {0, 200, 500});
  testsupport::AddStandStills(cases, Transfer::SendPage, {0, 500});
  for (Transfer t : {Transfer::ReadPage, Transfer::SendPage}) testsupport::AddEveryLineAndMoment(cases, t);
  testsupport::AddLinesAcrossTheRange(cases, Transfer::ReadAll);
  cases.push_back({Transfer::ReadAll, {19200, 16}, testsupport::kAsAFrameBegins});
  cases.push_back({Transfer::ReadAll, {19200, 16}, testsupport::kTenMsIntoAFrame});
  cases.push_back({Transfer::SendAll, {19200, 16}, testsupport::kTenMsIntoAFrame});
  cases.push_back({Transfer::SendAll, {19200, 32}, testsupport::kHalfWayThroughAFrame});
  cases.push_back({Transfer::SendAll, {9600, 16}, testsupport::kHalfWayThroughAFrame});
  cases.push_back({Transfer::SendAll, {115200, 16}, testsupport::kHalfWayThroughAFrame});
  for (Transfer t : {Transfer::DatalogRead, Transfer::DatalogErase, Transfer::EcuIdentity})
    testsupport::AddLinesAcrossTheRange(cases, t);
  // An adapter that holds the frame's tail 64 ms: it comes after the
  // setup's search has opened its port.
  cases.push_back({Transfer::EcuIdentity, {19200, 64}, testsupport::kTenMsIntoAFrame});
  return cases;
}

class OverACable : public ProgramOverACable {
 protected:
  void StartOn(const PacedLine& line) {
    auto ecuImage = EcuImage();
    ecuImage->IgnitionTpsMapB.Cells[4][5] = 2250;
    ASSERT_NO_FATAL_FAILURE(StartOnTheLine(
        line, *ecuImage, 3,
        {QStringLiteral("--flash-records=%1").arg(kFlashRecords), "--serial=QTE12345678", "--firmware=88"}));
    ASSERT_EQ(frame->CurrentTab(), 0);
    ASSERT_EQ(frame->MapSet, 0);
    ASSERT_NE(PackPage(frame->Image(), kTabPage), store.Page(kTabPage));
  }

  // The program's pages are those of `expected` (the live frames write
  // their AFR readings into the image, never into a page).
  void ExpectPagesOf(const ParameterImage& expected) const {
    for (int id : kSequence) EXPECT_EQ(PackPage(frame->Image(), id), PackPage(expected, id)) << "page " << id;
  }
};

class TransferOverACable : public OverACable, public ::testing::WithParamInterface<Case> {};

TEST_P(TransferOverACable, WithASoundEcuEndsRightWithoutABox) {
  const Case& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(StartOn(c.line));
  ASSERT_TRUE(emulink::EmulatorProcess::WaitFor([&] { return emu.Count("live-poll") >= 3; }, kWaitMs));

  const auto before = std::make_unique<ParameterImage>(frame->Image());
  ASSERT_TRUE(testsupport::AtTheMoment(emu, "live-poll", c.moment, c.line, 64));
  // The link setup shows the ECU's identity once its search found it.
  QString serialShown, firmwareShown;
  transfers.closeWhen = [&](QDialog& d) {
    auto* setup = dynamic_cast<CMainSetupDlg*>(&d);
    if (!setup || setup->SerialEdit->text().isEmpty()) return false;
    serialShown = setup->SerialEdit->text();
    firmwareShown = setup->FirmwareEdit->text();
    return true;
  };
  int result = QDialog::Accepted;
  transfers.watch = testsupport::StandStillOnce(c.standStillAfterMs);
  // What the emulator takes from here on is the transfer's.
  const qsizetype transferLines = emu.Lines().size();
  switch (c.transfer) {
    case Transfer::ReadPage:
    case Transfer::SendPage:
    case Transfer::ReadAll:
    case Transfer::SendAll: testsupport::PressTransferKey(*frame, c.transfer); break;
    case Transfer::DatalogRead: result = ReadFlashDatalog(*frame, frame); break;
    case Transfer::DatalogErase: result = frame->RunFlashDatalogErase({2, 3}, frame); break;
    case Transfer::EcuIdentity: frame->OnCommand(minires::ID_COMMUNICATION_SETUP); break;
  }
  ASSERT_FALSE(transfers.timedOut);
  // The transfer's first request waited until the live frame on the wire
  // had reached the PC.
  EXPECT_FALSE(testsupport::FirstRequestSpokeOver(emu.Lines(), transferLines))
      << emu.Lines().mid(transferLines, 3).join(", ").toStdString();
  EXPECT_EQ(result, QDialog::Accepted);

  auto expected = std::make_unique<ParameterImage>(*before);
  switch (c.transfer) {
    case Transfer::ReadPage:
    case Transfer::ReadAll: {
      const bool all = c.transfer == Transfer::ReadAll;
      ASSERT_TRUE(boxes.boxes.empty()) << testsupport::BoxText(boxes);
      for (int id : kSequence)
        if (all || id == kTabPage) UnpackPage(*expected, id, store.Page(id));
      ExpectPagesOf(*expected);
      if (all) {
        EXPECT_EQ(frame->Page23Words, store.Page(23));
      }
      break;
    }
    case Transfer::SendPage:
    case Transfer::SendAll: {
      const bool all = c.transfer == Transfer::SendAll;
      ASSERT_TRUE(boxes.boxes.empty()) << testsupport::BoxText(boxes);
      ExpectPagesOf(*expected);
      // Every page of the sequence but 23 (no read of all pages brought its words).
      ASSERT_TRUE(WaitForCommits(all ? 15 : 1));
      for (int id : kSequence) {
        const PageWords& ecu = all || id == kTabPage ? PackPage(*before, id) : store.Page(id);
        if (id != 23) {
          EXPECT_EQ(EcuPage(id), ecu) << "page " << id;
        }
      }
      break;
    }
    case Transfer::DatalogRead:
      ASSERT_EQ(boxes.boxes.size(), 1u);
      EXPECT_EQ(boxes.boxes[0].text, "Read flash memory......Success");
      EXPECT_FLOAT_EQ(frame->Datalog.RecordCount, kFlashRecords);
      for (int n : {0, kFlashRecords - 1})
        for (int ch : {0, 14}) EXPECT_EQ(frame->Datalog.Sample(ch, n), ecu8emu::FlashLog::RecordValue(n, ch));
      ExpectPagesOf(*expected);
      break;
    case Transfer::DatalogErase:
      ASSERT_EQ(boxes.boxes.size(), 1u);
      EXPECT_EQ(boxes.boxes[0].text, "Erase flash memory......Success");
      EXPECT_EQ(emu.Count("flash-erase"), 1);
      ExpectPagesOf(*expected);
      break;
    case Transfer::EcuIdentity:
      EXPECT_TRUE(boxes.boxes.empty()) << testsupport::BoxText(boxes);
      EXPECT_EQ(transfers.runs, 1);
      EXPECT_EQ(serialShown, "QTE12345678");
      EXPECT_EQ(firmwareShown, "8.8");
      ExpectPagesOf(*expected);
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(QueltEFI8, TransferOverACable, ::testing::ValuesIn(Cases()), testsupport::CaseTestName);

// An ECU that answers the request for record 12 with a record of another
// index and sends more of them, one behind the other, without end: they
// are no answer, so the read ends with its box some 2 s after its request
// (the last record asked for came 1 ms before it), and the PC datalog is
// as it was.
TEST_F(OverACable, WrongRecordsWithoutEndEndTheFlashReadWithItsBoxAfterTwoSeconds) {
  ASSERT_NO_FATAL_FAILURE(StartOnTheLine({19200, 16}, *EcuImage(), 3,
                                         {QStringLiteral("--flash-records=%1").arg(kFlashRecords),
                                          "--fail=wrong-records-endless:12"}));
  ASSERT_TRUE(emulink::EmulatorProcess::WaitFor([&] { return emu.Count("live-poll") >= 3; }, kWaitMs));
  for (int n = 0; n < 20; ++n) frame->Datalog.Sample(n % 15, n) = 1000 + n;
  const auto samplesBefore = frame->Datalog.Samples;
  const float countBefore = frame->Datalog.RecordCount;

  // The emulator's 13th record line: the request for record 12.
  testsupport::EndlessWrongReplies wrong(transfers, boxes, platform::IDOK, emu, "flash-record", 13);
  const int result = ReadFlashDatalog(*frame, frame);
  EXPECT_FALSE(wrong.gaveUp) << "the read was still running 10 s after the wrong records began";
  EXPECT_EQ(result, QDialog::Rejected);
  ASSERT_EQ(boxes.boxes.size(), 1u) << testsupport::BoxText(boxes);
  const QRegularExpressionMatch text =
      QRegularExpression(QStringLiteral("^The ECU sent (\\d+) bytes, but not the record 12 asked for, Please retry again\\.$"))
          .match(boxes.boxes[0].text);
  ASSERT_TRUE(text.hasMatch()) << boxes.boxes[0].text.toStdString();
  // Records came all the while: two seconds of the line carry some 3800
  // bytes.
  EXPECT_GT(text.captured(1).toInt(), 3000);
  EXPECT_EQ(boxes.boxes[0].title, "TORQUILL v2015 < Communication error >");
  EXPECT_GE(wrong.BoxAfterMs(), 1700);
  EXPECT_LE(wrong.BoxAfterMs(), 3000);
  // No request after the one answered wrong.
  EXPECT_EQ(emu.Count("flash-record"), 13);
  EXPECT_TRUE(frame->Datalog.Samples == samplesBefore);
  EXPECT_FLOAT_EQ(frame->Datalog.RecordCount, countBefore);
}

// The live link alone: a poll period of 50 ms and a live frame that
// takes longer on the line (67 ms at 9600), or an adapter that holds its
// tail 32 ms.
using LiveLinkOverACable = testsupport::LiveLinkOf<OverACable>;
TEST_P(LiveLinkOverACable, StaysShownConnectedWhileTheEcuAnswersEveryPoll) {
  ExpectShownConnectedWhileTheEcuAnswers("live-poll");
}
INSTANTIATE_TEST_SUITE_P(QueltEFI8, LiveLinkOverACable, ::testing::ValuesIn(testsupport::kLiveLinkLines),
                         testsupport::LineTestName);

}  // namespace
}  // namespace mini
