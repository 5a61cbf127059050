// The transfer dialogs and commands against the ECU emulator on a
// pseudo-terminal, through the same serial control a real port uses. The
// dialogs run in a real event loop with their own timers; every wait has a
// generous deadline and nothing is timed.
#include <QLineEdit>
#include <QProgressBar>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "ModalLoop.h"
#include "v9/core/ScrambledImage.h"
#include "TestSupport.h"
#include "ProgramOnTheEcu.h"
#include "PseudoTerminal.h"
#include "v9/app/CMainFormView.h"
#include "v9/app/CMainFrame.h"
#include "v9/app/CTabCtrlEx.h"
#include "v9/app/CUsEcmInfoDlg.h"
#include "v9/app/CUsbApDlg.h"
#include "v9/app/CUsbSpDlg.h"
#include "v9/core/Defaults.h"
#include "v9/core/FakeLink.h"
#include "v9/core/PageImage.h"
#include "v9/app/PageInterface.h"
#include "v9/core/TextForms.h"
#include "LinkFlagWriter.h"
#include "v9/res/Resources.h"

namespace v9 {
namespace {

// Moves pages between a program image and an emulated ECU and checks both ends afterwards. The
// first tests run a transfer dialog directly: they start the emulator, usually take a snapshot of
// the image, run the dialog modally, then compare the image, the ECU's pages and the recorded
// message boxes with what the transfer should have left. The later tests trigger the same
// transfers as commands of the main window, whose tabs hold recording pages that count stores and
// loads. Most of those end by checking that live polling has started again.
const char* const kNoResponse = "No response from hardware, Please retry again.";
const char* const kWriteError = "Flash memory write error, Please retry again.";
const char* const kErrorTitle = "QueltECM v9 < Communication error >";

// The link settings are set after Scramble, so whatever it did to the model, a test begins at port
// index 0 and 19200 baud.
std::unique_ptr<FrameModel> ScrambledModel(int seed) {
  auto m = std::make_unique<FrameModel>();
  ResetAllDefaults(*m);
  Scramble(*m, seed);
  m->PortIndex = 0;
  m->BaudRate = 19200;
  testsupport::SetLinkFlag(m->LinkMode, 1);
  return m;
}

// Holds its own copy of the image, so it stays as taken while the model changes. The ten
// ProcessEnableFlags are copied and compared beside the image.
struct ImageSnapshot {
  explicit ImageSnapshot(const FrameModel& f) : image(std::make_unique<ParameterImage>(f.Image())) {
    std::copy(f.ProcessEnableFlags, f.ProcessEnableFlags + 10, flags);
  }
  bool Same(const FrameModel& f) const {
    return f.Image() == *image && std::equal(flags, flags + 10, f.ProcessEnableFlags);
  }
  std::unique_ptr<ParameterImage> image;
  int flags[10];
};

// The emulator holds the pages of `source` when it starts; `pc` is the
// program's image, with other values on every page.
class TransferEndToEnd : public ProgramOnTheEcu {
 protected:
  // The pages are seeded before the base class starts the emulator, so it never runs without them.
  // args are the emulator's options; portsBefore names ports listed ahead of the emulator's, which
  // moves it to a higher port index.
  void StartEcu(const QStringList& args = {}, const QString& portsBefore = {}) {
    ecu9emu::EcuPageStore seeded;
    for (int id = 0; id < kPageCount; ++id) seeded.SetPage(id, PackPage(*source, id));
    ASSERT_TRUE(emu.SeedPages(seeded));
    ASSERT_NO_FATAL_FAILURE(ProgramOnTheEcu::StartEcu(args, portsBefore));
  }
  ecu9emu::EcuPageStore EcuPages() {
    ecu9emu::EcuPageStore pages;
    // A failed read marks the test as failed but still returns the store, so the caller's
    // comparisons run too.
    EXPECT_TRUE(emu.ReadPages(pages));
    return pages;
  }
  void ExpectOneBox(const char* text) {
    // Has to be an ASSERT: with no box recorded, the lines below would index an empty list.
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, text);
    EXPECT_EQ(boxes.boxes[0].title, kErrorTitle);
    EXPECT_EQ(boxes.boxes[0].icon, platform::BoxIcon::Warning);
  }

