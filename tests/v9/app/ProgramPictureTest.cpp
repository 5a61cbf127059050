// "Program Information" and "Upgrade Firmware..." show the program's own
// picture where their layouts keep a place for it.
#include <QAction>
#include <QDialog>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "PictureCheck.h"
#include "TestSupport.h"
#include "platform/Profile.h"
#include "v9/Program.h"
#include "v9/app/CMainApp.h"
#include "v9/app/CMainFrame.h"
#include "v9/app/ProgramLook.h"
#include "v9/res/Resources.h"

namespace v9 {
namespace {

TEST(ProgramPicture, TheInformationBoxAndTheFirmwareDialogShowIt) {
  QTemporaryDir dir;
  CMainApp app;
  ASSERT_TRUE(StartProgram(app, std::make_unique<platform::Profile>(platform::Profile::AtFile(dir.filePath("p.ini"))),
                           false));
  CMainFrame* frame = app.MainWindow();
  frame->show();
  testsupport::BoxRecorder boxes;
  int shown = 0;
  platform::SetModalHandlerForTest([&](QDialog& d) {
    ++shown;
    EXPECT_TRUE(testsupport::ShowsPicture(d, QSize(kPictureWidth, kPictureHeight), "QueltECM9")) << d.windowTitle().toStdString();
    return static_cast<int>(QDialog::Rejected);
  });
  frame->Action(v9res::ID_APP_ABOUT)->trigger();
  frame->Action(v9res::ID_UPGRADE_FIRMWARE)->trigger();
  platform::SetModalHandlerForTest(nullptr);
  EXPECT_EQ(shown, 2);
}

}  // namespace
}  // namespace v9
