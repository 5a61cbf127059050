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
#include <ostream>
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

using testsupport::NonRegularFiles;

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

struct PickCase {
  const char* name;
  bool device;  // the null device, else the named pipe
  std::function<void(CMainFrame&)> command;
  const char* title;
  std::function<QString(const QString& path, const QString& kind)> text;
};
void PrintTo(const PickCase& c, std::ostream* os) { *os << c.name; }

class NonRegularPick : public StartedProgram, public ::testing::WithParamInterface<PickCase> {
 protected:
  void TearDown() override {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* d = qobject_cast<CMsDatalogWnd*>(w)) d->close();
    StartedProgram::TearDown();
  }
};

TEST_P(NonRegularPick, IsRefusedAtOnceInABoxThatNamesItAndChangesNothing) {
  const PickCase& c = GetParam();
  NonRegularFiles files(c.device ? "unused" : "tune");
  ASSERT_TRUE(files.Ok());
  const QString path = c.device ? NonRegularFiles::Device() : files.Pipe();
  ASSERT_TRUE(ShowMainWindow());
  frame->IgnitionTpsMapA.Cells[3][4] = 1234;
  frame->DatalogRecordCount = frame->DatalogWriteIndex = 2;
  frame->Sample(0, 1) = 4321;
  const auto before = std::make_unique<ParameterImage>(frame->Image());

  const auto boxes = testsupport::BoxesOfAPick(path, [&] { c.command(*frame); });
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].title, c.title);
  EXPECT_EQ(boxes[0].text, c.text(path, c.device ? "a character device" : "a named pipe"));
  EXPECT_TRUE(frame->Image() == *before);
  EXPECT_EQ(frame->DatalogRecordCount, 2);
  EXPECT_EQ(frame->Sample(0, 1), 4321);
  EXPECT_TRUE(c.device ? NonRegularFiles::StillADevice(path) : NonRegularFiles::StillAPipe(path));
}

QString ParameterOpen(const QString& path, const QString& kind) {
  return testsupport::DocumentOpenRefusal(path, "parameter file", kind);
}
QString ParameterSave(const QString& path, const QString& kind) {
  return testsupport::SaveRefusal(path, "parameter file", kind);
}
QString DatalogSave(const QString& path, const QString& kind) { return testsupport::SaveRefusal(path, "datalog", kind); }

void FileOpen(CMainFrame& f) { f.Action(v9res::ID_FILE_OPEN)->trigger(); }
void FileSaveAs(CMainFrame& f) { f.Action(v9res::ID_FILE_SAVE_AS)->trigger(); }
void LogOpen(CMainFrame& f) { Datalogger(f)->OnLogOpen(); }
void LogSaveAs(CMainFrame& f) { Datalogger(f)->OnLogSaveAs(); }

// A save over a device is not tried: a program that wrote there would
// put a file of its own in the system's place.
INSTANTIATE_TEST_SUITE_P(
    Dialogs, NonRegularPick,
    ::testing::Values(
        PickCase{"OpenOfAPipe", false, FileOpen, "QueltECM v9 < Open file >", ParameterOpen},
        PickCase{"OpenOfADevice", true, FileOpen, "QueltECM v9 < Open file >", ParameterOpen},
        PickCase{"SaveAsOverAPipe", false, FileSaveAs, "QueltECM v9 < Save file >", ParameterSave},
        PickCase{"DatalogOpenOfAPipe", false, LogOpen, "QueltECM v9 < Open datalog >",
                 testsupport::DatalogOpenRefusal},
        PickCase{"DatalogOpenOfADevice", true, LogOpen, "QueltECM v9 < Open datalog >",
                 testsupport::DatalogOpenRefusal},
        PickCase{"DatalogSaveAsOverAPipe", false, LogSaveAs, "QueltECM v9 < Save datalog >", DatalogSave},
        PickCase{"FirmwareOpenOfAPipe", false, OpenFirmwareFile, "TORQUILL v9 < Bootloader error >",
                 testsupport::FirmwareOpenRefusal},
        PickCase{"FirmwareOpenOfADevice", true, OpenFirmwareFile, "TORQUILL v9 < Bootloader error >",
                 testsupport::FirmwareOpenRefusal}),
    [](const ::testing::TestParamInfo<PickCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace v9
