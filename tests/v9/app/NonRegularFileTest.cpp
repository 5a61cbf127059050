// A named pipe or a device picked in each file dialog of the assembled
// program: Open and Save As of the parameter file, of the datalog and Open
// of the firmware file. Each is refused at once in a box that names it;
// the tune, the recording and the pipe stay as they were, and the program
// goes on answering.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "NonRegularPicks.h"
#include "StartedProgram.h"
#include "TestSupport.h"
#include "v9/app/CMainFrame.h"
#include "v9/live/CMsBootLoaderDlg.h"
#include "v9/live/CMsDatalogWnd.h"
#include "v9/res/Resources.h"
#include "platform/widgets/Dialogs.h"

namespace v9 {
namespace {


// The datalogger's window, opened by its menu item.
CMsDatalogWnd* Datalogger(CMainFrame& frame) {
  frame.Action(v9res::ID_DATA_LOGGER)->trigger();
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* d = qobject_cast<CMsDatalogWnd*>(w)) return d;
  return nullptr;
}

// "Upgrade Firmware...", its "Open File" pressed once the dialog runs.
void OpenFirmwareFile(CMainFrame& frame) {
  platform::SetModalHandlerForTest([](QDialog& d) {
    if (auto* boot = dynamic_cast<CMsBootLoaderDlg*>(&d)) boot->OpenFileButton->click();
    d.reject();
    return static_cast<int>(QDialog::Rejected);
  });
  frame.Action(v9res::ID_UPGRADE_FIRMWARE)->trigger();
  platform::SetModalHandlerForTest(nullptr);
}

using PickCase = testsupport::PickCase<CMainFrame>;

class NonRegularFile : public StartedProgram, public ::testing::WithParamInterface<PickCase> {
 protected:
  void TearDown() override {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* d = qobject_cast<CMsDatalogWnd*>(w)) d->close();
    StartedProgram::TearDown();
  }
};

TEST_P(NonRegularFile, IsRefusedAtOnceInABoxThatNamesItAndChangesNothing) {
  ASSERT_TRUE(ShowMainWindow());
  frame->IgnitionTpsMapA.Cells[3][4] = 1234;
  frame->DatalogRecordCount = frame->DatalogWriteIndex = 2;
  frame->Sample(0, 1) = 4321;
  const auto before = std::make_unique<ParameterImage>(frame->Image());
  testsupport::ExpectPickRefused(GetParam(), *frame, [&] {
    return frame->Image() == *before && frame->DatalogRecordCount == 2 && frame->Sample(0, 1) == 4321;
  });
}

void FileOpen(CMainFrame& f) { f.Action(v9res::ID_FILE_OPEN)->trigger(); }
void FileSaveAs(CMainFrame& f) { f.Action(v9res::ID_FILE_SAVE_AS)->trigger(); }
void LogOpen(CMainFrame& f) { Datalogger(f)->OnLogOpen(); }
void LogSaveAs(CMainFrame& f) { Datalogger(f)->OnLogSaveAs(); }

INSTANTIATE_TEST_SUITE_P(
    Dialogs, NonRegularFile,
    ::testing::ValuesIn(testsupport::PickCases<CMainFrame>(
        {FileOpen, FileSaveAs, LogOpen, LogSaveAs, OpenFirmwareFile, "QueltECM v9 < Open file >",
         "QueltECM v9 < Save file >", "QueltECM v9 < Open datalog >", "QueltECM v9 < Save datalog >",
         "TORQUILL v9 < Bootloader error >"})),
    [](const ::testing::TestParamInfo<PickCase>& info) { return info.param.name; });

}  // namespace
}  // namespace v9
