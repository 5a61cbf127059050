// The whole program against an ECU that gets stuck sending (stray bytes
// without a pause, at the line's pace) over a cable at 19200 baud behind a
// 16 ms adapter: before a transfer's first request, in the middle of a
// page of Read All, or between its pages. Each transfer ends within a few
// seconds of the stream's start in a box that says what came, nothing is
// read into the tune nor written to the ECU, and once the line is calm
// again the live link comes back.
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

#include <string>

#include "ModalLoop.h"
#include "PacedLine.h"
#include "ProgramOverACable.h"
#include "TestSupport.h"
#include "v9/app/CMainFrame.h"
#include "v9/app/CUsbSpDlg.h"
#include "v9/res/Resources.h"

namespace v9 {
namespace {

using testsupport::Transfer;

const char* const kBusyLine = R"(^The line did not go quiet: the ECU sent (\d+) bytes in 2 s, Please retry again\.$)";
const char* const kNoFrame = R"(^The ECU sent (\d+) bytes, but not the frame asked for, Please retry again\.$)";

struct Case {
  const char* name;
  Transfer transfer;
  // The emulator's fault; none: the stream starts (stdin "endless") just
  // before the transfer's key.
  QStringList fault;
  const char* text;  // the box's text, the bytes' count captured
};

const Case kCases[] = {
    {"BeforeTheRequestOfReadAll", Transfer::ReadAll, {}, kBusyLine},
    {"BeforeTheRequestOfSendAll", Transfer::SendAll, {}, kBusyLine},
    {"BeforeTheRequestOfAPageRead", Transfer::ReadPage, {}, kBusyLine},
    {"BeforeTheRequestOfTheEcuInformation", Transfer::EcuIdentity, {}, kBusyLine},
    {"BeforeTheRequestOfADatalogMemoryRead", Transfer::DatalogRead, {}, kBusyLine},
    {"MidReadAll", Transfer::ReadAll, {"--fail=endless-mid-transfer", "--fault-page=1", "--fault-block=10"}, kNoFrame},
    {"BetweenThePagesOfReadAll", Transfer::ReadAll, {"--fail=endless-after-page", "--fault-page=0"}, kBusyLine},
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class BusyLineOverACable : public ProgramOverACable, public ::testing::WithParamInterface<Case> {
 protected:
  // A deadline far past any box's time, far short of a hung dialog's.
  testsupport::ModalLoop shortModal{20000};
};

TEST_P(BusyLineOverACable, EndsInABoxThatSaysWhatCameWithNothingChangedAndTheLinkComesBack) {
  const Case& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(StartOnTheLine({19200, 16}, 901, c.fault));
  ASSERT_TRUE(WaitFor([&] { return frame->LiveValid && emu.Count("live-request") >= 3; }));
  const Pages before = PcPages();
  frame->EcuSerialText.clear();

  // The moment the ECU got stuck sending, as the emulator tells it.
  QElapsedTimer sinceStuck;
  shortModal.watch = [&](QDialog&) {
    if (!sinceStuck.isValid() && emu.Count("endless") == 1) sinceStuck.start();
  };
  if (c.fault.isEmpty()) {
    emu.Send("endless");
    ASSERT_TRUE(WaitFor([&] { return emu.Count("endless") == 1; }));
    sinceStuck.start();
  }
  if (c.transfer == Transfer::EcuIdentity) frame->Action(v9res::ID_ECM_INFORMATION)->trigger();
  else if (c.transfer == Transfer::DatalogRead) frame->RunDatalogMemory(MemoryOperation::Read, {}, nullptr);
  else ASSERT_TRUE(testsupport::PressTransferKey(*frame, c.transfer));
  ASSERT_FALSE(shortModal.timedOut) << "the dialog did not end";
  ASSERT_EQ(shortModal.runs, 1);
  ASSERT_TRUE(sinceStuck.isValid()) << "the ECU never got stuck sending";
  const qint64 boxAfterMs = sinceStuck.elapsed();

  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].title, "QueltECM v9 < Communication error >");
  EXPECT_EQ(boxes.boxes[0].icon, platform::BoxIcon::Warning);
  const QRegularExpressionMatch m = QRegularExpression(QString::fromLatin1(c.text)).match(boxes.boxes[0].text);
  ASSERT_TRUE(m.hasMatch()) << boxes.boxes[0].text.toStdString();
  // About 2 s of the line's 1920 bytes a second, less what the adapter
  // held.
  EXPECT_GT(m.captured(1).toInt(), 2000) << boxes.boxes[0].text.toStdString();
  // The no-response time after the stream's start, and for a stream
  // between pages the pause before the next page too.
  EXPECT_LT(boxAfterMs, 6000);

  EXPECT_EQ(PcPages(), before);
  EXPECT_TRUE(frame->EcuSerialText.isEmpty());
  EXPECT_EQ(frame->DatalogRecordCount, 0);
  EXPECT_EQ(emu.Count("committed 1"), 0);
  for (int id = 0; id < kPageCount; ++id) EXPECT_EQ(EcuPage(id), ecuPages[id]) << "page " << id;

  emu.Send("calm");
  const int answered = emu.Count("live-request");
  EXPECT_TRUE(WaitFor([&] { return ShownConnected() && emu.Count("live-request") > answered + 3; })) << Status();
}

INSTANTIATE_TEST_SUITE_P(QueltECM9, BusyLineOverACable, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace v9
