/*
 * Binds the upgrade command to a modal dialog that runs while the link is stopped; boot mode is
 * entered before the dialog opens.
 */
#include "v9/live/FirmwareCommand.h"

#include "platform/widgets/Dialogs.h"
#include "v9/app/CMainFrame.h"
#include "v9/live/CMsBootLoaderDlg.h"
#include "v9/res/Resources.h"

namespace v9 {

void OnUpgradeFirmware(CMainFrame& frame) {
  frame.RunWithLinkStopped([&frame] {
    LinkEngine& link = *frame.Link;
    link.EnterBootMode();
    CMsBootLoaderDlg dlg(frame, link, &frame);
    platform::RunModal(dlg);
  });
}

void AttachFirmwareUpdate(CMainFrame& frame) {
  // The handler keeps a reference, so the frame must outlive it.
  frame.SetCommandHandler(v9res::ID_UPGRADE_FIRMWARE, [&frame] { OnUpgradeFirmware(frame); });
}

}  // namespace v9
