// A named pipe or a device picked in each file dialog of the assembled
// program: Open and Save As of the parameter file, of the datalog and Open
// of the firmware file. Each is refused at once in a box that names it;
// the tune, the recording and the pipe stay as they were, and the program
// goes on answering.
#include <QAction>
#include <QDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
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

using PickCase = testsupport::PickCase<CMainFrame>;

class NonRegularFile : public ShownProgram, public ::testing::WithParamInterface<PickCase> {};

TEST_P(NonRegularFile, IsRefusedAtOnceInABoxThatNamesItAndChangesNothing) {
  ASSERT_NE(DatalogViewOf(*frame), nullptr);
  frame->MainView->PageTabs->SelectTab(0);
  frame->IgnitionTpsMapA.Cells[3][4] = 1234;
  frame->Datalog.RecordCount = 2;
  frame->Datalog.Sample(0, 1) = 4321;
  const auto before = std::make_unique<ParameterImage>(frame->Image());
  testsupport::ExpectPickRefused(GetParam(), *frame, [&] {
    return frame->Image() == *before && frame->Datalog.RecordCount == 2 && frame->Datalog.Sample(0, 1) == 4321;
  });
}

void FileOpen(CMainFrame& f) { f.OnCommand(minires::ID_FILE_OPEN); }
void FileSaveAs(CMainFrame& f) { f.OnCommand(minires::ID_FILE_SAVE_AS); }
void LogOpen(CMainFrame& f) { DatalogViewOf(f)->OnLogOpen(); }
void LogSaveAs(CMainFrame& f) { DatalogViewOf(f)->OnLogSaveAs(); }

INSTANTIATE_TEST_SUITE_P(
    Dialogs, NonRegularFile,
    ::testing::ValuesIn(testsupport::PickCases<CMainFrame>(
        {FileOpen, FileSaveAs, LogOpen, LogSaveAs, OpenFirmwareFile, "TORQUILL v2015 < Open file >",
         "TORQUILL v2015 < Save file >", "TORQUILL v2015 < Open datalog >", "TORQUILL v2015 < Save datalog >",
         "Quelt.Bootloader v1.0 < Bootloader Error >"})),
    [](const ::testing::TestParamInfo<PickCase>& info) { return info.param.name; });

// A parameter file that is regular when its name is looked at and a named
// pipe without a writer when it is opened: the pipe is refused at once in
// the box that names it, and the tune stays as it was.
using PipeInAFilesPlace = ShownProgram;

TEST_F(PipeInAFilesPlace, IsRefusedAtOnceInTheBoxOfAPipe) {
  QTemporaryDir dir;
  const QString path = dir.filePath("tune.cfg");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("1\r\n") == 3);
  file.close();
  frame->IgnitionTpsMapA.Cells[3][4] = 1234;
  const auto before = std::make_unique<ParameterImage>(frame->Image());
  const testsupport::PipeAfterTheLook swap;
  const auto boxes = testsupport::BoxesOfAPick(path, [&] { FileOpen(*frame); });
  ASSERT_TRUE(swap.Made());
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].title, "TORQUILL v2015 < Open file >");
  EXPECT_EQ(boxes[0].text, testsupport::DocumentOpenRefusal(path, "parameter file", "a named pipe"));
  EXPECT_TRUE(frame->Image() == *before);
  EXPECT_TRUE(testsupport::NonRegularFiles::StillAPipe(path));
}

}  // namespace
}  // namespace mini
