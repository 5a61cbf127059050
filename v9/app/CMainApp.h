#pragma once
// The application: creates the main frame with its form and shows it
// maximised.
#include <QString>
#include <memory>

#include "common/shell/MainApp.h"
#include "platform/Profile.h"

namespace v9 {

class CMainFrame;
class CMainFormView;

class CMainApp : public common::shell::MainApp<CMainFrame, CMainFormView> {
 public:
  CMainApp();
  ~CMainApp();

  // Creates and shows the main window; false when it could not be created.
  // Without a profile the user's own is used.
  bool InitInstance(std::unique_ptr<platform::Profile> profile = nullptr, bool show = true);

  const QString AppId = QStringLiteral("Main.AppID.NoVersion");
};

}  // namespace v9
