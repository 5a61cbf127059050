// The whole program against an ECU that gets stuck sending (stray bytes
// without a pause, at the line's pace) over a cable at 19200 baud behind a
// 16 ms adapter: before a transfer's first request, in the middle of a
// page of the all-pages read or send, right after the ECU's go to a page's
// write, or between the pages (tests/support/BusyLineWalk.h); and the link
// setup, whose search starts again after its box.
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <optional>
#include <string>

#include "BusyLineWalk.h"
#include "ModalLoop.h"
#include "PacedLine.h"
#include "ProgramOverACable.h"
#include "TestSupport.h"
#include "mini/app/CMainFrame.h"
#include "mini/app/CMainSetupDlg.h"
#include "mini/app/DatalogCommands.h"
#include "mini/res/Resources.h"

namespace mini {
namespace {

using testsupport::BusyLineCase;
using testsupport::Transfer;

const char* const kBusyLine = testsupport::kBusyLineText;
const char* const kLongReply = R"(^The ECU sent a reply of (\d+) bytes where 1616 were due, Please retry again\.$)";
const char* const kAllPages = "MINI TORQUILL v8.9 < Communication error >";
const char* const kOnePage = "TORQUILL v2015 < Communication error >";

// The windows, from the moment the test saw the stream start (its
// emulator's word, up to some 10 ms late), as measured over this line on
// a quiet machine, and up to 600 ms more for a loaded one:
// - before the request (2010-2065 ms): the wait for a quiet line, 2000 ms
//   from its start, a moment after the stream's (the dialog's 5 or 50 ms);
// - after the go (1994-2001 ms): the line's 2000 ms to fall quiet behind
//   the 'N', which the stream follows at once;
// - in a page (2434 ms): half the page came, the stream makes up the other
//   half (808 bytes, 421 ms), and the reply longer than the page is
//   counted for the no-response time, 2000 ms;
// - between pages (2635-2642 ms): the stream starts 400 ms after a page's
//   answer, the next request is due 1000 ms after that, and the wait for a
//   quiet line takes its 2000 ms from then.
constexpr int kBeforeFrom = 2000, kBeforeTo = 2600;
constexpr int kAfterTheGoFrom = 1950, kAfterTheGoTo = 2550;
constexpr int kInAPageFrom = 2400, kInAPageTo = 3000;
constexpr int kBetweenFrom = 2600, kBetweenTo = 3200;

const BusyLineCase kCases[] = {
    {"BeforeTheRequestOfReadAll", Transfer::ReadAll, {}, kBusyLine, kAllPages, 2000, kBeforeFrom, kBeforeTo},
    {"BeforeTheRequestOfSendAll", Transfer::SendAll, {}, kBusyLine, kAllPages, 2000, kBeforeFrom, kBeforeTo},
    {"BeforeTheRequestOfAPageRead", Transfer::ReadPage, {}, kBusyLine, kOnePage, 2000, kBeforeFrom, kBeforeTo},
    {"BeforeTheRequestOfAFlashDatalogRead", Transfer::DatalogRead, {}, kBusyLine, kOnePage, 2000, kBeforeFrom,
     kBeforeTo},
    {"BeforeTheRequestOfTheIdentitySearch", Transfer::EcuIdentity, {}, kBusyLine, kOnePage, 2000, kBeforeFrom,
     kBeforeTo},
    {"AfterTheGoOfAPageSend", Transfer::SendPage, {"--fail=endless-after-go"}, kBusyLine, kOnePage, 2000,
     kAfterTheGoFrom, kAfterTheGoTo},
    {"AfterTheGoOfSendAll", Transfer::SendAll, {"--fail=endless-after-go", "--fault-page=0"}, kBusyLine, kAllPages,
     2000, kAfterTheGoFrom, kAfterTheGoTo},
    {"AfterTheGoOfALaterPageOfSendAll", Transfer::SendAll, {"--fail=endless-after-go", "--fault-page=2"}, kBusyLine,
     kAllPages, 2000, kAfterTheGoFrom, kAfterTheGoTo, 2},
    {"MidReadAll", Transfer::ReadAll, {"--fail=endless-mid-page", "--fault-page=1"}, kLongReply, kAllPages, 1616,
     kInAPageFrom, kInAPageTo},
    // The read-back of page 1 stops half-way.
    {"MidSendAll", Transfer::SendAll, {"--fail=endless-mid-page", "--fault-page=1"}, kLongReply, kAllPages, 1616,
     kInAPageFrom, kInAPageTo, 1},
    {"BetweenThePagesOfReadAll", Transfer::ReadAll, {"--fail=endless-after-page", "--fault-page=0"}, kBusyLine,
     kAllPages, 2000, kBetweenFrom, kBetweenTo},
    // After the read-back of page 0, which was then committed.
    {"BetweenThePagesOfSendAll", Transfer::SendAll, {"--fail=endless-after-page", "--fault-page=0"}, kBusyLine,
     kAllPages, 2000, kBetweenFrom, kBetweenTo, 1},
};

class BusyLineProgram : public ProgramOverACable {
 protected:
  void StartWithLiveValues(const QStringList& fault) {
    ASSERT_NO_FATAL_FAILURE(StartOnTheLine({19200, 16}, *EcuImage(), 3, fault));
    ASSERT_TRUE(emulink::EmulatorProcess::WaitFor([&] { return emu.Count("live-poll") >= 3; }, kWaitMs));
    before = std::make_unique<ParameterImage>(frame->Image());
    page23Before = frame->Page23Words;
  }
  void Press(Transfer t) {
    switch (t) {
      case Transfer::DatalogRead: ReadFlashDatalog(*frame, frame); return;
      case Transfer::EcuIdentity: frame->OnCommand(minires::ID_COMMUNICATION_SETUP); return;
      default: ASSERT_TRUE(testsupport::PressTransferKey(*frame, t));
    }
  }
  static void OnDialog(QDialog&) {}
  // The link setup stays open after its search's box.
  static bool LeftOpenAfterTheBox(QDialog& d) { return dynamic_cast<CMainSetupDlg*>(&d) != nullptr; }
  void ExpectNothingChangedBut(int kept) {
    for (int id : kSequence) EXPECT_EQ(PackPage(frame->Image(), id), PackPage(*before, id)) << "page " << id;
    EXPECT_EQ(frame->Page23Words, page23Before);
    EXPECT_EQ(emu.Count(QString("committed %1").arg(kept)), kept > 0);
    EXPECT_EQ(emu.Count(QString("committed %1").arg(kept + 1)), 0);
    for (int i = 0; i < static_cast<int>(std::size(kSequence)); ++i) {
      const int id = kSequence[i];
      EXPECT_EQ(EcuPage(id), i < kept ? PackPage(*before, id) : store.Page(id)) << "page " << id;
    }
  }
  static const char* LiveRequest() { return "live-poll"; }

