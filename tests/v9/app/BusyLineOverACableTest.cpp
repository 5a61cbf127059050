// The whole program against an ECU that gets stuck sending (stray bytes
// without a pause, at the line's pace) over a cable at 19200 baud behind a
// 16 ms adapter: before a transfer's first request, in the middle of a
// page of Read All or Send All, right after the ECU's go to a page's
// write, or between the pages (tests/support/BusyLineWalk.h).
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

#include "BusyLineWalk.h"
#include "PacedLine.h"
#include "ProgramOverACable.h"
#include "TestSupport.h"
#include "v9/app/CMainFrame.h"
#include "v9/live/CMsDatalogDlg.h"
#include "v9/live/CMsDatalogWnd.h"
#include "v9/res/Resources.h"

namespace v9 {
namespace {

using testsupport::BusyLineCase;
using testsupport::kBusyLineText;
using testsupport::Transfer;

const char* const kNoFrame = R"(^The ECU sent (\d+) bytes, but not the frame asked for, Please retry again\.$)";
const char* const kTitle = "QueltECM v9 < Communication error >";

// The windows, from the moment the test saw the stream start (its
// emulator's word, up to some 10 ms late), as measured over this line on
// a quiet machine, and up to 600 ms more for a loaded one:
// - before the request (2055-2106 ms): the wait for a quiet line, 2000 ms
//   from its start, a moment after the stream's (the dialog's 50 ms);
// - in a page (1994-2002 ms): the time-out of the frame asked for, 2000
//   ms after the frame left, which the ECU got stuck on as it came;
// - between pages (3992-3998 ms): the 2000 ms pause before the next page,
//   then the wait for a quiet line's 2000 ms.
constexpr int kBeforeFrom = 2000, kBeforeTo = 2600;
constexpr int kInAPageFrom = 1950, kInAPageTo = 2550;
constexpr int kBetweenFrom = 3950, kBetweenTo = 4550;

const BusyLineCase kCases[] = {
    {"BeforeTheRequestOfReadAll", Transfer::ReadAll, {}, kBusyLineText, kTitle, 2000, kBeforeFrom, kBeforeTo},
    {"BeforeTheRequestOfSendAll", Transfer::SendAll, {}, kBusyLineText, kTitle, 2000, kBeforeFrom, kBeforeTo},
    {"BeforeTheRequestOfAPageRead", Transfer::ReadPage, {}, kBusyLineText, kTitle, 2000, kBeforeFrom, kBeforeTo},
    {"BeforeTheRequestOfTheEcuInformation", Transfer::EcuIdentity, {}, kBusyLineText, kTitle, 2000, kBeforeFrom,
     kBeforeTo},
    // The datalogger's setup runs the memory's dialog.
    {"BeforeTheRequestOfADatalogMemoryRead", Transfer::DatalogRead, {}, kBusyLineText, kTitle, 2000, kBeforeFrom,
     kBeforeTo, 0, 2},
    {"MidReadAll", Transfer::ReadAll, {"--fail=endless-mid-transfer", "--fault-page=1", "--fault-block=10"}, kNoFrame,
     kTitle, 2000, kInAPageFrom, kInAPageTo},
    {"MidSendAll", Transfer::SendAll, {"--fail=endless-mid-transfer", "--fault-page=1", "--fault-block=10"}, kNoFrame,
     kTitle, 2000, kInAPageFrom, kInAPageTo, 1},
    // The ECU's ready to the write start, and then the stream in place of
    // block 0's echo.
    {"AfterTheGoOfAPageSend", Transfer::SendPage, {"--fail=endless-mid-transfer", "--fault-block=0"}, kNoFrame,
     kTitle, 2000, kInAPageFrom, kInAPageTo},
    {"AfterTheGoOfSendAll", Transfer::SendAll, {"--fail=endless-mid-transfer", "--fault-page=0", "--fault-block=0"},
     kNoFrame, kTitle, 2000, kInAPageFrom, kInAPageTo},
    {"AfterTheGoOfALaterPageOfSendAll", Transfer::SendAll,
     {"--fail=endless-mid-transfer", "--fault-page=2", "--fault-block=0"}, kNoFrame, kTitle, 2000, kInAPageFrom,
     kInAPageTo, 2},
    {"BetweenThePagesOfReadAll", Transfer::ReadAll, {"--fail=endless-after-page", "--fault-page=0"}, kBusyLineText,
     kTitle, 2000, kBetweenFrom, kBetweenTo},
    {"BetweenThePagesOfSendAll", Transfer::SendAll, {"--fail=endless-after-page", "--fault-page=0"}, kBusyLineText,
     kTitle, 2000, kBetweenFrom, kBetweenTo, 1},
};

class BusyLineProgram : public ProgramOverACable {
 protected:
  void StartWithLiveValues(const QStringList& fault) {
    ASSERT_NO_FATAL_FAILURE(StartOnTheLine({19200, 16}, 901, fault));
    ASSERT_TRUE(WaitFor([&] { return frame->LiveValid && emu.Count("live-request") >= 3; }));
    before = PcPages();
    frame->EcuSerialText.clear();
  }
  void Press(Transfer t) {
    switch (t) {
      case Transfer::EcuIdentity: frame->Action(v9res::ID_ECM_INFORMATION)->trigger(); return;
      case Transfer::DatalogRead: {
        // The datalogger's setup in "ECM memory" mode, its READ.
        frame->Action(v9res::ID_DATA_LOGGER)->trigger();
        for (QWidget* w : QApplication::topLevelWidgets())
          if (auto* d = qobject_cast<CMsDatalogWnd*>(w)) datalogWindow = d;
        ASSERT_NE(datalogWindow, nullptr);
        QAction* setup = nullptr;
        for (QAction* a : datalogWindow->findChild<QToolBar*>()->actions())
          if (a->text() == "Setup") setup = a;
        ASSERT_NE(setup, nullptr);
        setup->trigger();
        return;
      }
      default: ASSERT_TRUE(testsupport::PressTransferKey(*frame, t));
    }
  }
  void OnDialog(QDialog& d) {
    auto* setup = qobject_cast<CMsDatalogDlg*>(&d);
    if (!setup || readPressed) return;
    readPressed = true;
    // "ECM memory", the mode after the PC's.
    QTest::keyClick(setup->ModeList, Qt::Key_Down);
    EXPECT_EQ(frame->DatalogMode, 1);
    QTest::mouseClick(setup->ReadButton, Qt::LeftButton);
  }
  static bool LeftOpenAfterTheBox(QDialog& d) { return qobject_cast<CMsDatalogDlg*>(&d) != nullptr; }
  void ExpectNothingChangedBut(int kept) {
    EXPECT_EQ(PcPages(), before);
    EXPECT_TRUE(frame->EcuSerialText.isEmpty());
    EXPECT_EQ(frame->DatalogRecordCount, 0);
    EXPECT_EQ(emu.Count(QString("committed %1").arg(kept)), kept > 0);
    EXPECT_EQ(emu.Count(QString("committed %1").arg(kept + 1)), 0);
    for (int id = 0; id < kPageCount; ++id)
      EXPECT_EQ(EcuPage(id), id < kept ? before[id] : ecuPages[id]) << "page " << id;
  }
  static const char* LiveRequest() { return "live-request"; }

  void TearDown() override {
    if (datalogWindow) datalogWindow->close();
    ProgramOverACable::TearDown();
  }

  Pages before;
  CMsDatalogWnd* datalogWindow = nullptr;
  bool readPressed = false;
};

using BusyLineOverACable = testsupport::BusyLineOf<BusyLineProgram>;

TEST_P(BusyLineOverACable, EndsInABoxThatSaysWhatCameWithNothingChangedAndTheLinkComesBack) { Walk(); }

INSTANTIATE_TEST_SUITE_P(QueltECM9, BusyLineOverACable, ::testing::ValuesIn(kCases), testsupport::BusyLineCaseName);

}  // namespace
}  // namespace v9
