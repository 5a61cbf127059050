// "Update Firmware...." in the assembled program.
#include <QAction>
#include <gtest/gtest.h>

#include "StartedProgram.h"
#include "TestSupport.h"
#include "mini/app/CMainFrame.h"
#include "mini/live/CBootLoaderDlg.h"
#include "mini/res/Resources.h"
#include "platform/widgets/Dialogs.h"

namespace mini {
namespace {

using FirmwareCommand = StartedProgram;

TEST_F(FirmwareCommand, TheMenuItemRunsTheDialogWithTheFramesLinkStoppedAndResumesIt) {
  QAction* item = frame->Action(minires::ID_UPDATE_FIRMWARE);
  ASSERT_NE(item, nullptr);
  EXPECT_TRUE(item->isEnabled());
  int opened = 0;
  // The timer and port are checked in here because the link is stopped only while the dialog runs;
  // rejecting it lets trigger() return.
  platform::SetModalHandlerForTest([&](QDialog& d) {
    if (dynamic_cast<CBootLoaderDlg*>(&d)) ++opened;
    EXPECT_FALSE(frame->Timers.IsRunning(0));
    EXPECT_FALSE(frame->CommControl->PortOpen());
    d.reject();
    return static_cast<int>(QDialog::Rejected);
  });
  item->trigger();
  // The handler captures a local counter by reference, so it has to be gone before the test
  // returns.
  platform::SetModalHandlerForTest(nullptr);
  // Without this count, a handler that never ran would leave its checks silently skipped.
  EXPECT_EQ(opened, 1);
  EXPECT_TRUE(frame->Timers.IsRunning(0));
  EXPECT_EQ(frame->PollCountdown, 5);
}

}  // namespace
}  // namespace mini
