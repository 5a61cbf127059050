#pragma once
// A program's application object: it owns the main window, creates its
// parts and its form, and shows it maximised.
#include <QGuiApplication>
#include <QMargins>
#include <QRect>
#include <QScreen>
#include <memory>

#include "common/shell/SignalledExit.h"
#include "platform/widgets/Dialogs.h"

namespace common::shell {

// The room a main window leaves in the screen's usable area for the window
// manager's frame round its client: a title bar of up to 40 pixels and
// borders of up to 8.
inline constexpr QMargins kWindowFrameRoom(8, 40, 8, 8);

// Where the client of a main window lies when it is not maximised: the
// usable area less the frame's room, so that the whole window, title bar
// and borders included, is on the screen.
inline QRect RestoredClientRect(const QRect& usableArea) { return usableArea.marginsRemoved(kWindowFrameRoom); }

// How a program puts its main window on the screen.
struct MainWindowStyle {
  // The window takes dropped files.
  bool acceptDrops = false;
  // The frame takes its pages before (rather than after) it is shown.
  bool activateBeforeShow = false;
};

template <class Frame, class Form>
class MainApp {
 public:
  Frame* MainWindow() const { return frame_.get(); }
  ~MainApp() { platform::SetFileDialogProfile(nullptr); }
  int ExitInstance() {
    platform::SetFileDialogProfile(nullptr);
    frame_.reset();
    // The signals are the system's again once the port is put back.
    signalledExit_.reset();
    return 0;
  }

 protected:
  // Creates the frame's parts and its form, places the window inside the
  // screen's usable area (so that it is large even where no window manager
  // maximises it, and whole on the screen when the tuner restores it),
  // shows it maximised where `show` and lets the frame take its pages. The
  // file dialogs keep the last file's folder in the frame's profile. False,
  // with no window, when the frame could not be created.
  bool OpenMainWindow(std::unique_ptr<Frame> frame, bool show, MainWindowStyle style) {
    frame_ = std::move(frame);
    if (!frame_->OnCreate()) {
      frame_.reset();
      return false;
    }
    auto* form = new Form(*frame_);
    frame_->setCentralWidget(form);
    form->OnInitialUpdate();
    if (style.acceptDrops) frame_->setAcceptDrops(true);
    if (QScreen* screen = QGuiApplication::primaryScreen())
      frame_->setGeometry(RestoredClientRect(screen->availableGeometry()));
    platform::SetFileDialogProfile(&frame_->ProfileStore());
    if (style.activateBeforeShow) frame_->ActivateFrame();
    if (show) frame_->showMaximized();
    if (!style.activateBeforeShow) frame_->ActivateFrame();
    return true;
  }

  // From now until ExitInstance, a signal from outside (a logout, kill,
  // Ctrl+C) ends the program as a close of its main window does, without
  // the exit question (SignalledExit.h).
  void EndOnSignals() {
    signalledExit_ = std::make_unique<SignalledExit>([this] {
      if (frame_) frame_->CloseUnasked();
    });
  }

  // Declared before the frame: it goes only after the frame.
  std::unique_ptr<SignalledExit> signalledExit_;
  std::unique_ptr<Frame> frame_;
};

}  // namespace common::shell
