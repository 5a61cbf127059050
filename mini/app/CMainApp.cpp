#include "mini/app/CMainApp.h"

#include <QGuiApplication>
#include <QScreen>

#include "mini/app/CMainFormDlg.h"
#include "mini/app/CMainFrame.h"

namespace mini {

CMainApp::CMainApp() = default;
CMainApp::~CMainApp() = default;

bool CMainApp::InitInstance(std::unique_ptr<platform::Profile> profile, bool show,
                            std::unique_ptr<platform::CommControl> comm) {
  if (!profile) profile = std::make_unique<platform::Profile>(QStringLiteral("QueltEFI8"));
  frame_ = std::make_unique<CMainFrame>(std::move(profile), std::move(comm));
  if (!frame_->OnCreate()) {
    frame_.reset();
    return false;
  }
  auto* form = new CMainFormDlg(*frame_);
  frame_->setCentralWidget(form);
  form->OnInitialUpdate();
  if (QScreen* screen = QGuiApplication::primaryScreen())
    frame_->resize(screen->availableGeometry().size());
  frame_->ActivateFrame();
  if (show) frame_->showMaximized();
  return true;
}

int CMainApp::ExitInstance() {
  frame_.reset();
  return 0;
}

void CMainApp::OnAppAbout() {
  if (frame_) frame_->OnAppAbout();
}

}  // namespace mini
