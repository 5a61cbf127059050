// The page transfers of the main window against the ECU emulator on a
// pseudo-terminal, through the program's own serial code: every page group
// read and sent, all pages read and sent, the failure modes with their
// boxes, the flash datalog.
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

#include "ModalLoop.h"
#include "ProgramOnTheEcu.h"
#include "TestSupport.h"
#include "mini/app/CMainFrame.h"
#include "mini/app/CSerialNumberDlg.h"
#include "mini/app/DatalogCommands.h"
#include "mini/app/PageTransferCommands.h"
#include "mini/res/Resources.h"
#include "tools/ecu8emu/FlashLog.h"

namespace mini {
namespace {

// The page ids a transfer of all pages goes through, in order: 16 entries, which is the count the
// full round trip waits for. Page 23 is among them, but its words are held apart in `Page23Words`,
// so several loops below treat it on its own. Page 26 is not in the list.
constexpr int kSequence[] = {0, 1, 2, 7, 8, 9, 10, 17, 18, 19, 20, 21, 22, 23, 24, 25};

// The program's main window alone against the emulator.
class TransferEndToEnd : public ProgramOnTheEcu {
 protected:
  // The emulator with `args` and pages packed from a changed image (page
  // 23 with words of its own), then the main window on it.
  void Start(const QStringList& args = {}, bool withCommitCode = true) {
    auto image = std::make_unique<ParameterImage>();
    image->DefaultAll();
    // One changed cell or parameter in several pages, so that a read that brought nothing shows up
    // as a wrong value. Tables hold hundredths: -1250 is -12.50.
    image->IgnitionTpsMapB.Cells[2][3] = -1250;
    image->InjectionKpaMapA.Cells[0][0] = 4321;
    image->EngineParams[3] = 77;
    image->TrimIgnitionMapB.Cells[1][1] = 250;
    SeedPages(*image, kSequence);
    // Runs after `SeedPages`, so these words are the ones page 23 ends up with. A page is 808
    // words; the last one here is 807 * 3 = 2421, well inside 16 bits.
    for (int i = 0; i < 808; ++i) store.Page(23)[i] = static_cast<std::uint16_t>(i * 3);
    ASSERT_NO_FATAL_FAILURE(StartEcu(QStringList(args) << "--flash-records=30", "635AA5BA"));
    // The program's profile gets the same code the emulator was started with, or an empty one for
    // the test of a send without it.
    ASSERT_NO_FATAL_FAILURE(StartMainWindowOn(EcuProfile(withCommitCode ? "635AA5BA" : "")));
  }

