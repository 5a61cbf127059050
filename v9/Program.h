#pragma once
// Builds the QueltECM9 program: the application object with every
// subsystem wired into its main frame.
namespace v9 {
int RunProgram(int argc, char** argv);
}
