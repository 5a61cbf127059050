#include "mini/Program.h"

#include "common/shell/ProgramStart.h"

#include "mini/app/CMainApp.h"
#include "mini/app/CMainFrame.h"
#include "mini/app/PageTransferCommands.h"
#include "mini/live/COutputView.h"
#include "mini/live/Cpg3DWnd.h"
#include "mini/live/FirmwareCommand.h"
#include "mini/pages/PageCopy.h"
#include "mini/paramfile/ParameterFileCommands.h"
#include "mini/res/Resources.h"
#include "mini/trim/TabPages.h"
#include "mini/trim/TrimCommands.h"
#include "mini/trim/TrimPageViews.h"

namespace mini {

namespace {

// Registers the pages and views of every subsystem with the core (before
// the main window is created).
void RegisterSubsystems() {
  SetPageFactory(&CreateTabPage);
  RegisterOutputView();
}

// Gives the frame's commands their handlers in the other subsystems.
void AttachSubsystems(CMainFrame& frame) {
  frame.SetCommandHandler(minires::ID_FILE_OPEN, [&frame] { OnFileOpen(&frame, frame); });
  frame.SetCommandHandler(minires::ID_FILE_SAVE_AS, [&frame] { OnFileSaveAs(&frame, frame); });
  frame.SetPopupWindow(minires::ID_GRAPH_3D_VIEW, [](CMainFrame& f) -> QWidget* {
    auto* wnd = new Cpg3DWnd(f, &f);
    wnd->CreateFrame();
    return wnd;
  });
  AttachDatalogPanes(frame);
  AttachFirmwareUpdate(frame);
  AttachTrim(frame, {&ReadEngineParamPage, &SendEngineParamPage});
  // Paste is enabled while a copy waits.
  frame.SetCommandHandler(minires::ID_COPY_PAGE, [&frame] {
    CopyPage(frame);
    frame.UpdateCommandUi();
  });
  frame.SetCommandHandler(minires::ID_PASTE_PAGE, [&frame] {
    PastePage(frame);
    frame.UpdateCommandUi();
  });
  frame.UpdateCommandUi();
}

constexpr common::shell::ProgramParts<CMainApp, CMainFrame> kParts{&RegisterSubsystems, &AttachSubsystems};

}  // namespace

bool StartProgram(CMainApp& app, std::unique_ptr<platform::Profile> profile, bool show) {
  return common::shell::StartProgram(kParts, app, std::move(profile), show);
}

int RunProgram(int argc, char** argv) { return common::shell::RunProgram(kParts, "QueltEFI8", argc, argv); }

}  // namespace mini
