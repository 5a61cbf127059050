// The About box and "Update Firmware...." show the program's own picture
// where their layouts keep a place for it.
#include <QAction>
#include <gtest/gtest.h>

#include "PictureCheck.h"
#include "StartedProgram.h"
#include "TestSupport.h"
#include "mini/app/ProgramLook.h"
#include "mini/res/Resources.h"

namespace mini {
namespace {

using ProgramPicture = StartedProgram;

TEST_F(ProgramPicture, TheAboutBoxAndTheFirmwareDialogShowIt) {
  ASSERT_TRUE(ShowMainWindow());
  testsupport::BoxRecorder boxes;
  testsupport::ExpectDialogsShowPicture({[this] { frame->Action(minires::ID_APP_ABOUT)->trigger(); },
                                         [this] { frame->Action(minires::ID_UPDATE_FIRMWARE)->trigger(); }},
                                        QSize(kPictureWidth, kPictureHeight), "QueltEFI8");
}

}  // namespace
}  // namespace mini
