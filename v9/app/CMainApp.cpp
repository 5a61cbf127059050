#include "v9/app/CMainApp.h"

#include "v9/app/CMainFormView.h"
#include "v9/app/CMainFrame.h"

namespace v9 {

CMainApp::CMainApp() = default;
CMainApp::~CMainApp() = default;

bool CMainApp::InitInstance(std::unique_ptr<platform::Profile> profile, bool show) {
  if (!profile) profile = std::make_unique<platform::Profile>(QStringLiteral("QueltECM9"));
  // The window takes dropped parameter files; it is shown before it takes
  // its pages.
  if (!OpenMainWindow(std::make_unique<CMainFrame>(std::move(profile)), show,
                      {.acceptDrops = true, .activateBeforeShow = false}))
    return false;
  EndOnSignals();
  return true;
}

}  // namespace v9
