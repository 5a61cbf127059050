#pragma once
// The application: creates the main frame with its form and shows it
// maximised.
#include <QString>
#include <memory>


#include "platform/Profile.h"

namespace v9 {

class CMainFrame;

class CMainApp {
 public:
  CMainApp();
  ~CMainApp();

  // Creates and shows the main window; false when it could not be created.
  // Without a profile the user's own is used.
  bool InitInstance(std::unique_ptr<platform::Profile> profile = nullptr, bool show = true);
  int ExitInstance();

  CMainFrame* MainWindow() const { return frame_.get(); }
  const QString AppId = QStringLiteral("Main.AppID.NoVersion");

 private:
  std::unique_ptr<CMainFrame> frame_;
};

}  // namespace v9
