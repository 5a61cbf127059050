/*
 * Joins the subsystems to the core through two functions handed to the shared start-up: one fills
 * global hooks for pages and views, the other gives an existing frame its command handlers.
 * StartProgram and RunProgram pass the same pair, so a program started with a given profile and
 * one started from the command line are wired alike.
 */
#include "v9/Program.h"

#include "common/shell/ProgramStart.h"

#include "v9/app/CMainApp.h"
#include "v9/app/CMainFrame.h"
#include "v9/app/LiveViewBase.h"
#include "v9/app/PageInterface.h"
#include "v9/live/CHwAnalyzeDlg.h"
#include "v9/live/CMornitorView.h"
#include "v9/live/CMsDatalogCommands.h"
#include "v9/live/CMsDatalogWnd.h"
#include "v9/live/DataLoggerPopup.h"
#include "v9/live/FirmwareCommand.h"
#include "v9/live/Page3DCommand.h"
#include "v9/pages/FrameCommands.h"
#include "v9/pages/LogAfrOverlays.h"
#include "v9/paramfile/ParameterFileCommands.h"
#include "v9/res/Resources.h"
#include "v9/trim/CUsMap1View.h"
#include "v9/trim/SetupDialogs.h"
#include "v9/trim/TrimPages.h"
#include "v9/trim/TrimSetupButtons.h"
#include "v9/trim/TrimWindows.h"

namespace v9 {

namespace {

// Registers the pages and views of every subsystem with the core (before
// the main window is created).
void RegisterSubsystems() {
  CMsDatalogWnd::SetOverlayFiller(&FillLogAfrOverlays);
  SetTrimSetupRunner(&RunTrimSetupOfButton);
  SetPageFactory(&CreateTabPage);
  // CMainFormView's constructor calls LiveViews.Create, so the creator has to be in place before
  // the form is built.
  LiveViews.Set(&CreateMonitorView);
}

// Gives the frame's commands their handlers in the other subsystems.
void AttachSubsystems(CMainFrame& frame) {
  AttachMapPages(frame);
  AttachSetupDialogs(frame);
  AttachTrimWindows(frame);
  AttachDatalogger(frame);
  Attach3DGraph(frame);
  AttachFirmwareUpdate(frame);
  // These three lambdas hold the frame by reference; that stays valid because the handlers are
  // kept by the frame they refer to.
  frame.SetCommandHandler(v9res::ID_FILE_OPEN, [&frame] { OnFileOpen(&frame, frame); });
  frame.SetCommandHandler(v9res::ID_FILE_SAVE_AS, [&frame] { OnFileSaveAs(&frame, frame); });
  frame.SetCommandHandler(v9res::ID_HARDWARE_ANALYZE, [&frame] { OnHardwareAnalyze(frame, &frame); });
}

constexpr common::shell::ProgramParts<CMainApp, CMainFrame> kParts{&RegisterSubsystems, &AttachSubsystems};

}  // namespace

bool StartProgram(CMainApp& app, std::unique_ptr<platform::Profile> profile, bool show) {
  return common::shell::StartProgram(kParts, app, std::move(profile), show);
}

int RunProgram(int argc, char** argv) { return common::shell::RunProgram(kParts, "QueltECM9", argc, argv); }

}  // namespace v9
