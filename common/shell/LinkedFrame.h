#pragma once
// A program's main window that talks to its ECU: the profile it keeps its
// settings in, the window timers, the serial control, the program's link
// engine and the host that runs the engine on the control and the timers;
// the hooks that follow every live update; and a close that asks the
// program's exit question first (none when the program is ended from
// outside), then lets the program store what it keeps on the way out.
#include <QCloseEvent>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "common/link/LinkHost.h"
#include "common/link/LinkTimers.h"
#include "common/shell/CommandWindow.h"
#include "platform/CommControl.h"
#include "platform/Profile.h"
#include "platform/WindowTimers.h"

namespace common::shell {

template <class Engine>
class LinkedFrame : public CommandWindow {
 public:
  // Without a serial control the frame makes its own on the real ports
  // when it creates its link.
  LinkedFrame(std::unique_ptr<platform::Profile> profile, std::unique_ptr<platform::CommControl> comm,
              QWidget* parent)
      : CommandWindow(parent),
        Timers([this](int id) { OnTimer(id); }),
        CommControl(std::move(comm)),
        profile_(std::move(profile)) {}

  // The exit question; true when the user agrees to exit.
  virtual bool AskToExit() = 0;
  // What the program stores and stops on the way out (its settings, its
  // port, its link), once it closes.
  virtual void OnExit() = 0;

  // Closes the window as a close does, without the exit question: the
  // program is being ended from outside (a logout, a kill). True when it
  // closed.
  bool CloseUnasked() {
    unasked_ = true;
    const bool closed = close();
    unasked_ = false;
    return closed;
  }

  void OnTimer(int id) {
    if (LinkHost) LinkHost->OnTimer(id);
  }
  // Hands the port to a dialog: the link stops and the port closes.
  void ClosePort() {
    if (LinkHost) LinkHost->ClosePort();
  }
  // Takes the port back after a dialog; the link asks again after
  // `countdown` polls.
  void ResumeLink(int countdown) {
    if (LinkHost) LinkHost->ResumeAfterDialog(countdown);
  }
  // Runs `dialog` (a modal transfer or setup) while the port is handed
  // over. A dialog with a port of its own is made and destroyed within
  // `dialog`, so that its port has closed before the link takes the port
  // back.
  void RunWithLinkStopped(const std::function<void()>& dialog, int countdown) {
    ClosePort();
    dialog();
    ResumeLink(countdown);
  }

  // Things to run after every live update (the live displays of the other
  // subsystems, the open pop-ups).
  void AddLiveViewHook(std::function<void()> hook) { liveHooks_.push_back(std::move(hook)); }

  platform::Profile& ProfileStore() { return *profile_; }

  platform::WindowTimers Timers;
  // The frame's serial control, the link engine and the host that runs the
  // engine on the control and the timers (gone before the engine and the
  // control it listens to).
  std::unique_ptr<platform::CommControl> CommControl;
  std::unique_ptr<Engine> Link;

 private:
  common::link::WindowLinkTimers linkTimers_{Timers};

 public:
  std::unique_ptr<common::link::LinkHost> LinkHost;

 protected:
  // The serial control (the real ports where none was given), the engine
  // made from `engineArgs` and its host.
  template <class... Args>
  void CreateLink(Args&&... engineArgs) {
    if (!CommControl) CommControl = std::make_unique<platform::SerialCommControl>();
    Link = std::make_unique<Engine>(std::forward<Args>(engineArgs)...);
    LinkHost = std::make_unique<common::link::LinkHost>(*CommControl, linkTimers_, *Link);
  }
  void RunLiveViewHooks() {
    for (auto& hook : liveHooks_) hook();
  }
  void closeEvent(QCloseEvent* event) override {
    if (!unasked_ && !AskToExit()) {
      event->ignore();
      return;
    }
    OnExit();
    event->accept();
  }

  std::unique_ptr<platform::Profile> profile_;

 private:
  std::vector<std::function<void()>> liveHooks_;
  bool unasked_ = false;
};

}  // namespace common::shell
