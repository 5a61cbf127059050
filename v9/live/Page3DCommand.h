#pragma once
// The main window's "3D Graph" command (Ctrl+D): opens the 3D map view of
// the current page, or brings the open one back to the front.
namespace v9 {

class CMainFrame;

void On3DGraph(CMainFrame& frame);
// Gives the command its handler.
void Attach3DGraph(CMainFrame& frame);

}  // namespace v9
