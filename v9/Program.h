#pragma once
// Builds the QueltECM9 program: the application object with every
// subsystem wired into its main frame.
namespace v9 {

class CMainFrame;

// Registers the pages of the main form's tabs (before the frame is made).
void InstallPages();
// Wires the subsystems' commands into the frame (after it is made).
void WireMainFrame(CMainFrame& frame);

int RunProgram(int argc, char** argv);
}  // namespace v9