  std::unique_ptr<ParameterImage> before;
  std::optional<PageWords> page23Before;
};

using BusyLineOverACable = testsupport::BusyLineOf<BusyLineProgram>;

TEST_P(BusyLineOverACable, EndsInABoxThatSaysWhatCameWithNothingChangedAndTheLinkComesBack) { Walk(); }

INSTANTIATE_TEST_SUITE_P(QueltEFI8, BusyLineOverACable, ::testing::ValuesIn(kCases), testsupport::BusyLineCaseName);

// The link setup's search ends in the busy-line box; once the line is
// calm APPLY, the one way on besides CANCEL, starts it again and it finds
// the ECU.
using LinkSetupAfterABusyLine = ProgramOverACable;

TEST_F(LinkSetupAfterABusyLine, ApplyStartsTheSearchAgainOnceTheLineIsCalmAndItFindsTheEcu) {
  ASSERT_NO_FATAL_FAILURE(StartOnTheLine({19200, 16}, *EcuImage(), 3, {"--serial=QTE12345678"}));
  ASSERT_TRUE(emulink::EmulatorProcess::WaitFor([&] { return emu.Count("live-poll") >= 3; }, kWaitMs));
  emu.Send("endless");
  ASSERT_TRUE(emulink::EmulatorProcess::WaitFor([&] { return emu.Count("endless") == 1; }, kWaitMs));

  testsupport::ModalLoop modal{30000};
  enum class Step { Searching, BoxShown, Applied } step = Step::Searching;
  int identityAsked = -1;  // the identity requests the ECU had when APPLY was clicked
  modal.watch = [&](QDialog& d) {
    auto* dlg = dynamic_cast<CMainSetupDlg*>(&d);
    if (!dlg) return;
    if (step == Step::Searching && !boxes.boxes.empty()) {
      step = Step::BoxShown;
      EXPECT_TRUE(dlg->ApplyButton->isEnabled());
      EXPECT_FALSE(dlg->SendButton->isEnabled());
      EXPECT_FALSE(dlg->ReadButton->isEnabled());
      emu.Send("calm");
    } else if (step == Step::BoxShown && emu.Count("calm") == 1) {
      step = Step::Applied;
      identityAsked = emu.Count("identity");
      QTest::mouseClick(dlg->ApplyButton, Qt::LeftButton);
    }
  };
  QString shownSerial;
  modal.closeWhen = [&](QDialog& d) {
    auto* dlg = dynamic_cast<CMainSetupDlg*>(&d);
    if (dlg) shownSerial = dlg->SerialEdit->text();
    return step == Step::Applied && !shownSerial.isEmpty();
  };
  const int identityBefore = emu.Count("identity");
  frame->OnCommand(minires::ID_COMMUNICATION_SETUP);
  ASSERT_FALSE(modal.timedOut) << "no search after the box";
  ASSERT_EQ(boxes.boxes.size(), 1u) << testsupport::BoxText(boxes);
  EXPECT_EQ(boxes.boxes[0].title, kOnePage);
  EXPECT_TRUE(QRegularExpression(QString::fromLatin1(kBusyLine)).match(boxes.boxes[0].text).hasMatch())
      << boxes.boxes[0].text.toStdString();
  EXPECT_EQ(identityAsked, identityBefore) << "the search asked while the line was busy";
  EXPECT_GT(emu.Count("identity"), identityAsked);
  EXPECT_EQ(shownSerial, "QTE12345678");
}

}  // namespace
}  // namespace mini
