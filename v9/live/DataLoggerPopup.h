#pragma once
// The main window's "Data Logger..." command: the datalogger pop-up, with
// a check mark on the menu item while it is open.
namespace v9 {

class CMainFrame;

void AttachDatalogger(CMainFrame& frame);
void OnDataLogger(CMainFrame& frame);

}  // namespace v9
