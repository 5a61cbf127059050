#include "v9/app/CMainApp.h"

#include <QGuiApplication>
#include <QScreen>

#include "platform/Profile.h"
#include "v9/app/CMainFormView.h"
#include "v9/app/CMainFrame.h"

namespace v9 {

CMainApp::CMainApp() = default;
CMainApp::~CMainApp() = default;

bool CMainApp::InitInstance(std::unique_ptr<platform::Profile> profile, bool show) {
  if (!profile) profile = std::make_unique<platform::Profile>(QStringLiteral("QueltECM9"));
  frame_ = std::make_unique<CMainFrame>(std::move(profile));
  if (!frame_->OnCreate()) {
    frame_.reset();
    return false;
  }
  auto* form = new CMainFormView(*frame_);
  frame_->setCentralWidget(form);
  form->OnInitialUpdate();
  frame_->setAcceptDrops(true);
  // Full screen size first, so that the window is large even where no
  // window manager maximises it.
  if (QScreen* screen = QGuiApplication::primaryScreen())
    frame_->resize(screen->availableGeometry().size());
  if (show) frame_->showMaximized();
  frame_->ActivateFrame();
  return true;
}

int CMainApp::ExitInstance() {
  frame_.reset();
  return 0;
}

}  // namespace v9
