#include "v9/Program.h"

#include <QApplication>

#include "platform/NumberText.h"
#include "v9/core/CMainApp.h"

namespace v9 {

int RunProgram(int argc, char** argv) {
  QApplication qapp(argc, argv);
  platform::UseCNumericLocale();
  QApplication::setApplicationName(QStringLiteral("QueltECM9"));
  CMainApp app;
  if (!app.InitInstance()) return 1;
  QApplication::setQuitOnLastWindowClosed(true);
  const int code = qapp.exec();
  app.ExitInstance();
  return code;
}

}  // namespace v9
