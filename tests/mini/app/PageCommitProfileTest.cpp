// The page commit code set the way the program's box says: "PageCommit"
// in section "General" of the profile, written by hand into the profile
// file, lets Enter send the page of the tab shown, which the ECU then
// stores.
#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

#include "ProgramOnTheEcu.h"
#include "TestSupport.h"
#include "mini/app/CMainFormDlg.h"
#include "mini/app/CMainFrame.h"
#include "mini/app/CTabCtrlEx.h"
#include "mini/pages/CpgMapDlg.h"

namespace mini {
namespace {

struct ProfileCase {
  const char* name;
  const char* text;
};

class PageCommitProfile : public ProgramOnTheEcu, public ::testing::WithParamInterface<ProfileCase> {
 protected:
  testsupport::BoxRecorder boxes;
};

TEST_P(PageCommitProfile, EnterSendsThePageAndTheEcuStoresIt) {
  ASSERT_NO_FATAL_FAILURE(StartEcu({}, "635AA5BA"));
  const QString path = emu.Dir() + "/profile.ini";
  {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_GT(f.write(GetParam().text), 0);
  }
  ASSERT_NO_FATAL_FAILURE(StartOn(std::make_unique<platform::Profile>(platform::Profile::AtFile(path))));
  ASSERT_TRUE(ShowMainWindow());
  frame->MainView->PageTabs->SelectTab(kTabIgnitionTps);
  auto* page = dynamic_cast<CpgMapDlg*>(PageOfTab(kTabIgnitionTps));
  ASSERT_TRUE(page && page->PageView);
  frame->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
  QTest::keyClick(page->PageView->GridWnd, Qt::Key_Return);  // "Send data..."
  EXPECT_TRUE(boxes.boxes.empty()) << boxes.boxes[0].text.toStdString();
  ASSERT_TRUE(WaitForCommits(1));
  // Set A of the ignition map travels as page 1.
  EXPECT_EQ(EcuPage(1), PackPage(frame->Image(), 1));
}

INSTANTIATE_TEST_SUITE_P(
    Profiles, PageCommitProfile,
    ::testing::Values(ProfileCase{"UnderGeneral", "[General]\nPageCommit=635AA5BA\n"},
                      ProfileCase{"BesideOtherSections", "[Datalogger]\nSampleTime=1\n\n[General]\nPageCommit=635AA5BA\n"},
                      // Where the program itself kept the section before.
                      ProfileCase{"UnderPercentGeneral", "[%General]\nPageCommit=635AA5BA\n"}),
    [](const ::testing::TestParamInfo<ProfileCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mini
