#include "mini/Program.h"

#include <QApplication>

#include "mini/core/CMainApp.h"
#include "mini/core/CMainFrame.h"
#include "mini/core/PageTransferCommands.h"
#include "mini/live/COutputView.h"
#include "mini/live/Cpg3DWnd.h"
#include "mini/live/DatalogPanes.h"
#include "mini/live/FirmwareCommand.h"
#include "mini/pages/CpgMapDlg.h"
#include "mini/paramfile/ParameterFileCommands.h"
#include "mini/res/Resources.h"
#include "mini/trim/TrimCommands.h"
#include "mini/trim/TrimPageViews.h"
#include "platform/NumberText.h"

namespace mini {

namespace {

// The page dialog of each tab; tabs whose page is not built keep the core's
// blank page.
CPageDialog* ProgramPage(int tab, FrameModel& frame, QWidget* parent) {
  if (CPageDialog* trim = CreateTrimPage(tab, frame, parent)) return trim;
  return CreateMapPage(tab, frame, parent);
}

}  // namespace

void RegisterSubsystems() {
  SetPageFactory(&ProgramPage);
  RegisterOutputView();
}

void AttachSubsystems(CMainFrame& frame) {
  frame.SetCommandHandler(minires::ID_FILE_OPEN, [&frame] { OnFileOpen(&frame, frame); });
  frame.SetCommandHandler(minires::ID_FILE_SAVE_AS, [&frame] { OnFileSaveAs(&frame, frame); });
  frame.SetPopupWindow(minires::ID_GRAPH_3D_VIEW, [](CMainFrame& f) -> QWidget* {
    auto* wnd = new Cpg3DWnd(f, &f);
    wnd->CreateFrame();
    return wnd;
  });
  AttachDatalogPanes(frame);
  frame.EraseFlashDatalog = [&frame](int recordMaxIndex, int sampleTimeIndex) {
    EraseFlashDatalog(frame, recordMaxIndex, sampleTimeIndex);
  };
  frame.ReadFlashDatalog = [&frame] { ReadFlashDatalog(frame); };
  AttachFirmwareUpdate(frame);
  AttachTrim(frame, {&ReadEngineParamPage, &SendEngineParamPage});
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
  QApplication::setApplicationName(QStringLiteral("QueltEFI8"));
  CMainApp app;
  if (!StartProgram(app)) return 1;
  QApplication::setQuitOnLastWindowClosed(true);
  const int code = qapp.exec();
  app.ExitInstance();
  return code;
}

}  // namespace mini