  // GoogleTest builds a new fixture object for each test, so both images are made afresh and no
  // test sees what another changed.
  std::unique_ptr<FrameModel> pc = ScrambledModel(5);
  std::unique_ptr<FrameModel> source = ScrambledModel(901);
  testsupport::BoxRecorder boxes;
  testsupport::ModalLoop modal;
};

TEST_F(TransferEndToEnd, AWrittenPageIsInTheEcusFlashExactlyAsItsImageSays) {
  StartEcu();
  // Comparing with PackPage alone would miss an error that the dialog's own packing shares. These
  // two cells have fixed expected words as well: -6000 + 6000 = 0 and 1234 + 6000 = 7234.
  pc->IgnitionTpsMapA.Cells[0][0] = -6000;
  pc->IgnitionTpsMapA.Cells[0][1] = 1234;
  CUsbSpDlg dlg(*pc, 1, CUsbSpDlg::kWrite);
  EXPECT_EQ(dlg.windowTitle(), "Send data...");
  EXPECT_EQ(platform::RunModal(dlg), QDialog::Accepted);
  EXPECT_TRUE(boxes.boxes.empty());
  EXPECT_EQ(dlg.Progress->value(), dlg.Progress->maximum());
  const ecu9emu::EcuPageStore ecu = EcuPages();
  EXPECT_EQ(ecu.Page(1), PackPage(*pc, 1));
  EXPECT_EQ(ecu.Page(1)[0], 0);     // -60.00 travels as 0
  EXPECT_EQ(ecu.Page(1)[1], 7234);  // 12.34 + 60.00
  for (int id = 0; id < kPageCount; ++id)
    if (id != 1) {
      // The ECU started with the pages of source, so any other page that was written would differ
      // here.
      EXPECT_EQ(ecu.Page(id), PackPage(*source, id)) << id;
    }
  EXPECT_EQ(emu.Count("committed 1"), 1);
}

TEST_F(TransferEndToEnd, AReadPageBringsTheEcusWordsIntoThatPageOnly) {
  StartEcu();
  const ImageSnapshot before(*pc);
  CUsbSpDlg dlg(*pc, 3, CUsbSpDlg::kRead);
  EXPECT_EQ(dlg.windowTitle(), "Read data...");
  EXPECT_EQ(platform::RunModal(dlg), QDialog::Accepted);
  EXPECT_TRUE(boxes.boxes.empty());
  EXPECT_TRUE(pc->InjectionKpaMapA == source->InjectionKpaMapA);
  EXPECT_EQ(PackPage(*pc, 3), PackPage(*source, 3));
  // Puts back the one map the read was meant to replace. The snapshot then has to match in full,
  // so a change anywhere else in the image fails the test.
  pc->InjectionKpaMapA = before.image->InjectionKpaMapA;
  EXPECT_TRUE(before.Same(*pc));
}

TEST_F(TransferEndToEnd, ClosingTheDialogMidReadCancelsWithoutAMessageOrAChange) {
  // Page 1 has 28 blocks and the emulator goes silent at block 20, so the read cannot complete by
  // itself. The watch below closes the dialog once its progress has reached 5.
  StartEcu({"--fail=silent-mid-transfer", "--fault-block=20"});
  const ImageSnapshot before(*pc);
  CUsbSpDlg dlg(*pc, 1, CUsbSpDlg::kRead);
  modal.watch = [&](QDialog& d) {
    if (dlg.Progress->value() >= 5) d.close();
  };
  EXPECT_EQ(platform::RunModal(dlg), QDialog::Rejected);
  EXPECT_FALSE(modal.timedOut);
  // A failed transfer ends as Rejected too; the outcome and the absence of a box tell a cancel
  // from a failure.
  EXPECT_EQ(dlg.Machine().Outcome(), TransferOutcome::Cancelled);
  EXPECT_TRUE(boxes.boxes.empty());
  EXPECT_TRUE(before.Same(*pc));
  EXPECT_FALSE(dlg.Port().Comm().PortOpen());
}

// One row of the table below. The name becomes the test's suffix, so it must be unique and made of
// letters, digits or underscores; fail goes into the emulator's --fail option; message must equal
// the whole text of the box.
struct FailureCase {
  const char* name;
  const char* fail;
  int mode;
  const char* message;
};

class EcuFailureTest : public TransferEndToEnd, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(EcuFailureTest, EndsWithItsMessageAndChangesNeitherTheImageNorTheEcu) {
  const FailureCase& c = GetParam();
  // The fault sits at block 5, the number the wrong-echo message has to name.
  StartEcu({QString("--fail=") + c.fail, "--fault-block=5"});
  const ImageSnapshot before(*pc);
  CUsbSpDlg dlg(*pc, 1, c.mode);
  EXPECT_EQ(platform::RunModal(dlg), QDialog::Rejected);
  EXPECT_FALSE(modal.timedOut);
  ExpectOneBox(c.message);
  EXPECT_TRUE(before.Same(*pc));
  EXPECT_EQ(emu.Count("committed 1"), 0);
  // Blocks may have gone out before the fault, yet a write that did not finish must leave the
  // ECU's old page in place.
  EXPECT_EQ(EcuPages().Page(1), PackPage(*source, 1));
  EXPECT_FALSE(dlg.Port().Comm().PortOpen());
}

// The same fault can end differently by direction. A write waits for the echo of its block, so a
// dropped one ends as no response; a read notices a dropped block when the page ends, by the
// count: 27 of 28.
INSTANTIATE_TEST_SUITE_P(
    EveryFailureMode, EcuFailureTest,
    ::testing::Values(
        FailureCase{"NoAnswerToAWriteStart", "no-start-answer", CUsbSpDlg::kWrite, kNoResponse},
        FailureCase{"NoAnswerToAReadStart", "no-start-answer", CUsbSpDlg::kRead, kNoResponse},
        FailureCase{"AWrongEcho", "wrong-echo", CUsbSpDlg::kWrite,
                    "The ECU's echo of block 5 differed from what was sent, Please retry again."},
        FailureCase{"AnEchoDropped", "drop-block", CUsbSpDlg::kWrite, kNoResponse},
        FailureCase{"AReadBlockDropped", "drop-block", CUsbSpDlg::kRead,
                    "The ECU ended page 1 after 27 of its 28 blocks, Please retry again."},
        FailureCase{"SilenceMidWrite", "silent-mid-transfer", CUsbSpDlg::kWrite, kNoResponse},
        FailureCase{"SilenceMidRead", "silent-mid-transfer", CUsbSpDlg::kRead, kNoResponse},
        FailureCase{"AWriteError", "write-error", CUsbSpDlg::kWrite, kWriteError}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

TEST_F(TransferEndToEnd, SendAllPutsEveryPageIntoTheEcuAsTheImageSays) {
  StartEcu();
  CUsbApDlg dlg(*pc, CUsbApDlg::kWrite);
  // The total reads 20 only until the transfer runs; at the end it is 18, the number of pages.
  EXPECT_EQ(dlg.windowTitle(), "Send data......... 0 % - [ 0/20 ]");
  EXPECT_EQ(platform::RunModal(dlg), QDialog::Accepted);
  EXPECT_TRUE(boxes.boxes.empty());
  EXPECT_EQ(dlg.windowTitle(), "Send data......... 100 % - [ 18/18 ]");
  EXPECT_EQ(dlg.PageBar->value(), 18);
  const ecu9emu::EcuPageStore ecu = EcuPages();
  for (int id = 0; id < kPageCount; ++id) EXPECT_EQ(ecu.Page(id), PackPage(*pc, id)) << id;
  EXPECT_EQ(emu.Count("committed 18"), 1);
}

TEST_F(TransferEndToEnd, ReadAllBringsEveryPageOfTheEcuIntoTheImage) {
  StartEcu();
  CUsbApDlg dlg(*pc, CUsbApDlg::kRead);
  EXPECT_EQ(dlg.windowTitle(), "Read data......... 0 % - [ 0/20 ]");
  EXPECT_EQ(platform::RunModal(dlg), QDialog::Accepted);
  EXPECT_TRUE(boxes.boxes.empty());
  EXPECT_EQ(dlg.windowTitle(), "Read data......... 100 % - [ 18/18 ]");
  // Compared as packed words, the form in which the pages cross the line.
  for (int id = 0; id < kPageCount; ++id) EXPECT_EQ(PackPage(*pc, id), PackPage(*source, id)) << id;
}

TEST_F(TransferEndToEnd, AWriteErrorOnTheSecondPageStopsSendAllWithItsMessage) {
  // Page ids count from 0, so page 1 is the second to go out.
  StartEcu({"--fail=write-error", "--fault-page=1"});
  const ImageSnapshot before(*pc);
  CUsbApDlg dlg(*pc, CUsbApDlg::kWrite);
  EXPECT_EQ(platform::RunModal(dlg), QDialog::Rejected);
  ExpectOneBox(kWriteError);
  EXPECT_TRUE(before.Same(*pc));
  const ecu9emu::EcuPageStore ecu = EcuPages();
  EXPECT_EQ(ecu.Page(0), PackPage(*pc, 0));  // confirmed before the error
  // Send-all commits page by page and does not undo: page 0 keeps its new words, while page 1 and
  // those after it keep the old ones.
  for (int id = 1; id < kPageCount; ++id) EXPECT_EQ(ecu.Page(id), PackPage(*source, id)) << id;
}

TEST_F(TransferEndToEnd, ReadAllThatMissesTheLastBlockOfAPageChangesNoPage) {
  // Blocks count from 0, so block 27 is the last of the 28.
  StartEcu({"--fail=drop-block", "--fault-page=1", "--fault-block=27"});
  // Differs from the 19200 set by ScrambledModel, so the settings checked at the end show that the
  // dialog took its rate from the model.
  pc->BaudRate = 38400;
  const ImageSnapshot before(*pc);
  CUsbApDlg dlg(*pc, CUsbApDlg::kRead);
  EXPECT_EQ(platform::RunModal(dlg), QDialog::Rejected);
  ExpectOneBox("The ECU ended page 1 after 27 of its 28 blocks, Please retry again.");
  // Page 0 had arrived whole, as the PageBar value of 1 shows, and still the image is unchanged: a
  // read of all pages takes effect only once every page has come.
  EXPECT_TRUE(before.Same(*pc));
  EXPECT_EQ(dlg.PageBar->value(), 1);
  EXPECT_EQ(dlg.Port().Comm().Settings(), "38400,N,8,1");  // the link's baud rate
}

TEST_F(TransferEndToEnd, ReadAllThatLosesTheLineMidPageChangesNoPage) {
  StartEcu({"--fail=silent-mid-transfer", "--fault-page=1", "--fault-block=14"});
  const ImageSnapshot before(*pc);
  CUsbApDlg dlg(*pc, CUsbApDlg::kRead);
  EXPECT_EQ(platform::RunModal(dlg), QDialog::Rejected);
  // The line goes dead halfway through the page, so no end of page arrives to count blocks
  // against, and the message is the one for silence.
  ExpectOneBox(kNoResponse);
  EXPECT_TRUE(before.Same(*pc));
}

TEST_F(TransferEndToEnd, TheInformationDialogAsksOnTheLinksPortFirstAndShowsTheIdentity) {
  // Port 1 opens but no ECU answers there; the link is on port 2.
  testsupport::PseudoTerminal silent;
  ASSERT_TRUE(silent.Ok());
  // The silent terminal is listed ahead of the emulator's port, which gives the emulator port
  // index 1. The garbage between frames makes the dialog pick the replies out of other bytes.
  StartEcu({"--model=3", "--serial=Q9TEST00042", "--firmware=2.1.7", "--hardware=3.0.1",
            "--bootloader", "--fail=garbage-between-frames"},
           silent.SlavePath() + ":");
  pc->PortIndex = 1;
  pc->BaudRate = 57600;
  linktest::RecordingPanes panes;
  LinkEngine link(*pc, panes);
  CUsEcmInfoDlg dlg(*pc, link);
  EXPECT_EQ(dlg.windowTitle(), "Ecm Infomation");
  // The dialog is closed as soon as the model text is there. The other three fields are checked
  // right after, so they must be filled by then.
  modal.closeWhen = [&](QDialog&) { return !dlg.ModelEdit->text().isEmpty(); };
  EXPECT_EQ(platform::RunModal(dlg), QDialog::Accepted);
  EXPECT_FALSE(modal.timedOut);
  EXPECT_EQ(dlg.ModelEdit->text(), ModelName(3));
  EXPECT_EQ(dlg.SerialEdit->text(), "Q9TEST00042");
  EXPECT_EQ(dlg.FirmwareEdit->text(), "2.1.7");
  EXPECT_EQ(dlg.HardwareEdit->text(), "3.0.1");
  EXPECT_EQ(pc->EcuModelText, ModelName(3));
  EXPECT_EQ(pc->EcuSerialText, "Q9TEST00042");
  EXPECT_EQ(pc->EcuFirmwareText, "2.1.7");
  EXPECT_EQ(pc->EcuHardwareText, "3.0.1");
  EXPECT_TRUE(pc->EcuModeFlag);
  // Not one byte reached the first port, so the dialog began with the link's port instead of
  // searching from index 0.
  EXPECT_TRUE(silent.ReadAvailable().isEmpty());
  EXPECT_EQ(dlg.Port().Comm().Settings(), "57600,N,8,1");  // the link's baud rate
  EXPECT_FALSE(dlg.Port().Comm().PortOpen());
}

// ---- The commands of the main window ----

// A page view that stores a mark into the image (so a send shows that it
// was stored first) and records what the image held when it was reloaded.
class RecordingView : public PageView {
 public:
  RecordingView(int tab, FrameModel& frame, QWidget* widget) : tab_(tab), frame_(frame), widget_(widget) {}
  void StoreTables() override {
    ++stores[tab_];
    // Only the view of tab 0 leaves the mark. The value is one the send test can look for both in
    // the image and in the ECU's page.
    if (tab_ == 0) frame_.IgnitionTpsMapA.Cells[2][3] = 4321;
  }
  void LoadTables() override {
    ++loads[tab_];
    loadedTrimCell[tab_] = frame_.TrimInjectionMapB.Cells[0][1];
    loadedIgnitionCell[tab_] = frame_.IgnitionTpsMapA.Cells[0][1];
  }
  QWidget* ViewWidget() override { return widget_; }

  // Static because the frame makes the pages through a factory and the tests hold no pointer to
  // them; a test reads the counts by tab index.
  static inline int stores[10] = {};
  static inline int loads[10] = {};
  static inline int loadedTrimCell[10] = {};
  static inline int loadedIgnitionCell[10] = {};
  // Clears the counts only. The two loaded cells keep their last values, so they mean something
  // only after a load counted since the reset.
  static void Reset() {
    std::fill(std::begin(stores), std::end(stores), 0);
    std::fill(std::begin(loads), std::end(loads), 0);
  }

 private:
  int tab_;
  FrameModel& frame_;
  QWidget* widget_;
};

// Holds its view by value, so the view lives exactly as long as the page. The view receives the
// page as its widget while the page is still under construction, which works because its
// constructor only stores the pointer.
class RecordingPage : public CPageDialog {
 public:
  RecordingPage(int tab, FrameModel& frame, QWidget* parent)
      : CPageDialog(parent), view_(tab, frame, this) {}
  PageView* View() override { return &view_; }

 private:
  RecordingView view_;
};

// The main window alone, hidden, with recording pages on its tabs.
class FrameTransfers : public TransferEndToEnd {
 protected:
  // The emulator has to run before the window starts, since LiveValid needs its answers. The
  // counts are static and outlive a test: the first Reset clears what an earlier test left, the
  // second what the start-up itself stored or loaded, so a test counts only what follows.
  void StartFrame(const QStringList& args = {}) {
    ASSERT_NO_FATAL_FAILURE(StartEcu(args));
    RecordingView::Reset();
    ASSERT_NO_FATAL_FAILURE(StartMainWindow([](int tab, FrameModel& frame, QWidget* parent) -> CPageDialog* {
      return new RecordingPage(tab, frame, parent);
    }));
    ASSERT_TRUE(WaitFor([&] { return frame->LiveValid; }));
    RecordingView::Reset();
  }
  // The link polls live data again after the command.
  void ExpectLinkResumes() {
    EXPECT_GT(frame->PollCountdown, 0);
    // Counting from here keeps requests made before or during the command from passing the check:
    // with 7 so far, the wait needs 10. LiveValid adds that answers arrive too.
    const int before = emu.Count("live-request");
    EXPECT_TRUE(WaitFor([&] { return emu.Count("live-request") >= before + 3 && frame->LiveValid; }));
  }
  std::array<PageWords, kPageCount> Pages() const {
    std::array<PageWords, kPageCount> pages;
    for (int id = 0; id < kPageCount; ++id) pages[id] = PackPage(*frame, id);
    return pages;
  }
};

TEST_F(FrameTransfers, SendDataStoresTheShownPageThenWritesItsEcuPage) {
  StartFrame();
  // With tab 0 on show, map set 0 selects IgnitionTpsMapA, which is page 1.
  frame->MapSet = 0;
  frame->Action(v9res::ID_SEND_DATA)->trigger();
  EXPECT_EQ(modal.runs, 1);
  EXPECT_TRUE(boxes.boxes.empty());
  EXPECT_EQ(RecordingView::stores[0], 1);
  EXPECT_EQ(frame->IgnitionTpsMapA.Cells[2][3], 4321);
  const ecu9emu::EcuPageStore ecu = EcuPages();
  EXPECT_EQ(ecu.Page(1), PackPage(*frame, 1));
  // The mark at row 2, column 3 of a table 25 columns wide is word 53, and 4321 + 6000 = 10321. It
  // can be there only if the view stored before the page was packed.
  EXPECT_EQ(ecu.Page(1)[2 * 25 + 3], 10321);
  ExpectLinkResumes();
}

TEST_F(FrameTransfers, ReadDataOnTheTrimTuningTabWithSetBReadsPage14AndReloadsTheGrid) {
  StartFrame();
  frame->MainView->TabControl->SelectTab(8);
  // Selects the B maps: on this tab that is TrimInjectionMapB, page 14.
  frame->MapSet = 1;
  // Drops whatever the change of tab stored or loaded, so the single load below belongs to the
  // command.
  RecordingView::Reset();
  frame->Action(v9res::ID_READ_DATA)->trigger();
  EXPECT_TRUE(boxes.boxes.empty());
  EXPECT_EQ(PackPage(*frame, 14), PackPage(*source, 14));
  EXPECT_EQ(RecordingView::loads[8], 1);
  // The view saw the ECU's value during its load, so the words were in the image before the
  // reload.
  EXPECT_EQ(RecordingView::loadedTrimCell[8], source->TrimInjectionMapB.Cells[0][1]);
  ExpectLinkResumes();
}

TEST_F(FrameTransfers, WithTheOxygenPageOpenReadDataReadsPage11AndReloadsThatPageOnly) {
  StartFrame();
  // The 5 only picks the slot this view counts in. Tab 0 is still the one on show, so a reload of
  // its page would appear in loads[0].
  RecordingView oxygenView(5, *frame, nullptr);
  frame->OxygenView = &oxygenView;
  frame->OxygenDlgOpen = true;
  frame->Action(v9res::ID_READ_DATA)->trigger();
  EXPECT_EQ(modal.runs, 1);
  EXPECT_EQ(PackPage(*frame, 11), PackPage(*source, 11));
  EXPECT_EQ(RecordingView::loads[5], 1);
  EXPECT_EQ(RecordingView::loads[0], 0);
  // The view is a local of this test and the frame outlives it, so the frame must let go of the
  // pointer first.
  frame->OxygenDlgOpen = false;
  frame->OxygenView = nullptr;
}

TEST_F(FrameTransfers, ACurveEditorMovesItsPageOnlyWhileItIsTheActiveWindow) {
  StartFrame();
  QWidget editor;
  editor.resize(300, 200);
  frame->IgnPwWnd = &editor;
  frame->IgnPwWndOpen = true;
  editor.show();
  editor.activateWindow();
  // Activation is asynchronous; without the wait the command could run while the editor is not yet
  // active.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
  frame->Action(v9res::ID_SEND_DATA)->trigger();
  EXPECT_EQ(modal.runs, 1);
  EXPECT_EQ(EcuPages().Page(9), PackPage(*frame, 9));
  // The editor's page went out instead of the shown tab's, so that tab was not asked to store.
  EXPECT_EQ(RecordingView::stores[0], 0);

  // Takes the activation away from the editor while IgnPwWndOpen stays true, which leaves the
  // active window as the only difference between the two sends.
  frame->show();
  frame->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
  frame->Action(v9res::ID_SEND_DATA)->trigger();
  EXPECT_EQ(modal.runs, 1);  // the editor is open but not active: nothing moves
  frame->IgnPwWndOpen = false;
  frame->IgnPwWnd = nullptr;
}

TEST_F(FrameTransfers, AFailedReadShowsItsMessageKeepsEveryPageAndStillReloads) {
  // The fault concerns the start of a transfer only; live requests are still answered, or
  // StartFrame would not get past its wait for LiveValid.
  StartFrame({"--fail=no-start-answer"});
  const auto before = Pages();
  const int shownCell = frame->IgnitionTpsMapA.Cells[0][1];
  frame->Action(v9res::ID_READ_DATA)->trigger();
  ExpectOneBox(kNoResponse);
  EXPECT_EQ(Pages(), before);
  EXPECT_EQ(RecordingView::loads[0], 1);
  // The reload found the value from before the command, so it put nothing from the failed read on
  // show.
  EXPECT_EQ(RecordingView::loadedIgnitionCell[0], shownCell);
  ExpectLinkResumes();
}

TEST_F(FrameTransfers, SendAllDataEndsOnAWriteErrorAndTheLinkResumes) {
  StartFrame({"--fail=write-error", "--fault-page=0"});
  frame->Action(v9res::ID_SEND_ALL_DATA)->trigger();
  ExpectOneBox(kWriteError);
  EXPECT_EQ(RecordingView::stores[0], 0);  // the pages go out as the image holds them
  EXPECT_EQ(emu.Count("committed 1"), 0);
  ExpectLinkResumes();
}

TEST_F(FrameTransfers, ReadAllDataWithoutAnAnswerKeepsEveryPageAndTheLinkResumes) {
  StartFrame({"--fail=no-start-answer"});
  const auto before = Pages();
  frame->Action(v9res::ID_READ_ALL_DATA)->trigger();
  ExpectOneBox(kNoResponse);
  EXPECT_EQ(Pages(), before);
  // Unlike a failed read of one page, a failed read of all pages does not reload the shown tab.
  EXPECT_EQ(RecordingView::loads[frame->CurrentTab()], 0);
  ExpectLinkResumes();
}

TEST_F(FrameTransfers, EcmInformationShowsTheIdentityAndTheLinkResumes) {
  StartFrame({"--serial=Q9TEST00077", "--firmware=4.5.6"});
  // Emptied so that a serial number known before the command cannot satisfy the check below.
  frame->EcuSerialText.clear();
  modal.closeWhen = [](QDialog& d) {
    // The command creates the dialog itself, so the test reaches it only through the loop; for a
    // dialog of another type the condition stays false.
    auto* info = dynamic_cast<CUsEcmInfoDlg*>(&d);
    return info && !info->SerialEdit->text().isEmpty();
  };
  frame->Action(v9res::ID_ECM_INFORMATION)->trigger();
  EXPECT_EQ(modal.runs, 1);
  EXPECT_FALSE(modal.timedOut);
  EXPECT_EQ(frame->EcuSerialText, "Q9TEST00077");
  EXPECT_EQ(frame->EcuFirmwareText, "4.5.6");
  ExpectLinkResumes();
}

}  // namespace
}  // namespace v9
