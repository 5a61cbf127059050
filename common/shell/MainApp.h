#pragma once
// A program's application object: it owns the main window, creates its
// parts and its form, and shows it maximised.
#include <QGuiApplication>
#include <QScreen>
#include <memory>

namespace common::shell {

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
  int ExitInstance() {
    frame_.reset();
    return 0;
  }

 protected:
  // Creates the frame's parts and its form, sizes the window to the
  // screen (so that it is large even where no window manager maximises
  // it), shows it maximised where `show` and lets the frame take its
  // pages. False, with no window, when the frame could not be created.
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
    if (QScreen* screen = QGuiApplication::primaryScreen()) frame_->resize(screen->availableGeometry().size());
    if (style.activateBeforeShow) frame_->ActivateFrame();
    if (show) frame_->showMaximized();
    if (!style.activateBeforeShow) frame_->ActivateFrame();
    return true;
  }

  std::unique_ptr<Frame> frame_;
};

}  // namespace common::shell
