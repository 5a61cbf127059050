// The whole program against an ECU that gets stuck sending (stray bytes
// without a pause, at the line's pace) over a cable at 19200 baud behind a
// 16 ms adapter: before a transfer's first request, in the middle of a
// page of the all-pages read, or between its pages. Each transfer ends
// within a few seconds of the stream's start in a box that says what came
// under its dialog's title, nothing is read into the tune nor kept by the
// ECU, and once the line is calm again the live link comes back; the link
// setup, whose search starts again after its box.
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <string>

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

using testsupport::Transfer;

const char* const kBusyLine = R"(^The line did not go quiet: the ECU sent (\d+) bytes in 2 s, Please retry again\.$)";
const char* const kLongReply = R"(^The ECU sent a reply of (\d+) bytes where 1616 were due, Please retry again\.$)";
const char* const kAllPages = "MINI TORQUILL v8.9 < Communication error >";
const char* const kOnePage = "TORQUILL v2015 < Communication error >";

struct Case {
  const char* name;
  Transfer transfer;
  // The emulator's fault; none: the stream starts (stdin "endless") just
  // before the transfer's key.
  QStringList fault;
  const char* text;  // the box's text, the bytes' count captured
  const char* title;
};

const Case kCases[] = {
    {"BeforeTheRequestOfReadAll", Transfer::ReadAll, {}, kBusyLine, kAllPages},
    {"BeforeTheRequestOfSendAll", Transfer::SendAll, {}, kBusyLine, kAllPages},
    {"BeforeTheRequestOfAPageRead", Transfer::ReadPage, {}, kBusyLine, kOnePage},
    {"BeforeTheRequestOfAFlashDatalogRead", Transfer::DatalogRead, {}, kBusyLine, kOnePage},
    {"BeforeTheRequestOfTheIdentitySearch", Transfer::EcuIdentity, {}, kBusyLine, kOnePage},
    {"MidReadAll", Transfer::ReadAll, {"--fail=endless-mid-page", "--fault-page=1"}, kLongReply, kAllPages},
    {"BetweenThePagesOfReadAll", Transfer::ReadAll, {"--fail=endless-after-page", "--fault-page=0"}, kBusyLine,
     kAllPages},
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class BusyLineOverACable : public ProgramOverACable, public ::testing::WithParamInterface<Case> {
 protected:
  // A deadline far past any box's time, far short of a hung dialog's.
  testsupport::ModalLoop shortModal{20000};
};

TEST_P(BusyLineOverACable, EndsInABoxThatSaysWhatCameWithNothingChangedAndTheLinkComesBack) {
  const Case& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(StartOnTheLine({19200, 16}, *EcuImage(), 3, c.fault));
  ASSERT_TRUE(emulink::EmulatorProcess::WaitFor([&] { return emu.Count("live-poll") >= 3; }, kWaitMs));
  const auto before = std::make_unique<ParameterImage>(frame->Image());
  const auto page23Before = frame->Page23Words;

  // The moment the ECU got stuck sending, as the emulator tells it.
  QElapsedTimer sinceStuck;
  shortModal.watch = [&](QDialog&) {
    if (!sinceStuck.isValid() && emu.Count("endless") == 1) sinceStuck.start();
  };
  // The link setup stays open after its search's box: it is closed then.
  shortModal.closeWhen = [&](QDialog&) { return c.transfer == Transfer::EcuIdentity && !boxes.boxes.empty(); };
  if (c.fault.isEmpty()) {
    emu.Send("endless");
    ASSERT_TRUE(emulink::EmulatorProcess::WaitFor([&] { return emu.Count("endless") == 1; }, kWaitMs));
    sinceStuck.start();
  }
  switch (c.transfer) {
    case Transfer::DatalogRead: ReadFlashDatalog(*frame, frame); break;
    case Transfer::EcuIdentity: frame->OnCommand(minires::ID_COMMUNICATION_SETUP); break;
    default: ASSERT_TRUE(testsupport::PressTransferKey(*frame, c.transfer));
  }
  ASSERT_FALSE(shortModal.timedOut) << "the dialog did not end";
  ASSERT_EQ(shortModal.runs, 1);
  ASSERT_TRUE(sinceStuck.isValid()) << "the ECU never got stuck sending";
  const qint64 boxAfterMs = sinceStuck.elapsed();

  ASSERT_EQ(boxes.boxes.size(), 1u) << testsupport::BoxText(boxes);
  EXPECT_EQ(boxes.boxes[0].title, c.title);
  EXPECT_EQ(boxes.boxes[0].icon, platform::BoxIcon::Warning);
  const QRegularExpressionMatch m = QRegularExpression(QString::fromLatin1(c.text)).match(boxes.boxes[0].text);
  ASSERT_TRUE(m.hasMatch()) << boxes.boxes[0].text.toStdString();
  // More than the page's bytes, or about 2 s of the line's 1920 bytes a
  // second less what the adapter held.
  EXPECT_GT(m.captured(1).toInt(), 1616) << boxes.boxes[0].text.toStdString();
  // The no-response time after the stream's start, and for a stream
  // between pages the pause before the next page too.
  EXPECT_LT(boxAfterMs, 6000);

  for (int id : kSequence) EXPECT_EQ(PackPage(frame->Image(), id), PackPage(*before, id)) << "page " << id;
  EXPECT_EQ(frame->Page23Words, page23Before);
  EXPECT_EQ(emu.Count("committed 1"), 0);
  for (int id : kSequence) EXPECT_EQ(EcuPage(id), store.Page(id)) << "page " << id;

  emu.Send("calm");
  const int answered = emu.Count("live-poll");
  EXPECT_TRUE(emulink::EmulatorProcess::WaitFor(
      [&] { return ShownConnected() && emu.Count("live-poll") > answered + 3; }, kWaitMs))
      << Status();
}

INSTANTIATE_TEST_SUITE_P(QueltEFI8, BusyLineOverACable, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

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
