#pragma once
// The main window's "Update Firmware...." command: the frame's link stops
// and its port closes while the firmware update dialog runs; afterwards
// the link starts again.
namespace mini {

class CMainFrame;

void OnUpdateFirmware(CMainFrame& frame);
// Gives the command its handler (the menu item is no longer greyed).
void AttachFirmwareUpdate(CMainFrame& frame);

}  // namespace mini
