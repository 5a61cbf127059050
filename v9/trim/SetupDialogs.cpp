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
  CMsMainDlg dlg(frame, [&frame] { frame.SendPage0(); }, [&frame] { frame.ReadPage0(); });
  platform::RunModal(dlg);
}

void RunVoltageInputSetup(FrameModel& frame) {
  CUsPage1Dlg dlg(frame);
  platform::RunModal(dlg);
}

void RunRevLimiterSetup(FrameModel& frame) {
  CUsPage3Dlg dlg(frame);
  platform::RunModal(dlg);
}

void RunSwModeSetup(FrameModel& frame) {
  CUsPage4Dlg dlg(frame);
  platform::RunModal(dlg);
}

void RunAccelerationSetup(FrameModel& frame) {
  CUsPage2Dlg dlg(frame);
  platform::RunModal(dlg);
}

void AttachSetupDialogs(CMainFrame& frame) {
  frame.SetCommandHandler(v9res::ID_SETUP_PARAMETER, [&frame] { OnSetupParameter(frame); });
}

}  // namespace v9
