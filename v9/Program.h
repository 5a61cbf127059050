#pragma once
// Builds the QueltECM9 program: the application object with every
// subsystem wired into its main frame.
#include <memory>

#include "platform/Profile.h"

namespace v9 {

class CMainApp;

// The whole start-up: registration, the main window, the commands.
bool StartProgram(CMainApp& app, std::unique_ptr<platform::Profile> profile = nullptr,
                  bool show = true);

int RunProgram(int argc, char** argv);

}  // namespace v9