  testsupport::BoxRecorder boxes;
};

// The send covers page 23 only because the read before it brought that page's words; hence 16
// commits and not 15.
TEST_F(TransferEndToEnd, ReadAllThenSendAllLeavesTheEcusPagesAsTheyWere) {
  Start();
  frame->OnCommand(minires::ID_READ_ALL);
  EXPECT_TRUE(boxes.boxes.empty());
  EXPECT_EQ(frame->IgnitionTpsMapB.Cells[2][3], -1250);
  EXPECT_EQ(frame->EngineParams[3], 77);
  // Checked straight after the command, before any wait lets the link's countdown tick on.
  EXPECT_EQ(frame->PollCountdown, 5);
  frame->OnCommand(minires::ID_SEND_ALL);
  EXPECT_TRUE(boxes.boxes.empty());
  // The emulator writes its pages on its own time, so the commits must be in before `EcuPage` is
  // compared.
  ASSERT_TRUE(WaitForCommits(16));
  for (int id : kSequence) EXPECT_EQ(EcuPage(id), store.Page(id)) << "page " << id;
}

// A routine together with the map set chooses the page: ignition by TPS with set 1 (B) is page 2,
// where set 0 would be page 1.
struct GroupCase {
  PageRoutine routine;
  int mapSet;
  int pageId;
};

class EachGroup : public TransferEndToEnd, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(EachGroup, ReadAndSendMoveExactlyItsPage) {
  const GroupCase c = GetParam();
  Start();
  // Set before the read, since the routine looks up its page by the running set.
  frame->MapSet = c.mapSet;
  // Read: the image takes the ECU's page and nothing else.
  const auto before = std::make_unique<ParameterImage>(frame->Image());
  ReadPageOfRoutine(*frame, c.routine);
  // The message is built only when the check fails, and then there is a first box to quote.
  ASSERT_TRUE(boxes.boxes.empty()) << boxes.boxes[0].text.toStdString();
  EXPECT_EQ(PackPage(frame->Image(), c.pageId), store.Page(c.pageId));
  for (int id : kSequence)
    if (id != c.pageId && id != 23) EXPECT_EQ(PackPage(frame->Image(), id), PackPage(*before, id)) << id;
  // Send: the ECU keeps the image's page and nothing else changes there.
  frame->DefaultAll();
  // The image went back to its defaults after the read. Where the seeded page held a changed
  // value, such as page 2, the words sent now differ from those the ECU started with, so a send
  // that wrote nothing would be seen.
  SendPageOfRoutine(*frame, c.routine);
  ASSERT_TRUE(boxes.boxes.empty()) << boxes.boxes[0].text.toStdString();
  ASSERT_TRUE(WaitForCommits(1));
  for (int id : kSequence) {
    // `store` keeps the words as seeded and does not follow the ECU's commits. For the first case
    // page 2 is expected from the image and the other 15 from `store`.
    const auto& expected = id == c.pageId ? PackPage(frame->Image(), id) : store.Page(id);
    EXPECT_EQ(EcuPage(id), expected) << "page " << id;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Groups, EachGroup,
    ::testing::Values(GroupCase{PageRoutine::IgnitionTps, 1, 2}, GroupCase{PageRoutine::InjectionKpa, 0, 7},
                      GroupCase{PageRoutine::InjectionTps, 1, 10}, GroupCase{PageRoutine::Enrichment, 0, 17},
                      GroupCase{PageRoutine::IgnPwCurve, 0, 19}, GroupCase{PageRoutine::InjDegCurve, 1, 20},
                      GroupCase{PageRoutine::OxygenSensor, 0, 21}, GroupCase{PageRoutine::TrimSetup, 1, 22},
                      GroupCase{PageRoutine::TrimTuning, 1, 25}));

struct FaultCase {
  const char* mode;
  bool send;
  const char* text;
  const char* title;
};

// Uses ignition by TPS with set B throughout, thus page 2, in the direction the case names.
class EachFault : public TransferEndToEnd, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(EachFault, EndsWithItsBoxAndChangesNothing) {
  const FaultCase c = GetParam();
  Start({QString("--fail=") + c.mode});
  frame->MapSet = 1;
  // A mark in the very page being moved: if a failed transfer took any of the ECU's words for this
  // cell, the comparison with `before` would fail. It has to be set before that copy is made.
  frame->IgnitionTpsMapB.Cells[0][0] = 999;
  const auto before = std::make_unique<ParameterImage>(frame->Image());
  if (c.send) SendPageOfRoutine(*frame, PageRoutine::IgnitionTps);
  else ReadPageOfRoutine(*frame, PageRoutine::IgnitionTps);
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].text, c.text);
  EXPECT_EQ(boxes.boxes[0].title, c.title);
  EXPECT_TRUE(frame->Image() == *before);
  EXPECT_EQ(frame->PollCountdown, 5);
  // Holds for the sends too: with changed-read-back the words did reach the ECU, but the mismatch
  // ends the send ahead of its commit.
  EXPECT_EQ(emu.Count("commit"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, EachFault,
    ::testing::Values(
        FaultCase{"no-page-answer", false, "No response from hardware, Please retry again.",
                  "TORQUILL v2015 < Communication error >"},
        FaultCase{"silent-mid-page", false, "No response from hardware, Please retry again.",
                  "TORQUILL v2015 < Communication error >"},
        FaultCase{"no-page-answer", true, "No response from hardware, Please retry again.",
                  "TORQUILL v2015 < Communication error >"},
        FaultCase{"page-full", true, "You Send data fully in this page.", "TORQUILL v2015 < Send fully >"},
        FaultCase{"changed-read-back", true, "Found error.\nPlease retry again!",
                  "TORQUILL v2015 < Send incorrect >"},
        FaultCase{"silent-mid-page", true, "No response from hardware, Please retry again.",
                  "TORQUILL v2015 < Communication error >"}));

// Pages 0, 1, 2, 7 and 8 come ahead of page 9 in the sequence, so five good pages have arrived
// when the fault strikes. None of them may reach the image: a read of all pages is taken whole or
// not at all.
TEST_F(TransferEndToEnd, AFailingReadOfAllPagesLeavesTheImageAndReloadsThePage) {
  Start({"--fail=no-page-answer", "--fault-page=9"});
  const auto before = std::make_unique<ParameterImage>(frame->Image());
  frame->OnCommand(minires::ID_READ_ALL);
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].title, "MINI TORQUILL v8.9 < Communication error >");
  EXPECT_TRUE(frame->Image() == *before);
  EXPECT_FALSE(frame->Page23Words);
}

TEST_F(TransferEndToEnd, ALateFirstAnswerIsStillAnAnswer) {
  Start({"--fail=late-answer"});
  ReadPageOfRoutine(*frame, PageRoutine::InjectionKpa);
  EXPECT_TRUE(boxes.boxes.empty());
  // 4321 was seeded only on the ECU's side, so it proves the late page was taken, not merely that
  // no box came up.
  EXPECT_EQ(frame->InjectionKpaMapA.Cells[0][0], 4321);
}

TEST_F(TransferEndToEnd, WithoutACommitCodeASendStopsBeforeAnyByteAndSaysWhereToSetIt) {
  Start({}, false);
  SendPageOfRoutine(*frame, PageRoutine::IgnitionTps);
  frame->OnCommand(minires::ID_SEND_ALL);
  // One box for each of the two sends.
  ASSERT_EQ(boxes.boxes.size(), 2u);
  EXPECT_TRUE(boxes.boxes[0].text.contains("\"PageCommit\" in section \"General\""));
  EXPECT_TRUE(boxes.boxes[0].text.contains(emu.Dir() + "/profile.ini"));
  EXPECT_EQ(emu.Count("request"), 0);
  EXPECT_EQ(emu.Count("block"), 0);
  // Reads need no code.
  ReadPageOfRoutine(*frame, PageRoutine::IgnitionTps);
  EXPECT_EQ(boxes.boxes.size(), 2u);
}

TEST_F(TransferEndToEnd, TheFlashDatalogReadBringsTheEcusRecordsIntoTheDatalog) {
  Start();
  ASSERT_EQ(ReadFlashDatalog(*frame, frame), QDialog::Accepted);
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].text, "Read flash memory......Success");
  EXPECT_FLOAT_EQ(frame->Datalog.RecordCount, 30);
  // First and last record, at two channels. Mind the argument order: `Sample` takes the channel
  // first, `RecordValue` the record first.
  for (int n : {0, 29})
    for (int c : {0, 14}) EXPECT_EQ(frame->Datalog.Sample(c, n), ecu8emu::FlashLog::RecordValue(n, c));
  // An erase leaves nothing to read.
  ASSERT_EQ(frame->RunFlashDatalogErase({2, 3}, frame), QDialog::Accepted);
  // The recorder keeps adding boxes through the test: index 0 is the read, 1 the erase, 2 the read
  // after it.
  EXPECT_EQ(boxes.boxes[1].text, "Erase flash memory......Success");
  EXPECT_NE(ReadFlashDatalog(*frame, frame), QDialog::Accepted);
  EXPECT_EQ(boxes.boxes[2].text, "Read flash memory......No data");
}

