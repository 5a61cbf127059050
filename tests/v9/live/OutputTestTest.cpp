// The output test: the frame's test fields through Analyze, the output
// buttons and their menus, the button colours and the dialog's close.
#include <QAction>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "platform/widgets/Dialogs.h"
#include "v9/core/FrameModel.h"
#include "v9/live/CHwAnalyzeDlg.h"
#include "v9/live/OutputTest.h"
#include "LinkFlagWriter.h"

namespace v9 {
namespace {

constexpr platform::COLORREF kGreen = platform::RGB(0, 255, 0), kRed = platform::RGB(255, 0, 0);

// The link flag is set before each case because Analyze refuses to start without it. The frame is
// declared ahead of the test object, which keeps working on it, so it is built first and destroyed
// last.
struct AnalyzeMode : ::testing::Test {
  void SetUp() override { testsupport::SetLinkFlag(frame.EcuModeFlag, true); }
  FrameModel frame;
  OutputTest test{frame};
};

// The cases run on one object without a reset, so each starts from what the one before left on. A
// byte is 64 times the command plus the output number: output 2 with command 2 gives 128 + 2 =
// 0x82, output 6 with command 1 gives 64 + 6 = 0x46. Both stop commands give 0.
TEST_F(AnalyzeMode, OutputsAndTheirMenuCommandsGiveTheTestBytes) {
  ASSERT_TRUE(test.Analyze());
  EXPECT_EQ(frame.TestRequest, 1);
  struct {
    int output, command, testByte;
  } cases[] = {{2, ID_INJECTION_2_ON, 0x82}, {6, ID_START_TEST, 0x46}, {1, ID_IGNITION_1_ON, 0x41},
               {6, ID_STOP_TEST, 0x00},      {2, ID_INJECTION_STOP, 0x00}};
  for (const auto& c : cases) {
    test.PressOutput(c.output);
    EXPECT_EQ(frame.TestOutput, 0);  // the output that was on goes off at once
    test.OnCommand(c.command);
    EXPECT_EQ(OutputTest::TestByte(frame), c.testByte) << c.output << " " << c.command;
  }
}

// A press is remembered while a test runs and is used by the next menu command.
TEST_F(AnalyzeMode, APressWithoutARunningTestKeepsThePendingOutput) {
  test.OnCommand(ID_START_TEST);
  EXPECT_EQ(frame.TestOutput, 0);  // none pressed during a test yet
  EXPECT_EQ(frame.TestCommand, 1);
  test.Analyze();
  test.PressOutput(4);
  test.Analyze();  // asks the test to stop
  EXPECT_EQ(frame.TestRequest, 2);
  // The request is 2 by now, so this press is dropped and output 4 stays pending for the command
  // that follows.
  test.PressOutput(9);
  EXPECT_EQ(test.PendingOutput, 4);
  test.OnCommand(ID_START_TEST);
  EXPECT_EQ(frame.TestOutput, 4);
  test.Analyze();
  EXPECT_EQ(frame.TestRequest, 2);  // 2 stays 2
}

// Uses no fixture, so the link flag keeps its initial state. The output is preset to 3 because a
// refused call that still cleared it would otherwise go unnoticed.
TEST(OutputTestMode, AnalyzeOutsideAnalyzeModeChangesNothing) {
  FrameModel frame;
  frame.TestOutput = 3;
  OutputTest test(frame);
  EXPECT_FALSE(test.Analyze());
  EXPECT_EQ(frame.TestRequest, 0);
  EXPECT_EQ(frame.TestOutput, 3);
}

TEST_F(AnalyzeMode, OnlyTheButtonOfTheOutputSwitchedOnIsGreen) {
  EXPECT_EQ(test.ButtonLook(1016).face, kRed);
  test.Analyze();
  EXPECT_EQ(test.ButtonLook(1016).face, kGreen);
  EXPECT_EQ(test.ButtonLook(1016).text, platform::RGB(0, 0, 0));
  // The press alone leaves 1018 red; the menu command after it is what turns the button green.
  test.PressOutput(2);
  EXPECT_EQ(test.ButtonLook(1018).face, kRed);
  test.OnCommand(ID_INJECTION_1_ON);
  // Going through the whole button table also catches a second button turning green, the Analyze
  // button 1016 included.
  for (const OutputButton& b : OutputButtons())
    EXPECT_EQ(test.ButtonLook(b.buttonId).face, b.buttonId == 1018 ? kGreen : kRed) << b.caption;
  test.Analyze();
  EXPECT_EQ(test.ButtonLook(1016).face, kRed);
  EXPECT_EQ(test.ButtonLook(1018).face, kRed);
  EXPECT_EQ(test.ButtonLook(1018).text, platform::RGB(255, 255, 255));
}

TEST(OutputTestDialog, AnalyzeWithoutAnalyzeModeShowsTheMessage) {
  FrameModel frame;
  testsupport::BoxRecorder boxes;
  CHwAnalyzeDlg dialog(frame);
  // A real click is sent, so the wiring from the button to the check is covered as well.
  QTest::mouseClick(dialog.Button(1016), Qt::LeftButton);
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].text,
            "Analyze error!..., Please switch to analyze mode and try again...");
  EXPECT_EQ(boxes.boxes[0].title, "TORQUILL v9 < Analyze Message >");
  EXPECT_EQ(frame.TestRequest, 0);
}

TEST(OutputTestDialog, TheInjectionMenuSwitchesTheSecondCylinder) {
  FrameModel frame;
  testsupport::SetLinkFlag(frame.EcuModeFlag, true);
  CHwAnalyzeDlg dialog(frame);
  dialog.OnAnalyze();
  dialog.OnOutputButton(2);
  std::unique_ptr<QMenu> menu(dialog.CreateOutputMenu(346));
  QStringList texts;
  for (QAction* a : menu->actions()) texts << (a->isSeparator() ? "-" : a->text());
  EXPECT_EQ(texts, (QStringList{"Stop Test", "-", "Injection 1 On", "Injection 2 On"}));
  // The separator counts as an action, so index 3 is "Injection 2 On".
  menu->actions()[3]->trigger();
  EXPECT_EQ(frame.TestOutput, 2);
  EXPECT_EQ(frame.TestCommand, 2);
}

TEST(OutputTestDialog, ClosingSwitchesTheOutputsOffAndStopsARunningTest) {
  FrameModel frame;
  testsupport::SetLinkFlag(frame.EcuModeFlag, true);
  // The handler runs while OnHardwareAnalyze has the dialog open and plays the user's part. Output
  // 6 is confirmed on before it returns, so the zeros checked afterwards come from the closing.
  platform::SetModalHandlerForTest([&](QDialog& d) {
    auto& dialog = static_cast<CHwAnalyzeDlg&>(d);
    dialog.OnAnalyze();
    dialog.OnOutputButton(6);
    dialog.OnMenuCommand(ID_START_TEST);
    EXPECT_EQ(OutputTest::TestByte(frame), 0x46);
    return 1;
  });
  OnHardwareAnalyze(frame, nullptr);
  // The handler holds a reference to this case's frame and must be gone before a later case opens
  // a dialog.
  platform::SetModalHandlerForTest(nullptr);
  EXPECT_EQ(frame.TestOutput, 0);
  EXPECT_EQ(frame.TestCommand, 0);
  EXPECT_EQ(frame.TestRequest, 2);  // one more test byte, then live polling
}

}  // namespace
}  // namespace v9
