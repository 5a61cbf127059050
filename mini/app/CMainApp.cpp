/*
 * Starts the program by handing a new main frame to the base class to open; the signal handling is
 * set up only if that succeeds.
 */
#include "mini/app/CMainApp.h"

#include "mini/app/CMainFormDlg.h"
#include "mini/app/CMainFrame.h"

namespace mini {

// Defined here, where the frame is a complete type; the header only forward-declares it.
CMainApp::CMainApp() = default;
CMainApp::~CMainApp() = default;

bool CMainApp::InitInstance(std::unique_ptr<platform::Profile> profile, bool show,
                            std::unique_ptr<platform::CommControl> comm) {
  if (!profile) profile = std::make_unique<platform::Profile>(QStringLiteral("QueltEFI8"));
  // The frame takes its pages before it is shown.
  if (!OpenMainWindow(std::make_unique<CMainFrame>(std::move(profile), std::move(comm)), show,
                      {.acceptDrops = false, .activateBeforeShow = true}))
    return false;
  EndOnSignals();
  return true;
}

void CMainApp::OnAppAbout() {
  if (frame_) frame_->OnAppAbout();
}

}  // namespace mini
