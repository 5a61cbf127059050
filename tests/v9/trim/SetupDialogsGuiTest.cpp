// The setup dialogs on screen (offscreen): fields typed, buttons pressed,
// and what reaches the frame's image.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "platform/widgets/Dialogs.h"
#include "v9/app/CMainFrame.h"
#include "v9/app/CUsbSpDlg.h"
#include "v9/app/StartedProgram.h"
#include "v9/core/Defaults.h"
#include "v9/core/FrameModel.h"
#include "v9/res/Resources.h"
#include "v9/trim/CMsMainDlg.h"
#include "v9/trim/CUsPage1Dlg.h"
#include "v9/trim/CUsPage2Dlg.h"
#include "v9/trim/CUsPage3Dlg.h"
#include "v9/trim/CUsPage4Dlg.h"
#include "v9/trim/SetupDialogs.h"

namespace v9 {
namespace {

// Puts the dialogs up as Qt widgets over a FrameModel, feeds them key and mouse events, then
// compares widget texts with the frame's words. Most tests build a dialog directly and show() it;
// those that go through the frame's command or the Run functions meet modal runs, which
// ModalScript answers with a callback. Timers are stepped by calling OnTimer(0), so results don't
// depend on real time. Dialogs keep working on the frame they were given, so the frame is declared
// first and outlives them.
constexpr int kSetupParameterCommand = v9res::ID_SETUP_PARAMETER;

// Answers every modal run with `script`, and takes the handler away again.
class ModalScript {
 public:
  // The installed handler captures `this`, so the object has to stay where it was built while it
  // is active; a copy would not be the one the handler calls.
  explicit ModalScript(std::function<int(QDialog&)> script) : script_(std::move(script)) {
    platform::SetModalHandlerForTest([this](QDialog& d) {
      // The handler can be entered again before it returns: a button clicked inside a scripted
      // dialog may open a second modal dialog. Scripts therefore tell dialogs apart by type.
      ++runs;
      return script_(d);
    });
  }
  // Without this the next modal run would call through a dangling `this`.
  ~ModalScript() { platform::SetModalHandlerForTest(nullptr); }
  int runs = 0;

