#pragma once
// A program's start-up and run: the subsystems register with the core, the
// application creates its main window, the frame's commands get their
// handlers; then the event loop runs until the main window closes.
#include <QApplication>
#include <memory>

#include "platform/Gdi.h"
#include "platform/NumberText.h"
#include "platform/Profile.h"

namespace common::shell {

template <class App, class Frame>
struct ProgramParts {
  void (*registerSubsystems)();
  void (*attachSubsystems)(Frame&);
};

template <class App, class Frame>
bool StartProgram(const ProgramParts<App, Frame>& parts, App& app,
                  std::unique_ptr<platform::Profile> profile, bool show) {
  parts.registerSubsystems();
  if (!app.InitInstance(std::move(profile), show)) return false;
  parts.attachSubsystems(*app.MainWindow());
  return true;
}

// Runs the program named `name` (its profile and window class) with C
// number texts whatever the user's locale.
template <class App, class Frame>
int RunProgram(const ProgramParts<App, Frame>& parts, const char* name, int argc, char** argv) {
  QApplication qapp(argc, argv);
  platform::UseCNumericLocale();
  platform::RegisterProgramFonts();
  QApplication::setApplicationName(QString::fromLatin1(name));
  App app;
  if (!StartProgram(parts, app, nullptr, true)) return 1;
  QApplication::setQuitOnLastWindowClosed(true);
  const int code = qapp.exec();
  app.ExitInstance();
  return code;
}

}  // namespace common::shell
