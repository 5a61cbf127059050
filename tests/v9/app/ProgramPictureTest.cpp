// "Program Information" and "Upgrade Firmware..." show the program's own
// picture where their layouts keep a place for it.
#include <QAction>
#include <gtest/gtest.h>

#include "PictureCheck.h"
#include "StartedProgram.h"
#include "TestSupport.h"
#include "v9/app/ProgramLook.h"
#include "v9/res/Resources.h"

namespace v9 {
namespace {

using ProgramPicture = StartedProgram;

TEST_F(ProgramPicture, TheInformationBoxAndTheFirmwareDialogShowIt) {
  testsupport::BoxRecorder boxes;
  testsupport::ExpectDialogsShowPicture({[this] { frame->Action(v9res::ID_APP_ABOUT)->trigger(); },
                                         [this] { frame->Action(v9res::ID_UPGRADE_FIRMWARE)->trigger(); }},
                                        QSize(kPictureWidth, kPictureHeight), "QueltECM9");
}

}  // namespace
}  // namespace v9
