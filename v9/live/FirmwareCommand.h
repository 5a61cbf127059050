#pragma once
// The main window's "Upgrade Firmware..." command: the frame's link stops
// and its port closes while the firmware update dialog runs; afterwards
// the link starts again and looks for the ECU.
namespace v9 {

class CMainFrame;

void OnUpgradeFirmware(CMainFrame& frame);
// Gives the command its handler (the menu item is no longer greyed).
void AttachFirmwareUpdate(CMainFrame& frame);

}  // namespace v9