TEST_F(TransferEndToEnd, SilenceMidRecordsEndsTheFlashReadWithNoResponse) {
  Start({"--fail=silent-mid-records"});
  // A mark in the first record. It survives only if records received before the silence are not
  // written into the datalog.
  frame->Datalog.Sample(0, 0) = -5;
  EXPECT_NE(ReadFlashDatalog(*frame, frame), QDialog::Accepted);
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].text, "No response from hardware, Please retry again.");
  EXPECT_EQ(frame->Datalog.Sample(0, 0), -5);
}

}  // namespace
}  // namespace mini

namespace mini {
namespace {

TEST_F(TransferEndToEnd, TheSerialNumberCommandsDownloadWritesPage26) {
  Start();
  // The command sits on no menu, key or button, yet the frame runs it.
  ASSERT_TRUE(frame->Action(minires::ID_SERIAL_NUMBER) && frame->Action(minires::ID_SERIAL_NUMBER)->isEnabled());
  int dialogs = 0;
  // The handler is entered again while it runs: the click on Download starts the transfer, whose
  // own dialog comes through here and is executed as usual. The fields must therefore be filled
  // before the click.
  platform::SetModalHandlerForTest([&](QDialog& d) {
    auto* serial = qobject_cast<CSerialNumberDlg*>(&d);
    if (!serial) return d.exec();  // the transfer runs for real
    ++dialogs;
    serial->SerialEdit->setText("ABC12345678");
    serial->VersionEdit->setText("9.1");
    serial->DownloadButton->click();
    return static_cast<int>(QDialog::Accepted);
  });
  frame->OnCommand(32863);
  // The handler refers to the local `dialogs`, so it must be gone before the test returns.
  platform::SetModalHandlerForTest(nullptr);
  EXPECT_EQ(dialogs, 1);
  ASSERT_TRUE(boxes.boxes.empty()) << boxes.boxes[0].text.toStdString();
  // The link's countdown as the transfer left it (waiting for the
  // emulator's pages file lets the link tick on).
  EXPECT_EQ(frame->PollCountdown, 5);
  ASSERT_TRUE(WaitForCommits(1));
  // All 808 words are compared, so those after the serial number and version must be zero.
  std::vector<std::uint16_t> expected(808, 0);
  const char* codes = "ABC12345678";
  // One character to a word, not two packed together: 'A' gives 65 in word 0 and '8' gives 56 in
  // word 10.
  for (int k = 0; k < 11; ++k) expected[k] = static_cast<std::uint8_t>(codes[k]);
  // The version travels in tenths, so "9.1" becomes 91, right behind the 11 characters.
  expected[11] = 91;
  const PageWords page = EcuPage(26);
  EXPECT_EQ(std::vector<std::uint16_t>(page.begin(), page.end()), expected);
}

}  // namespace
}  // namespace mini
