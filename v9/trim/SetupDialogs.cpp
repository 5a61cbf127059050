/*
 * Builds each setup dialog on the stack and runs it modally, so the dialog is destroyed as soon as
 * its run ends. The four page buttons share one template, while the engine parameter dialog also
 * gets two callbacks that move page 0 through the main frame.
 */
#include "v9/trim/SetupDialogs.h"

#include "platform/widgets/Dialogs.h"
#include "v9/app/CMainFrame.h"
#include "v9/res/Resources.h"
#include "v9/trim/CMsMainDlg.h"
#include "v9/trim/CUsPage1Dlg.h"
#include "v9/trim/CUsPage2Dlg.h"
#include "v9/trim/CUsPage3Dlg.h"
#include "v9/trim/CUsPage4Dlg.h"

namespace v9 {

void OnSetupParameter(CMainFrame& frame) {
  CMsMainDlg dlg(frame, [&frame] { frame.SendPage0(); }, [&frame] { frame.ReadPage0(); }, &frame);
  platform::RunModal(dlg);
}

namespace {
// A setup dialog on the frame, run modally; the main window owns it.
template <class Dialog>
void RunSetupDialog(FrameModel& frame) {
  Dialog dlg(frame, frame.DialogOwner());
  platform::RunModal(dlg);
}
}  // namespace

void RunVoltageInputSetup(FrameModel& frame) { RunSetupDialog<CUsPage1Dlg>(frame); }
void RunRevLimiterSetup(FrameModel& frame) { RunSetupDialog<CUsPage3Dlg>(frame); }
void RunSwModeSetup(FrameModel& frame) { RunSetupDialog<CUsPage4Dlg>(frame); }
void RunAccelerationSetup(FrameModel& frame) { RunSetupDialog<CUsPage2Dlg>(frame); }

// Until this has run, this handler is not set on the frame.
void AttachSetupDialogs(CMainFrame& frame) {
  frame.SetCommandHandler(v9res::ID_SETUP_PARAMETER, [&frame] { OnSetupParameter(frame); });
}

}  // namespace v9
