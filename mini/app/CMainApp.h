#pragma once
// The application: creates the main frame with its form and shows it
// maximised.
#include <memory>

#include "common/shell/MainApp.h"
#include "platform/CommControl.h"
#include "platform/Profile.h"

namespace mini {

class CMainFrame;
class CMainFormDlg;

class CMainApp : public common::shell::MainApp<CMainFrame, CMainFormDlg> {
 public:
  CMainApp();
  ~CMainApp();

  // Creates and shows the main window; false when it could not be created.
  // Without a profile the user's own is used, without a serial control the
  // real ports.
  bool InitInstance(std::unique_ptr<platform::Profile> profile = nullptr, bool show = true,
                    std::unique_ptr<platform::CommControl> comm = nullptr);
  // "&About Program...".
  void OnAppAbout();
};

}  // namespace mini
