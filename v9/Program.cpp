#include "v9/Program.h"

#include <QApplication>

#include "platform/NumberText.h"
#include "v9/core/CMainApp.h"
#include "v9/core/CMainFrame.h"
#include "v9/core/PageInterface.h"
#include "v9/pages/CMsMap5View.h"
#include "v9/pages/CMsMapDlg.h"
#include "v9/pages/FrameCommands.h"
#include "v9/paramfile/ParameterFileCommands.h"
#include "v9/res/Resources.h"
#include "v9/trim/TrimWindows.h"

namespace v9 {

namespace {
// The page of each tab; a tab whose page is not built here keeps the blank
// page.
CPageDialog* ProgramPage(int tab, FrameModel& frame, QWidget* parent) {
  if (tab == 4) return new CMsMap5Dlg(frame, parent);
  return CreateMapPage(tab, frame, parent);
}
}  // namespace

void RegisterSubsystems() { SetPageFactory(&ProgramPage); }

void AttachSubsystems(CMainFrame& frame) {
  AttachMapPages(frame);
  AttachTrimWindows(frame);
  frame.SetCommandHandler(v9res::ID_FILE_OPEN, [&frame] { OnFileOpen(&frame, frame); });
  frame.SetCommandHandler(v9res::ID_FILE_SAVE_AS, [&frame] { OnFileSaveAs(&frame, frame); });
}

bool StartProgram(CMainApp& app, std::unique_ptr<platform::Profile> profile, bool show) {
  RegisterSubsystems();
  if (!app.InitInstance(std::move(profile), show)) return false;
  AttachSubsystems(*app.MainWindow());
  return true;
}

int RunProgram(int argc, char** argv) {
  QApplication qapp(argc, argv);
  platform::UseCNumericLocale();
  QApplication::setApplicationName(QStringLiteral("QueltECM9"));
  CMainApp app;
  if (!StartProgram(app)) return 1;
  QApplication::setQuitOnLastWindowClosed(true);
  const int code = qapp.exec();
  app.ExitInstance();
  return code;
}

}  // namespace v9
