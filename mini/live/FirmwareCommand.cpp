#include "mini/live/FirmwareCommand.h"

#include "mini/app/CMainFrame.h"
#include "mini/live/CBootLoaderDlg.h"
#include "mini/res/Resources.h"
#include "platform/widgets/Dialogs.h"

namespace mini {

void OnUpdateFirmware(CMainFrame& frame) {
  // The dialog's result is not looked at: the link looks for the ECU
  // again either way.
  frame.RunWithLinkStopped([&frame] {
    CBootLoaderDlg dlg(&frame);
    platform::RunModal(dlg);
  });
}

void AttachFirmwareUpdate(CMainFrame& frame) {
  frame.SetCommandHandler(minires::ID_UPDATE_FIRMWARE, [&frame] { OnUpdateFirmware(frame); });
}

}  // namespace mini