 private:
  // Scripts capture test locals by reference. The tests declare those locals before the
  // ModalScript, so the handler is gone before they are.
  std::function<int(QDialog&)> script_;
};

// Empties the edit, then sends one key event per character, so length limits and change handlers
// act as they would for a user. An empty `text` just leaves the edit cleared.
void Type(QLineEdit* edit, const QString& text) {
  edit->clear();
  QTest::keyClicks(edit, text);
}

// The result a dialog ended with, or -1 while it is still open.
int Ended(QDialog& d) { return d.isVisible() ? -1 : d.result(); }

// Gives each engine dialog test a frame with default words, and two counting callbacks in place of
// the real SEND and READ transfers.
class EngineDialogTest : public ::testing::Test {
 protected:
  EngineDialogTest() {
    DefaultEngineParams(frame);
    // Starts with all boxes unticked whatever the defaults hold, so a tick seen later comes from
    // the test itself.
    std::fill(std::begin(frame.ProcessEnableFlags), std::end(frame.ProcessEnableFlags), 0);
    // The process boxes are enabled only if this is set when the dialog opens.
    frame.SystemWorkFlag = true;
  }
  // Kept apart from the constructor because the dialog takes its texts, ticks and enabled state
  // from the frame as it opens. A test must set up the frame before this call.
  void Open() {
    dlg = std::make_unique<CMsMainDlg>(frame, [this] { ++sends; }, [this] { ++reads; if (onRead) onRead(); });
    dlg->show();
  }
  FrameModel frame;
  // Declared after `frame`, so the dialog is destroyed before the model it refers to.
  std::unique_ptr<CMsMainDlg> dlg;
  int sends = 0, reads = 0;
  // Plays the data a READ brings in by changing the frame while the read callback runs. Left
  // empty, the read changes nothing.
  std::function<void()> onRead;
};

TEST_F(EngineDialogTest, ShowsTheFieldsInTheirTextForms) {
  // Offset words hold the shown value times 100 plus 500, so 495 reads as (495 - 500) / 100 =
  // -0.05.
  frame.EngineParams[13] = 495;
  frame.ProcessEnableFlags[2] = 1;
  Open();
  EXPECT_EQ(dlg->windowTitle(), "Parameter setup...");
  EXPECT_EQ(dlg->EditFor(3)->text(), "15.00");   // InjectionPwMax 1500
  EXPECT_EQ(dlg->EditFor(12)->text(), "900");    // StartInjectionOffRpm
  EXPECT_EQ(dlg->EditFor(22)->text(), "90");     // FanOnTemp
  EXPECT_EQ(dlg->EditFor(24)->text(), "130");    // CoolantLampTemp
  EXPECT_EQ(dlg->EditFor(69)->text(), "-0.05");  // Ignition1Offset 495
  EXPECT_EQ(dlg->EditFor(71)->text(), "0.00");
  EXPECT_TRUE(dlg->ProcessBox(2)->isChecked());
  EXPECT_FALSE(dlg->ProcessBox(0)->isChecked());
  EXPECT_EQ(dlg->ProcessBox(9)->text(), "Enable Process : Manual Adjust Function.");
  EXPECT_TRUE(dlg->ProcessBox(0)->isEnabled());
  EXPECT_EQ(dlg->Controls.Control(1)->geometry(), QRect(5, 5, 455, 90));
}

// Edit ids are control numbers, not word indices: edit 3 feeds word 0 and edit 74 feeds word 15.
// Traced: "40" is 4000, cut to 3000; "-7" is -700 + 500 = -200, raised to 0; the empty offset is 0
// + 500 = 500; "1.239" loses its third decimal and gives 123.
TEST_F(EngineDialogTest, SendStoresClampedValuesThenSendsAndStaysOpen) {
  Open();
  Type(dlg->EditFor(3), "40");
  Type(dlg->EditFor(12), "12.7");
  Type(dlg->EditFor(74), "-7");
  Type(dlg->EditFor(76), "");
  Type(dlg->EditFor(40), "1.239");
  dlg->ProcessBox(4)->click();
  // Changed after the dialog has loaded, so a store that wrote back a whole saved image would lose
  // this value.
  frame.EngineParams[6] = 123;  // a word of no dialog
  QTest::mouseClick(dlg->SendButton, Qt::LeftButton);
  EXPECT_EQ(sends, 1);
  EXPECT_EQ(frame.EngineParams[0], 3000);
  EXPECT_EQ(frame.EngineParams[4], 12);
  EXPECT_EQ(frame.EngineParams[15], 0);
  EXPECT_EQ(frame.EngineParams[16], 500);
  EXPECT_EQ(frame.EngineParams[23], 123);
  EXPECT_EQ(frame.EngineParams[6], 123);
  EXPECT_EQ(frame.ProcessEnableFlags[4], 1);
  // The typed text stays until the next load.
  EXPECT_EQ(dlg->EditFor(3)->text(), "40");
  EXPECT_TRUE(dlg->isVisible());
}

// OK stores without sending, hence the zero count. Return pressed inside an edit has to reach the
// dialog as OK; the 61 typed is then clamped to 60.
TEST_F(EngineDialogTest, OkAndEnterStoreAndClose) {
  Open();
  Type(dlg->EditFor(14), "61");
  QTest::keyClick(dlg->EditFor(14), Qt::Key_Return);
  EXPECT_EQ(Ended(*dlg), QDialog::Accepted);
  EXPECT_EQ(frame.EngineParams[5], 60);
  EXPECT_EQ(sends, 0);
}

// Typed text and ticks live in the widgets until a store, so Escape has nothing to undo in the
// frame.
TEST_F(EngineDialogTest, EscapeAfterTypingLeavesEveryFieldUnchanged) {
  const ParameterImage before = frame.Image();
  Open();
  Type(dlg->EditFor(3), "1");
  dlg->ProcessBox(0)->click();
  QTest::keyClick(dlg.get(), Qt::Key_Escape);
  EXPECT_EQ(Ended(*dlg), QDialog::Rejected);
  EXPECT_TRUE(frame.Image() == before);
  EXPECT_EQ(frame.ProcessEnableFlags[0], 0);
}

// READ calls the read callback at once but leaves the controls alone until timer 0 fires. That
// tick stops the timer and reloads, so the new 2222 appears as "22.22" and the typed "7" is lost.
TEST_F(EngineDialogTest, ReadReloadsTheControlsAtTheFirstTick) {
  onRead = [this] { frame.EngineParams[0] = 2222; };
  Open();
  Type(dlg->EditFor(3), "7");
  QTest::mouseClick(dlg->ReadButton, Qt::LeftButton);
  EXPECT_EQ(reads, 1);
  ASSERT_EQ(dlg->Timers.Interval(0), 100);
  EXPECT_EQ(dlg->EditFor(3)->text(), "7");
  dlg->OnTimer(0);
  EXPECT_FALSE(dlg->Timers.IsRunning(0));
  EXPECT_EQ(dlg->EditFor(3)->text(), "22.22");
}

// Enabling is settled when the dialog opens: setting the flag later and reloading through READ
// does not turn the boxes on. Being disabled doesn't keep a box out of the store.
TEST_F(EngineDialogTest, ProcessBoxesStayDisabledWithoutAWorkingEcuButStillStore) {
  frame.SystemWorkFlag = false;
  frame.ProcessEnableFlags[1] = 1;
  Open();
  for (int i = 0; i < 10; ++i) EXPECT_FALSE(dlg->ProcessBox(i)->isEnabled()) << i;
  EXPECT_TRUE(dlg->ProcessBox(1)->isChecked());
  frame.SystemWorkFlag = true;
  QTest::mouseClick(dlg->ReadButton, Qt::LeftButton);
  dlg->OnTimer(0);
  for (int i = 0; i < 10; ++i) EXPECT_FALSE(dlg->ProcessBox(i)->isEnabled()) << i;
  // Cleared behind the dialog's back after the last reload, so the 1 found at the end can only
  // have been written from the still ticked box.
  frame.ProcessEnableFlags[1] = 0;
  QTest::mouseClick(dlg->OkButton, Qt::LeftButton);
  EXPECT_EQ(frame.ProcessEnableFlags[1], 1);
}

// The number of characters that fit depends on the font, so the test asks for a non-empty proper
// prefix of the typed text instead of an exact length.
TEST_F(EngineDialogTest, AnEditTakesOnlyAsMuchTextAsItsWidthShows) {
  Open();
  QLineEdit* narrow = dlg->EditFor(33);  // 35 pixels wide
  Type(narrow, "1234567890123456");
  EXPECT_FALSE(narrow->text().isEmpty());
  EXPECT_LT(narrow->text().size(), 16);
  EXPECT_TRUE(QString("1234567890123456").startsWith(narrow->text()));
  // A value written by the dialog is shown whole, and shortening it works.
  frame.EngineParams[17] = 123456;
  dlg->LoadControls();
  EXPECT_EQ(narrow->text(), "123456");
  // Moves the cursor to the end without selecting, so Backspace removes one character and not the
  // whole text.
  narrow->end(false);
  QTest::keyClick(narrow, Qt::Key_Backspace);
  EXPECT_EQ(narrow->text(), "12345");
}

// The dialog in the program: "Setup parameter..." opens it, its READ and SEND run
// the frame's page-0 transfer dialog.
class EngineDialogInFrameTest : public ProgramUnderTest {
 protected:
  // A fatal failure inside the helper becomes one of SetUp too, and gtest then skips the test
  // body, which would otherwise use a frame that was not set up.
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(StartMainWindow(nullptr, &AttachSetupDialogs)); }
};

// The command opens the setup dialog through the handler, and its READ button opens the transfer
// dialog through the same handler, one level deeper. Although the transfer is rejected, the tick
// still reloads from the unchanged frame, which wipes the typed "5" and brings back the tick on
// box 3.
TEST_F(EngineDialogInFrameTest, FailedReadLeavesTheImageAndShowsTheOldValues) {
  frame->EngineParams[0] = 1234;
  frame->EngineParams[6] = 900;
  frame->ProcessEnableFlags[3] = 1;
  const ParameterImage before = frame->Image();
  std::vector<int> transfers;
  bool checked = false;
  ModalScript script([&](QDialog& d) {
    if (auto* t = dynamic_cast<CUsbSpDlg*>(&d)) {
      // Packs page and mode into one number, so a single vector comparison checks the page, the
      // direction and that exactly one transfer ran.
      transfers.push_back(t->PageId * 10 + t->TransferMode);
      // The cast keeps every return of the lambda an int; a bare QDialog::Rejected is an enum and
      // would clash with `m->result()` in return type deduction.
      return static_cast<int>(QDialog::Rejected);  // the transfer failed
    }
    auto* m = dynamic_cast<CMsMainDlg*>(&d);
    if (!m) return static_cast<int>(QDialog::Rejected);
    EXPECT_EQ(m->EditFor(3)->text(), "12.34");
    Type(m->EditFor(3), "5");
    m->ProcessBox(3)->click();
    QTest::mouseClick(m->ReadButton, Qt::LeftButton);
    EXPECT_TRUE(m->Timers.IsRunning(0));
    m->OnTimer(0);
    EXPECT_EQ(m->EditFor(3)->text(), "12.34");
    EXPECT_TRUE(m->ProcessBox(3)->isChecked());
    checked = true;
    // The handler stands in for the modal loop, so the script has to close the dialog itself
    // before handing back its result.
    QTest::keyClick(m, Qt::Key_Escape);
    return m->result();
  });
  frame->OnCommand(kSetupParameterCommand);
  // The checks inside the script run only if the setup dialog was really opened; this catches the
  // case where it was not.
  EXPECT_TRUE(checked);
  EXPECT_EQ(transfers, std::vector<int>{0 * 10 + CUsbSpDlg::kRead});
  EXPECT_TRUE(frame->Image() == before);
  EXPECT_EQ(frame->ProcessEnableFlags[3], 1);
}

// The word is sampled while the transfer dialog is up, so 1250 there shows that "12.5" was stored
// before the page goes out. The failed transfer leaves the dialog open, and the later Escape does
// not take the stored value back.
TEST_F(EngineDialogInFrameTest, SendStoresBeforeThePageGoesOut) {
  std::vector<int> sentPwMax;
  ModalScript script([&](QDialog& d) {
    if (auto* t = dynamic_cast<CUsbSpDlg*>(&d)) {
      EXPECT_EQ(t->PageId, 0);
      EXPECT_EQ(t->TransferMode, CUsbSpDlg::kWrite);
      sentPwMax.push_back(frame->EngineParams[0]);
      return static_cast<int>(QDialog::Rejected);
    }
    auto* m = dynamic_cast<CMsMainDlg*>(&d);
    if (!m) return static_cast<int>(QDialog::Rejected);
    Type(m->EditFor(3), "12.5");
    QTest::mouseClick(m->SendButton, Qt::LeftButton);
    EXPECT_TRUE(m->isVisible());
    QTest::keyClick(m, Qt::Key_Escape);
    return m->result();
  });
  frame->OnCommand(kSetupParameterCommand);
  EXPECT_EQ(sentPwMax, std::vector<int>{1250});
  EXPECT_EQ(frame->EngineParams[0], 1250);
}

// ---- Voltage input -------------------------------------------------------

class VoltageDialogTest : public ::testing::Test {
 protected:
  // Four different values in hundredths of a volt, so an edit tied to the wrong field would show
  // the wrong text.
  VoltageDialogTest() {
    frame.TpsVoltMin = 50;
    frame.TpsVoltMax = 450;
    frame.SubTpsVoltMin = 60;
    frame.SubTpsVoltMax = 440;
  }
  FrameModel frame;
};

// Here each change of text goes straight to the frame, unlike the engine dialog, which waits for a
// store. "6" is 600, clamped to 500 in the frame, while the edit keeps the text as typed.
TEST_F(VoltageDialogTest, TypingStoresAtOnceAndOkKeepsIt) {
  CUsPage1Dlg dlg(frame);
  dlg.show();
  EXPECT_EQ(dlg.VoltageEdit(0)->text(), "0.50");
  EXPECT_EQ(dlg.VoltageEdit(3)->text(), "4.40");
  Type(dlg.VoltageEdit(0), "6");
  EXPECT_EQ(frame.TpsVoltMin, 500);
  EXPECT_EQ(dlg.VoltageEdit(0)->text(), "6");
  Type(dlg.VoltageEdit(3), "2.25");
  EXPECT_EQ(frame.SubTpsVoltMax, 225);
  QTest::keyClick(dlg.VoltageEdit(3), Qt::Key_Return);
  EXPECT_EQ(Ended(dlg), QDialog::Accepted);
  EXPECT_EQ(frame.TpsVoltMin, 500);
  EXPECT_EQ(frame.SubTpsVoltMax, 225);
}

// "2,25" must store 225 like "2.25"; taken as the end of the number, the comma would leave 200.
TEST_F(VoltageDialogTest, ACommaTypedIsTheDecimalPoint) {
  CUsPage1Dlg dlg(frame);
  dlg.show();
  Type(dlg.VoltageEdit(3), "2,25");
  EXPECT_EQ(frame.SubTpsVoltMax, 225);
  Type(dlg.VoltageEdit(0), "1,5");
  QTest::keyClick(dlg.VoltageEdit(0), Qt::Key_Return);
  EXPECT_EQ(Ended(dlg), QDialog::Accepted);
  EXPECT_EQ(frame.TpsVoltMin, 150);
  EXPECT_EQ(frame.SubTpsVoltMax, 225);
}

// Filling the edits already runs the storing handler, so opening alone turns 1600 into 1500. The
// values to put back must therefore be saved before the edits are filled, or Cancel would return
// the clamped 1500.
TEST_F(VoltageDialogTest, CancelPutsBackTheValuesTheDialogFound) {
  frame.TpsVoltMax = 1600;  // from a parameter file
  CUsPage1Dlg dlg(frame);
  dlg.show();
  EXPECT_EQ(dlg.VoltageEdit(1)->text(), "16.00");
  EXPECT_EQ(frame.TpsVoltMax, 1500);  // clamped as the edit is filled
  Type(dlg.VoltageEdit(0), "6");
  EXPECT_EQ(frame.TpsVoltMin, 500);
  QTest::keyClick(&dlg, Qt::Key_Escape);
  EXPECT_EQ(Ended(dlg), QDialog::Rejected);
  EXPECT_EQ(frame.TpsVoltMin, 50);
  EXPECT_EQ(frame.TpsVoltMax, 1600);
}

TEST_F(VoltageDialogTest, LiveVoltagesShowCutToTwoDecimalsEveryTick) {
  CUsPage1Dlg dlg(frame);
  dlg.show();
  EXPECT_EQ(dlg.Timers.Interval(0), 100);
  EXPECT_EQ(dlg.TpsNow()->text(), "0.00");
  EXPECT_FALSE(dlg.TpsNow()->isEnabled());
  // Chosen because rounding would give 4.57, while cutting gives the expected 4.56.
  frame.LiveTpsVolt = 4.567891f;
  frame.LiveSubTpsVolt = 0.5f;
  dlg.OnTimer(0);
  EXPECT_EQ(dlg.TpsNow()->text(), "4.56");
  EXPECT_EQ(dlg.SubTpsNow()->text(), "0.50");
}

// ---- Rev limiter -----------------------------------------------------------

TEST(RevLimiterDialog, OkStoresTheClampedLimitAndCancelNothing) {
  FrameModel frame;
  frame.RevLimitRpm = 15000;
  {
    // The five-character limit holds for typing only. Escape then leaves the frame's 15000 alone,
    // as this dialog stores on OK.
    CUsPage3Dlg dlg(frame);
    dlg.show();
    EXPECT_EQ(dlg.RevLimitEdit->text(), "15000");
    Type(dlg.RevLimitEdit, "123456");
    EXPECT_EQ(dlg.RevLimitEdit->text(), "12345");  // no sixth character
    QTest::keyClick(&dlg, Qt::Key_Escape);
    EXPECT_EQ(frame.RevLimitRpm, 15000);
  }
  {
    // A limit from a parameter file beyond five digits is shown whole.
    frame.RevLimitRpm = 123456;
    CUsPage3Dlg dlg(frame);
    dlg.show();
    EXPECT_EQ(dlg.RevLimitEdit->text(), "123456");
    // Accepting without any typing still stores the shown text, so 123456 is brought down to the
    // upper limit of 20000.
    dlg.accept();
    EXPECT_EQ(frame.RevLimitRpm, 20000);
  }
  // Text without a number counts as 0, which the lower limit raises to 3000.
  const std::pair<const char*, int> cases[] = {{"", 3000}, {"abc", 3000}, {"25000", 20000}, {"2999", 3000},
                                               {"12500", 12500}};
  for (const auto& [text, stored] : cases) {
    CUsPage3Dlg dlg(frame);
    dlg.show();
    Type(dlg.RevLimitEdit, QString::fromUtf8(text));
    QTest::keyClick(dlg.RevLimitEdit, Qt::Key_Return);
    EXPECT_EQ(Ended(dlg), QDialog::Accepted) << text;
    EXPECT_EQ(frame.RevLimitRpm, stored) << text;
  }
}

// ---- Acceleration ----------------------------------------------------------

TEST(AccelerationDialog, ModeBoxesActAsAPairAndEnableTheirEdits) {
  FrameModel frame;
  DefaultEngineParams(frame);
  CUsPage2Dlg dlg(frame);
  dlg.show();
  EXPECT_TRUE(dlg.Mode1Box()->isChecked());
  EXPECT_TRUE(dlg.EditFor(5)->isEnabled());
  // These edits go with Mode 2 and edit 5 with Mode 1, so the two groups are enabled in turn.
  for (int id : {9, 11, 20, 26}) EXPECT_FALSE(dlg.EditFor(id)->isEnabled()) << id;
  dlg.Mode1Box()->click();  // already ticked: stays ticked
  EXPECT_TRUE(dlg.Mode1Box()->isChecked());
  EXPECT_FALSE(dlg.Mode2Box()->isChecked());
  // Clicks near the left edge, on the tick mark. The default spot is the widget's centre, which a
  // check box wider than its label does not react to.
  QTest::mouseClick(dlg.Mode2Box(), Qt::LeftButton, {}, QPoint(6, dlg.Mode2Box()->height() / 2));
  EXPECT_FALSE(dlg.Mode1Box()->isChecked());
  EXPECT_TRUE(dlg.Mode2Box()->isChecked());
  EXPECT_FALSE(dlg.EditFor(5)->isEnabled());
  for (int id : {9, 11, 20, 26}) EXPECT_TRUE(dlg.EditFor(id)->isEnabled()) << id;
}

TEST(AccelerationDialog, OkStoresBothModesValuesWhicheverIsSelected) {
  FrameModel frame;
  DefaultEngineParams(frame);
  // Any mode word other than 0 opens as Mode 2, and OK writes it back as 1, so this 5 does not
  // survive.
  frame.AccelerationParams[0] = 5;
  CUsPage2Dlg dlg(frame);
  dlg.show();
  EXPECT_TRUE(dlg.Mode2Box()->isChecked());
  // Set directly because a disabled widget ignores key events. The 60 is then clamped to 50 in
  // word 1.
  dlg.EditFor(5)->setText("60");  // disabled in Mode 2, stored all the same
  // An empty text counts as 0 and is raised to 100, the lower bound of word 4.
  Type(dlg.EditFor(11), "");
  Type(dlg.EditFor(20), "6");
  Type(dlg.EditFor(21), "1.5");
  // Relies on the OK button being the first push button among the dialog's children; one created
  // ahead of it would be clicked instead.
  QTest::mouseClick(dlg.findChildren<QPushButton*>().at(0), Qt::LeftButton);  // OK
  EXPECT_EQ(Ended(dlg), QDialog::Accepted);
  EXPECT_EQ(frame.AccelerationParams[0], 1);
  EXPECT_EQ(frame.AccelerationParams[1], 50);
  EXPECT_EQ(frame.AccelerationParams[4], 100);
  EXPECT_EQ(frame.AccelerationParams[5], 500);
  EXPECT_EQ(frame.AccelerationParams[6], 150);
}

TEST(AccelerationDialog, ACommaTypedIsTheDecimalPoint) {
  FrameModel frame;
  DefaultEngineParams(frame);
  frame.AccelerationParams[0] = 5;  // Mode 2
  CUsPage2Dlg dlg(frame);
  dlg.show();
  Type(dlg.EditFor(21), "1,5");
  QTest::mouseClick(dlg.findChildren<QPushButton*>().at(0), Qt::LeftButton);  // OK
  EXPECT_EQ(Ended(dlg), QDialog::Accepted);
  EXPECT_EQ(frame.AccelerationParams[6], 150);
}

TEST(AccelerationDialog, CancelLeavesTheSettings) {
  FrameModel frame;
  DefaultEngineParams(frame);
  const ParameterImage before = frame.Image();
  CUsPage2Dlg dlg(frame);
  dlg.show();
  // Ticking Mode 2 first enables edit 9, so the keys typed next really reach it and Cancel has a
  // change to drop.
  dlg.Mode2Box()->click();
  Type(dlg.EditFor(9), "3");
  QTest::keyClick(&dlg, Qt::Key_Escape);
  EXPECT_TRUE(frame.Image() == before);
}

// ---- Switch mode -------------------------------------------------------------

TEST(SwModeDialog, DisabledWithoutAWorkingEcuYetOkStoresTheClampedValues) {
  FrameModel frame;
  DefaultEngineParams(frame);
  frame.PitLaneSpeed = 10;
  // Mode 2 belongs to neither radio button. With none ticked the store keeps the word as it is.
  frame.SwitchMode = 2;
  CUsPage4Dlg dlg(frame);
  dlg.show();
  EXPECT_FALSE(dlg.windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(dlg.MapRadio()->isEnabled());
  EXPECT_FALSE(dlg.LaunchRadio()->isEnabled());
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(dlg.EditAt(i)->isEnabled()) << i;
  EXPECT_FALSE(dlg.MapRadio()->isChecked());
  EXPECT_FALSE(dlg.LaunchRadio()->isChecked());
  // Called directly since the disabled edits take no keys. The pit lane speed of 10 is still
  // clamped up to 30.
  dlg.accept();
  EXPECT_EQ(frame.PitLaneSpeed, 30);
  EXPECT_EQ(frame.SwitchMode, 2);
}

// The edits have bounds of their own: 2500 rises to 3000 for the launch limit, whereas the same
// 500 stays as the shift light value but becomes 1000 for VVA.
TEST(SwModeDialog, RadioButtonsTickThroughTheirHandlersAndOkStores) {
  FrameModel frame;
  DefaultEngineParams(frame);
  frame.SystemWorkFlag = true;
  CUsPage4Dlg dlg(frame);
  dlg.show();
  EXPECT_TRUE(dlg.MapRadio()->isChecked());
  QTest::mouseClick(dlg.MapRadio(), Qt::LeftButton);  // a second click keeps it
  EXPECT_TRUE(dlg.MapRadio()->isChecked());
  QTest::mouseClick(dlg.LaunchRadio(), Qt::LeftButton);
  EXPECT_FALSE(dlg.MapRadio()->isChecked());
  EXPECT_TRUE(dlg.LaunchRadio()->isChecked());
  Type(dlg.EditAt(0), "2500");
  Type(dlg.EditAt(2), "500");
  Type(dlg.EditAt(3), "500");
  QTest::keyClick(dlg.EditAt(3), Qt::Key_Return);
  EXPECT_EQ(Ended(dlg), QDialog::Accepted);
  EXPECT_EQ(frame.SwitchMode, 1);
  EXPECT_EQ(frame.LaunchControlRpm, 3000);
  EXPECT_EQ(frame.ShiftLightRpm, 500);
  EXPECT_EQ(frame.VvaRpm, 1000);
}

// The radio click and the typed "99" must both stay in the widgets, which the whole-image
// comparison checks together.
TEST(SwModeDialog, EscapeClosesWithoutStoring) {
  FrameModel frame;
  DefaultEngineParams(frame);
  frame.SystemWorkFlag = true;
  const ParameterImage before = frame.Image();
  CUsPage4Dlg dlg(frame);
  dlg.show();
  dlg.LaunchRadio()->click();
  Type(dlg.EditAt(1), "99");
  QTest::keyClick(&dlg, Qt::Key_Escape);
  EXPECT_EQ(Ended(dlg), QDialog::Rejected);
  EXPECT_TRUE(frame.Image() == before);
}

// ---- Entry points --------------------------------------------------------------

TEST(SetupEntryPoints, EachRunsItsDialogModallyOnTheFrame) {
  FrameModel frame;
  DefaultEngineParams(frame);
  std::vector<QString> titles;
  // Accepts each dialog at once, so no loop waits for a user. The order of titles records the
  // order of the calls.
  ModalScript script([&](QDialog& d) {
    titles.push_back(d.windowTitle());
    EXPECT_EQ(d.parentWidget(), nullptr);
    d.accept();
    return d.result();
  });
  // Lies below the range on purpose: finding 3000 afterwards shows that accepting the dialog ran
  // its store on this very frame.
  frame.RevLimitRpm = 1;
  RunVoltageInputSetup(frame);
  RunRevLimiterSetup(frame);
  RunSwModeSetup(frame);
  RunAccelerationSetup(frame);
  EXPECT_EQ(titles, (std::vector<QString>{"Voltage Input Setup", "Engine rev limiter", "Sw-Mode Setup",
                                          "Acceleration Setup"}));
  EXPECT_EQ(frame.RevLimitRpm, 3000);  // OK stored the clamped limit
}

}  // namespace
}  // namespace v9
