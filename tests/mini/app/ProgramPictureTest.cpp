// The About box and "Update Firmware...." show the program's own picture
// where their layouts keep a place for it.
#include <QAction>
#include <QDialog>
#include <gtest/gtest.h>

#include "PictureCheck.h"
#include "StartedProgram.h"
#include "TestSupport.h"
#include "mini/app/ProgramLook.h"
#include "mini/res/Resources.h"

namespace mini {
namespace {

class ProgramPictureTest : public StartedProgram {};

TEST_F(ProgramPictureTest, TheAboutBoxAndTheFirmwareDialogShowIt) {
  ASSERT_TRUE(ShowMainWindow());
  testsupport::BoxRecorder boxes;
  int shown = 0;
  platform::SetModalHandlerForTest([&](QDialog& d) {
    ++shown;
    EXPECT_TRUE(testsupport::ShowsPicture(d, QSize(kPictureWidth, kPictureHeight), "QueltEFI8")) << d.windowTitle().toStdString();
    return static_cast<int>(QDialog::Rejected);
  });
  frame->Action(minires::ID_APP_ABOUT)->trigger();
  frame->Action(minires::ID_UPDATE_FIRMWARE)->trigger();
  platform::SetModalHandlerForTest(nullptr);
  EXPECT_EQ(shown, 2);
}

}  // namespace
}  // namespace mini
