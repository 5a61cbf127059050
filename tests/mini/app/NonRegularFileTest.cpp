// A named pipe or a device picked in each file dialog of the assembled
// program: Open and Save As of the parameter file, of the datalog and Open
// of the firmware file. Each is refused at once in a box that names it;
// the tune, the recording and the pipe stay as they were, and the program
// goes on answering.
#include <QAction>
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
#include "mini/app/CMainFrame.h"
#include "mini/live/CBootLoaderDlg.h"
#include "mini/live/CdgMainView.h"
#include "mini/live/DatalogPanes.h"
#include "mini/res/Resources.h"
#include "mini/trim/TrimPageViews.h"
#include "platform/widgets/Dialogs.h"

namespace mini {
namespace {

using testsupport::NonRegularFiles;

CdgMainView* DatalogViewOf(CMainFrame& frame) {
  frame.MainView->PageTabs->SelectTab(7);
  auto* page = dynamic_cast<CpgMap13Dlg*>(frame.MainView->PageTabs->Pages[7]);
  return page && page->Panes ? page->Panes->MainView : nullptr;
}

// "Update Firmware....", its "Open File" pressed once the dialog runs.
void OpenFirmwareFile(CMainFrame& frame) {
  platform::SetModalHandlerForTest([](QDialog& d) {
    if (auto* boot = dynamic_cast<CBootLoaderDlg*>(&d)) boot->OpenFileButton->click();
    d.reject();
    return static_cast<int>(QDialog::Rejected);
  });
  frame.Action(minires::ID_UPDATE_FIRMWARE)->trigger();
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

class NonRegularPick : public ShownProgram, public ::testing::WithParamInterface<PickCase> {};

TEST_P(NonRegularPick, IsRefusedAtOnceInABoxThatNamesItAndChangesNothing) {
  const PickCase& c = GetParam();
  NonRegularFiles files(c.device ? "unused" : "tune");
  ASSERT_TRUE(files.Ok());
  const QString path = c.device ? NonRegularFiles::Device() : files.Pipe();
  ASSERT_NE(DatalogViewOf(*frame), nullptr);
  frame->MainView->PageTabs->SelectTab(0);
  frame->IgnitionTpsMapA.Cells[3][4] = 1234;
  frame->Datalog.RecordCount = 2;
  frame->Datalog.Sample(0, 1) = 4321;
  const auto before = std::make_unique<ParameterImage>(frame->Image());

  const auto boxes = testsupport::BoxesOfAPick(path, [&] { c.command(*frame); });
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].title, c.title);
  EXPECT_EQ(boxes[0].text, c.text(path, c.device ? "a character device" : "a named pipe"));
  EXPECT_TRUE(frame->Image() == *before);
  EXPECT_EQ(frame->Datalog.RecordCount, 2);
  EXPECT_EQ(frame->Datalog.Sample(0, 1), 4321);
  EXPECT_TRUE(c.device ? NonRegularFiles::StillADevice(path) : NonRegularFiles::StillAPipe(path));
}

QString ParameterOpen(const QString& path, const QString& kind) {
  return testsupport::DocumentOpenRefusal(path, "parameter file", kind);
}
QString ParameterSave(const QString& path, const QString& kind) {
  return testsupport::SaveRefusal(path, "parameter file", kind);
}
QString DatalogSave(const QString& path, const QString& kind) { return testsupport::SaveRefusal(path, "datalog", kind); }

void FileOpen(CMainFrame& f) { f.OnCommand(minires::ID_FILE_OPEN); }
void FileSaveAs(CMainFrame& f) { f.OnCommand(minires::ID_FILE_SAVE_AS); }
void LogOpen(CMainFrame& f) { DatalogViewOf(f)->OnLogOpen(); }
void LogSaveAs(CMainFrame& f) { DatalogViewOf(f)->OnLogSaveAs(); }

// A save over a device is not tried: a program that wrote there would
// put a file of its own in the system's place.
INSTANTIATE_TEST_SUITE_P(
    Dialogs, NonRegularPick,
    ::testing::Values(
        PickCase{"OpenOfAPipe", false, FileOpen, "TORQUILL v2015 < Open file >", ParameterOpen},
        PickCase{"OpenOfADevice", true, FileOpen, "TORQUILL v2015 < Open file >", ParameterOpen},
        PickCase{"SaveAsOverAPipe", false, FileSaveAs, "TORQUILL v2015 < Save file >", ParameterSave},
        PickCase{"DatalogOpenOfAPipe", false, LogOpen, "TORQUILL v2015 < Open datalog >",
                 testsupport::DatalogOpenRefusal},
        PickCase{"DatalogOpenOfADevice", true, LogOpen, "TORQUILL v2015 < Open datalog >",
                 testsupport::DatalogOpenRefusal},
        PickCase{"DatalogSaveAsOverAPipe", false, LogSaveAs, "TORQUILL v2015 < Save datalog >", DatalogSave},
        PickCase{"FirmwareOpenOfAPipe", false, OpenFirmwareFile, "Quelt.Bootloader v1.0 < Bootloader Error >",
                 testsupport::FirmwareOpenRefusal},
        PickCase{"FirmwareOpenOfADevice", true, OpenFirmwareFile, "Quelt.Bootloader v1.0 < Bootloader Error >",
                 testsupport::FirmwareOpenRefusal}),
    [](const ::testing::TestParamInfo<PickCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mini
