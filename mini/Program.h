#pragma once
// Builds the QueltEFI8 program: the application object with every
// subsystem wired into its main frame.
#include <memory>

#include "platform/Profile.h"

namespace mini {

class CMainApp;
class CMainFrame;

// Registers the pages and views of every subsystem with the core (before
// the main window is created).
void RegisterSubsystems();
// Gives the frame's commands their handlers in the other subsystems.
void AttachSubsystems(CMainFrame& frame);
// The whole start-up: registration, the main window, the commands.
bool StartProgram(CMainApp& app, std::unique_ptr<platform::Profile> profile = nullptr,
                  bool show = true);

int RunProgram(int argc, char** argv);

}  // namespace mini
