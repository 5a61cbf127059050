#include "v9/Program.h"

#include <QApplication>

#include "platform/NumberText.h"
#include "v9/core/CMainApp.h"
#include "v9/core/CMainFrame.h"
#include "v9/core/PageInterface.h"
#include "v9/pages/CMsMapDlg.h"
#include "v9/pages/FrameCommands.h"

namespace v9 {

namespace {
// The page of each tab; a tab whose page is not built here keeps the blank
// page.
CPageDialog* ProgramPage(int tab, FrameModel& frame, QWidget* parent) {
  return CreateMapPage(tab, frame, parent);
}
}  // namespace

void InstallPages() { SetPageFactory(&ProgramPage); }

void WireMainFrame(CMainFrame& frame) { AttachMapPages(frame); }

int RunProgram(int argc, char** argv) {
  QApplication qapp(argc, argv);
  platform::UseCNumericLocale();
  QApplication::setApplicationName(QStringLiteral("QueltECM9"));
  InstallPages();
  CMainApp app;
  if (!app.InitInstance()) return 1;
  WireMainFrame(*app.MainWindow());
  QApplication::setQuitOnLastWindowClosed(true);
  const int code = qapp.exec();
  app.ExitInstance();
  return code;
}

}  // namespace v9
